// The save's challenges over time: the daily and weekly sets drawn on their
// periods, expiry, the drawn targets, online challenges replaced in a save
// without online play, and the list kept in the slot.

#include "franchise/ChallengesFixture.h"
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"

#include <set>

namespace xb {
namespace {

class ChallengesEngineTest : public test::ChallengesTest {};

TEST_F(ChallengesEngineTest, ANewSaveDrawsFiveDailiesTheMetaAndFourWeekliesUnderOneStamp) {
    Init();
    const auto daily = engine.GetDailyChallenges();
    ASSERT_EQ(daily.size(), 6u);
    EXPECT_EQ(daily.back().Type, Type::CHALLENGE_ACCOMPLISHED);
    // The range of 5 to 6 leaves out its upper end, so the target is always 5, one for each
    // ordinary daily challenge in the set.
    EXPECT_EQ(daily.back().ValueToAchieve, 5);
    EXPECT_EQ(engine.GetWeeklyChallenges().size(), 4u);
    // The catalogue holds a daily template meant for a player, so it could turn up here if the
    // draw did not pass over it.
    for (const auto& challenge : daily)
        EXPECT_FALSE(challenge.PlayerId) << "player templates are never drawn";
    EXPECT_EQ(Profile()->LastDailyChallengesGen, START);
    EXPECT_EQ(Profile()->LastWeeklyChallengesGen, START);
    EXPECT_EQ(Stored().size(), 10u);
}

TEST_F(ChallengesEngineTest, TheDailySetIsRedrawnOnlyOnceItsTwentyFourHoursHavePassed) {
    Init();
    const auto firstDaily = engine.GetDailyChallenges();
    const auto weekly = engine.GetWeeklyChallenges();

    // One minute short of a full day: the update reports no change and the ten challenges stay.
    now = START + 23 * HOUR + 59 * 60000;
    EXPECT_FALSE(engine.UpdateChallenges(false));
    EXPECT_EQ(engine.ListChallenges.size(), 10u);

    // One millisecond past the day. The daily set is replaced, while the weekly set and its stamp
    // stay, since each period is measured from its own stamp.
    now = START + 24 * HOUR + 1;
    EXPECT_TRUE(engine.UpdateChallenges(false));
    const auto secondDaily = engine.GetDailyChallenges();
    ASSERT_EQ(secondDaily.size(), 6u);
    // Ids belong to the drawn challenge and not to its template, so a template may be drawn again
    // on the next day and still give a new id.
    for (const auto& old : firstDaily)
        for (const auto& fresh : secondDaily)
            EXPECT_NE(old.Id, fresh.Id);
    EXPECT_EQ(engine.GetWeeklyChallenges().size(), weekly.size());
    EXPECT_EQ(Profile()->LastDailyChallengesGen, now);
    EXPECT_EQ(Profile()->LastWeeklyChallengesGen, START);
}

TEST_F(ChallengesEngineTest, AChallengeIsOpenAtItsEndTimeAndThenEndsWithAnUntakenRewardOrAsAStarterStep) {
    Init();
    engine.InitFirstStarterChallenge();
    auto& waiting = engine.ListChallenges[0];
    waiting.State = State::WAITING;
    // Copied because the update below removes the entry, and a reference into the list would then
    // no longer be good.
    const std::string waitingId = waiting.Id;
    const double dailyEnd = engine.ListChallenges[1].EndChallengeTs;
    EXPECT_EQ(dailyEnd, START + ChallengesEngine::DAY_DURATION_TS);

    // The end time itself still belongs to the challenge, which expires only once the clock has
    // passed it.
    now = dailyEnd;
    EXPECT_FALSE(engine.ListChallenges[1].IsExpired(now));
    // Eight days lie beyond both the day of a daily challenge and the week of a starter step, so a
    // single update has to remove both kinds.
    now = START + 8 * 24 * HOUR;
    engine.UpdateChallenges(false);
    EXPECT_EQ(engine.FindChallenge(waitingId), nullptr) << "an untaken reward is not paid once expired";
    EXPECT_TRUE(engine.GetStarterChallenges().empty());
    EXPECT_EQ(engine.GetDailyChallenges().size(), 6u) << "only the fresh set";
}

TEST_F(ChallengesEngineTest, DrawnTargetsStayBelowTheUpperBoundAndNeverReachZero) {
    const auto wide = Template("R", Type::HR, true, false, 1, 3, 6);
    // Drawing from 0 up to but not including 1 can only give 0, which is raised to 1, so no
    // challenge is complete before it starts.
    const auto empty = Template("Z", Type::HR, true, false, 1, 0, 1);
    std::set<int> targets;
    // With three possible targets, 300 draws make it practically impossible to miss one, so the
    // set can be compared exactly. The bound 6 must not appear in it.
    for (int i = 0; i < 300; ++i) {
        targets.insert(static_cast<int>(engine.GenerateChallengeFromModel(&wide, true, 0)->ValueToAchieve));
        const Challenge* zero = engine.GenerateChallengeFromModel(&empty, true, 0);
        EXPECT_EQ(zero->ValueToAchieve, 1);
        EXPECT_EQ(zero->GetProgressPercentage(), 0);
    }
    EXPECT_EQ(targets, (std::set<int>{3, 4, 5}));
    // A given target of 4 skips the draw. The reward is 4 times factor 1, and the end lies a week
    // ahead because the argument, not the template's own daily mark, sets the period.
    const Challenge* fixed = engine.GenerateChallengeFromModel(&wide, false, 4);
    EXPECT_EQ(fixed->Description, "Reach 4 of them");
    EXPECT_EQ(fixed->RewardValue, 4);
    EXPECT_EQ(fixed->EndChallengeTs, START + ChallengesEngine::WEEK_DURATION_TS);
    EXPECT_EQ(engine.GenerateChallengeFromModel(nullptr, true, 0), nullptr);
}

TEST_F(ChallengesEngineTest, OnlineChallengesGiveWayInASaveWithoutOnlinePlay) {
    // D0 is the first template, so index 0 is the online one from here on and index 1 an ordinary
    // one. The stadium template added below is the last.
    for (auto& model : models->ListChallengeModels)
        if (model.Id == "D0") model.Type = Type::PLAY_MP_GAMES;
    models->ListChallengeModels.push_back(Template("MENU", Type::STADIUM_MENU, false, true, 1, 1, 3));
    BaseballSeason season;
    season.SeasonConfig = std::make_shared<SeasonConfig>();

    Init();
    // Empties the list and writes that to the slot. Whatever is found there later was then saved
    // by a step of this test and not by the first draw.
    engine.ListChallenges.clear();
    engine.SaveChallengesSync();
    engine.GenerateChallengeFromModel(&models->ListChallengeModels[1], true, 0);
    engine.ReplaceMpChallengesIfNeeded(&season);
    EXPECT_TRUE(Stored().empty()) << "nothing to replace, nothing saved";

    engine.GenerateChallengeFromModel(&models->ListChallengeModels[0], true, 0);
    engine.GenerateChallengeFromModel(&models->ListChallengeModels.back(), false, 0);
    // College mode makes this a save without online play; the same call a few lines above ran
    // before it was set.
    season.SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    ASSERT_TRUE(season.IsCollegeMode());
    engine.ReplaceMpChallengesIfNeeded(&season);
    ASSERT_EQ(engine.ListChallenges.size(), 3u);
    // Each replacement takes the place and the period of the challenge it removes: the online
    // daily becomes another daily, the stadium weekly another weekly.
    EXPECT_TRUE(engine.ListChallenges[1].IsDaily);
    EXPECT_FALSE(engine.ListChallenges[2].IsDaily);
    for (const auto& challenge : engine.ListChallenges) {
        EXPECT_FALSE(challenge.IsTiedToMp());
        EXPECT_FALSE(challenge.IsStadiumRelated());
    }
    EXPECT_EQ(Stored().size(), 3u);
}

TEST(ChallengesOnlinePlay, OnlineChallengesAreNotDrawnWhileOnlinePlayCannotBeReached) {
    BaseballSeason season;
    EXPECT_TRUE(ChallengesEngine::IsMpDisabled(season, true)) << "no league options";
    season.SeasonConfig = std::make_shared<SeasonConfig>();
    // The first row is the one that allows online play. Each of the others changes a single
    // condition from it: logged out, not permitted by the league, or a save played as one player.
    const struct {
        bool canPlayMp;
        bool isMyPlayer;
        bool loggedIn;
        bool disabled;
    } cases[] = {{true, false, true, false},
                 {true, false, false, true},
                 {false, false, true, true},
                 {true, true, true, true}};
    for (const auto& c : cases) {
        season.SeasonConfig->CanPlayMpMode = c.canPlayMp;
        season.SeasonConfig->IsMyFranchisePlayerMode = c.isMyPlayer;
        GameBackendService::SetLoggedIn(c.loggedIn);
        EXPECT_EQ(ChallengesEngine::IsMpDisabled(season, GameBackendService::IsLoggedIn()), c.disabled)
            << c.canPlayMp << c.isMyPlayer << c.loggedIn;
    }
    // The login state is shared by the whole process, so it is put back for the tests that follow.
    GameBackendService::SetLoggedIn(false);
}

TEST_F(ChallengesEngineTest, EverySaveAskedForIsWrittenInOrderSoTheLastListWins) {
    Init();
    // This save is asked for with ten challenges, and the list is then cut to three and to one
    // while it may still be pending. Were the writes not kept in order, a longer list could land
    // last.
    const auto first = engine.SaveChallenges();
    engine.ListChallenges.resize(3);
    engine.SaveChallengesSync();
    engine.ListChallenges.resize(1);
    engine.SaveChallenges();
    // Waits for the first save alone. The last one is awaited inside Stored, which lets pending
    // saves finish before it reads.
    first.wait();
    EXPECT_EQ(Stored().size(), 1u);

    // A second engine on the same host has just the slot to go by. Its clock still stands at
    // START, so the stamps in the profile are current and no new set is drawn on top of the one
    // stored challenge.
    ChallengesEngine reloaded{DataContainer::Instance().FranchiseHost()};
    reloaded.SetClock([this] { return now; });
    reloaded.InitData(models, starters);
    EXPECT_EQ(reloaded.ListChallenges.size(), 1u);
}

} // namespace
} // namespace xb
