// How the game advances the challenges: progress by type, the starter chain,
// the challenge tied to one player with its letter, and rewards paid once.

#include "franchise/ChallengesFixture.h"
#include "franchise/IFrontOfficeStaff.h"
#include "model/MinorCoach.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/RecordingAnalytics.h"
#include "support/SeededRolls.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

namespace xb {
namespace {

// Keeps each amount with its source in call order, so a test can check how often points were paid
// as well as how much and under which label.
class EarningsAnalytics : public test::RecordingAnalytics {
public:
    void OnTrainingPointsEarned(int points, const std::string& source) override {
        earned.emplace_back(points, source);
    }
    std::vector<std::pair<int, std::string>> earned;
};

// Stands in for the postman at the last step: the letter has already been written when it arrives
// here, and it is recorded instead of delivered. The base class still gets a real text engine, and
// Init is emptied so that no set-up of the base runs.
class Letters : public BaseballPostmanEngine {
public:
    explicit Letters(std::shared_ptr<IDataSaver> saver)
        : BaseballPostmanEngine(std::move(saver), std::make_shared<BaseProceduralTextEngine>()) {}
    void Init() override {}
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>&, bool) override {
        sent.push_back({sender, subject, message});
    }
    struct Letter {
        std::string sender, subject, body;
    };
    std::vector<Letter> sent;
};

// The leader is null until a test assigns one, so the job counts as vacant by default.
class Office : public IFrontOfficeStaff {
public:
    std::shared_ptr<MinorCoach> GetLeaderCoach() override { return leader; }
    std::shared_ptr<MinorCoach> leader;
};

class ChallengeProgressTest : public test::ChallengesTest {
protected:
    // Three batters and one pitcher form the roster a player challenge is drawn from. The pitcher
    // has to be there, or the check that pitchers are not picked would prove nothing. The coach's
    // name is what the letter's greeting is compared with.
    ChallengeProgressTest() {
        for (const char* name : {"Abara", "Brisco", "Calloway"})
            team.listBatters.push_back(BaseballPlayerGenerator::GenerateBatter(name, "SS", 1, 0));
        team.listPitchers.push_back(BaseballPlayerGenerator::GeneratePitcher("Kessler", 1, true, 0));
        team.CoachName = "Whitcombe";
    }

    // A target other than zero replaces the draw, so the template's range of 1 to 2 plays no part.
    // The reward follows from factor 10: a target of 12 is worth 120. The reference points into
    // the engine's list and holds only until that list grows beyond its capacity.
    Challenge& Make(Type type, int target, bool isDaily = true) {
        auto model = Template("T", type, isDaily, !isDaily, 10, 1, 2);
        return *engine.GenerateChallengeFromModel(&model, isDaily, target);
    }

    BaseballTeam team{"Tacoma", "Comets", "#1f4e79"};
};

TEST_F(ChallengeProgressTest, SetProgressFollowsEachGameUntilTheTargetAndAddProgressIsCapped) {
    Challenge& runs = Make(Type::SCORE_POINTS, 6);
    engine.SetProgressToChallengesOfType(Type::SCORE_POINTS, 4, false);
    EXPECT_EQ(runs.Progress, 4);
    // Setting replaces the value instead of adding to it: 4 followed by 2 gives 2, not 6. Progress
    // may therefore fall while the challenge is open.
    engine.SetProgressToChallengesOfType(Type::SCORE_POINTS, 2, false);
    EXPECT_EQ(runs.Progress, 2);
    // 7 passes the target of 6, so 6 is stored, and reaching the target moves the challenge to
    // WAITING, where it stays until its reward is taken.
    engine.SetProgressToChallengesOfType(Type::SCORE_POINTS, 7, false);
    EXPECT_EQ(runs.Progress, 6);
    EXPECT_EQ(runs.State, State::WAITING);
    engine.SetProgressToChallengesOfType(Type::SCORE_POINTS, 1, false);
    EXPECT_EQ(runs.Progress, 6) << "a waiting challenge is no longer moved";
}

TEST_F(ChallengeProgressTest, OnlyOpenChallengesMoveAndAPlayerChallengeOnlyWithItsPlayer) {
    // Three challenges are appended while references to the earlier ones are still in use. Without
    // the reserved room the vector could reallocate and leave those references dangling.
    engine.ListChallenges.reserve(4);
    Challenge& homers = Make(Type::HR, 5);
    // Starting at 4 of 5, the three home runs added below would give 7, so this one challenge
    // shows both the cap and the change of state.
    homers.Progress = 4;
    Challenge& expired = Make(Type::HR, 5);
    // One millisecond in the past is enough for the challenge to count as over, although its state
    // was never changed.
    expired.EndChallengeTs = now - 1;
    Challenge& tied = Make(Type::HR, 5);
    tied.PlayerId = "batter-7";

    // This call names no player, so the challenge tied to one does not move even though its type
    // matches.
    engine.AddHrs(3);
    EXPECT_EQ(homers.Progress, 5);
    EXPECT_EQ(homers.State, State::WAITING);
    EXPECT_EQ(expired.Progress, 0);
    EXPECT_EQ(tied.Progress, 0);
    // A player is named here, but not the one the challenge is tied to. The other two cannot move
    // either: one is waiting and one has expired.
    engine.AddProgressToChallengesOfType(Type::HR, 2, false, std::string("batter-8"));
    EXPECT_EQ(tied.Progress, 0);
    engine.AddProgressToChallengesOfType(Type::HR, 2, true, std::string("batter-7"));
    EXPECT_EQ(tied.Progress, 2);
    // The expired challenge is among the three: progress calls pass it over but do not remove it.
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(ChallengeProgressTest, TheStarterChainOpensTheStepsItsTemplateListsOnce) {
    Init();
    engine.InitFirstStarterChallenge();
    ASSERT_EQ(engine.GetStarterChallenges().size(), 1u);
    // The drawn daily and weekly challenges are stored too, so the later checks compare with this
    // count rather than with a fixed number.
    const auto before = Stored().size();

    // Step 3 has a template but is opened by step 0, which is still in progress, so the call must
    // neither add nor store anything.
    engine.AccomplishStarterChallenge(3);
    EXPECT_EQ(Stored().size(), before) << "a step that is not open yet cannot be accomplished";

    // Step 0 lists 3 and 4, and both are appended in that order. Step 0 itself stays in the list
    // as WAITING, because its reward has not been taken, which makes three steps.
    engine.AccomplishStarterChallenge(0);
    const auto steps = engine.GetStarterChallenges();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].State, State::WAITING);
    // The starter templates have a factor of 0, so a reward worked out from the factor would be 0.
    // Starter steps get the fixed amount instead.
    EXPECT_EQ(steps[0].RewardValue, ChallengeModel::STARTER_REWARD);
    EXPECT_EQ(steps[1].StarterId, 3);
    EXPECT_EQ(steps[2].StarterId, 4);
    EXPECT_EQ(steps[2].State, State::IN_PROGRESS);
    EXPECT_EQ(steps[2].EndChallengeTs, now + ChallengesEngine::WEEK_DURATION_TS);

    // Step 0 is no longer in progress, so a second call must not open 3 and 4 again: the list
    // stays at three and the slot at two more than before.
    engine.AccomplishStarterChallenge(0);
    EXPECT_EQ(engine.GetStarterChallenges().size(), 3u);
    EXPECT_EQ(Stored().size(), before + 2);
}

TEST_F(ChallengeProgressTest, ANewSeasonAccomplishesTheTitleStepsTheChampionsTrophiesAllow) {
    for (const bool isChampion : {false, true}) {
        SCOPED_TRACE(isChampion);
        // Drops the steps of the first pass; otherwise the second would compare eight states with
        // four expected ones.
        engine.ListChallenges.clear();
        for (const int step : {11, 12, 13, 14}) {
            auto model = Template("S", Type::STARTER, false, false, 0, 1, 1);
            model.StarterId = step;
            engine.GenerateChallengeFromModel(&model, false, 0);
        }
        // Both passes hand over the same two trophies, so the flag alone makes the difference.
        // Without the title just step 11 is accomplished; with it 11, 12 and 13 are. Step 14 stays
        // open both times, as these trophies do not cover it.
        engine.OnNextSeasonStarted(isChampion,
                                   {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_FOLWEN_AWARD});
        // The list keeps the order of creation, so the state at index 0 belongs to step 11 and the
        // one at index 3 to step 14.
        std::vector<State> states;
        for (const auto& step : engine.ListChallenges)
            states.push_back(step.State);
        const std::vector<State> expected =
            isChampion
                ? std::vector<State>{State::WAITING, State::WAITING, State::WAITING, State::IN_PROGRESS}
                : std::vector<State>{State::WAITING, State::IN_PROGRESS, State::IN_PROGRESS,
                                     State::IN_PROGRESS};
        EXPECT_EQ(states, expected);
    }
}

TEST_F(ChallengeProgressTest, ARewardIsPaidOnceAndADailyOneCountsForTheMeta) {
    EarningsAnalytics analytics;
    Challenge& meta = Make(Type::CHALLENGE_ACCOMPLISHED, 5);
    // At 4 of 5 a single paid daily challenge completes the meta. The reference is not used after
    // this line, since the next Make may move the list; later checks go through index 0.
    meta.Progress = 4;
    Make(Type::HR, 12).State = State::WAITING;
    engine.ListChallenges.back().RewardValue = 120;
    // The id is copied because the entry leaves the list once its reward is paid, and the test
    // needs the id again to try a second payment.
    const std::string dailyId = engine.ListChallenges.back().Id;
    // This one keeps the reward it was generated with: target 10 times factor 10 is 100, which
    // brings the total paid to 220.
    Make(Type::PLAY_X_GAMES, 10, false).State = State::WAITING;
    const std::string weeklyId = engine.ListChallenges.back().Id;

    const int points = team.TrainingPoints();
    // The payment finishes through a future, so the balance may be read only after the wait.
    engine.FinishChallenge(dailyId, team, &analytics).wait();
    EXPECT_EQ(team.TrainingPoints(), points + 120);
    // Paying the daily challenge took the meta from 4 to 5, its target. It now waits for its own
    // reward, which is not paid along with it.
    EXPECT_EQ(engine.ListChallenges[0].State, State::WAITING);
    engine.FinishChallenge(weeklyId, team, &analytics).wait();
    EXPECT_EQ(team.TrainingPoints(), points + 220);
    ASSERT_EQ(analytics.earned.size(), 2u);
    EXPECT_EQ(analytics.earned[0], std::make_pair(120, std::string("challenge_daily")));
    EXPECT_EQ(analytics.earned[1], std::make_pair(100, std::string("challenge_weekly")));

    // A reload finds neither again, so neither can be paid a second time.
    const auto stored = Stored();
    // Both paid challenges are gone from the slot, and the meta is left because its reward is
    // still untaken.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Type, Type::CHALLENGE_ACCOMPLISHED);
    engine.FinishChallenge(dailyId, team, &analytics).wait();
    EXPECT_EQ(team.TrainingPoints(), points + 220);
}

TEST_F(ChallengeProgressTest, APlayerChallengeIsTiedToABatterAndAnnouncedByTheLeaderCoach) {
    Init();
    Letters letters(saver);
    Office office;
    office.leader = std::make_shared<MinorCoach>();
    office.leader->FirstName = "Dana";
    office.leader->Name = "Okafor";

    // Seeding fixes the roll that decides whether a challenge appears: a 2 gives none and a 1
    // gives one, so neither result is left to chance.
    test::SeedForRolls({2});
    EXPECT_FALSE(engine.GenerateProceduralChallengeIfNeeded(team, &letters, &office));
    test::SeedForRolls({1});
    EXPECT_TRUE(engine.GenerateProceduralChallengeIfNeeded(team, &letters, &office));

    const Challenge* tied = engine.GetProceduralChallengeForPlayerId();
    ASSERT_NE(tied, nullptr);
    const auto player = team.getPlayerById(*tied->PlayerId);
    ASSERT_NE(player, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BaseballBatter>(player), nullptr) << "pitchers are never picked";
    // The template reads "Get X home runs from PLAYER.", so the placeholder must have given way to
    // the name of the batter who was drawn.
    EXPECT_EQ(tied->Description.find("PLAYER"), std::string::npos);
    EXPECT_NE(tied->Description.find(player->Name), std::string::npos);

    ASSERT_EQ(letters.sent.size(), 1u);
    const auto& letter = letters.sent[0];
    // The letter carries its text sealed, so it is unsealed before it is searched. The player link
    // below goes through the same step, so both sides are compared in the same form.
    const std::string body = OutsideText::Unseal(letter.body);
    EXPECT_EQ(letter.sender, "Dana Okafor");
    EXPECT_EQ(letter.subject, tied->Title);
    // Position 0 means the text starts with the coach's name, which took the place of COACH in the
    // template.
    EXPECT_EQ(body.find("Whitcombe, "), 0u) << body;
    EXPECT_NE(body.find(OutsideText::Unseal(BaseProceduralTextEngine::MakePlayerLink(*player, true))),
              std::string::npos);
    // FASSISTANT becomes the first name and ASSISTANT the full name. The longer word contains the
    // shorter, so it has to be replaced first; the other order would leave "FDana Okafor".
    EXPECT_NE(body.find("Dana / Dana Okafor"), std::string::npos) << body;

    // The same roll that produced a challenge above is seeded again, so the null result comes from
    // the one still open and not from bad luck.
    test::SeedForRolls({1});
    EXPECT_EQ(engine.AddProceduralChallengeForPlayerIfNeeded(team), nullptr) << "one at a time";
}

} // namespace
} // namespace xb
