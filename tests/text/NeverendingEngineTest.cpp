/*
 * Drives the storyline engine through chapters 1 to 9 and checks what each step leaves in the
 * profile, the teams and the postman's letters. Tests set CurrentChapter directly and then report
 * events: a day passed, a season finished, a challenge game ended. The profile carries progress
 * from call to call, so several tests build on their own earlier steps and the order of calls
 * matters. Rivalry results reach the engine through the user's team, in HasRecentlyWonAgainstRival
 * and RivalryWins. Capital-letter tokens in the letter templates are replaced by names.
 */
#include "baseball/BaseballFixtures.h"
#include "franchise/WillEngine.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "text/TextStoreFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace xb {
namespace {

using test::Letter;

// Hands out its own map by reference, so a change the engine made to a catalogued batter would
// show here. A reset is only counted and the batters stay, which lets a test compare against the
// catalogue afterwards.
class FakeExistingBatters : public IExistingBattersSource {
public:
    const ExistingBatters& GetExistingBatters() override { return batters; }
    void ResetExistingBatters() override { ++resets; }

    ExistingBatters batters;
    int resets = 0;
};

// The id is also the place in the sending order, since the profile remembers the last id sent.
NeverendingPlotMessage Plot(int id, int chapter, int day, const std::string& message,
                            bool offersReward = false) {
    NeverendingPlotMessage plot;
    plot.id = id;
    plot.chapter = chapter;
    plot.day = day;
    plot.message = message;
    plot.subject = "Plot " + std::to_string(id);
    plot.sender = "The Archivist";
    plot.offersReward = offersReward;
    return plot;
}

// Level and reputation are what the rival must have reached before this taunt can go out.
NeverendingTauntMessage Taunt(int id, int level, int reputation) {
    NeverendingTauntMessage taunt;
    taunt.id = id;
    taunt.level = level;
    taunt.reputation = reputation;
    taunt.message = "taunt " + std::to_string(id) + " for COACH";
    taunt.subject = "Taunt";
    return taunt;
}

std::shared_ptr<BaseballBatter> BatterWithOps(const std::string& name, int hits) {
    auto batter = test::MakeBatter(name);
    // At-bats are fixed at 100, so the hits alone decide the ranking by OPS.
    test::SetCareer(*batter, {.atBats = 100, .hits = hits});
    return batter;
}

class NeverendingEngineTest : public test::TextStoreTest {
protected:
    NeverendingEngineTest() {
        auto data = std::make_shared<NeverendingData>();
        data->listHiddenPlotMessages = {Plot(1, 2, 20, "COACH of TEAM, listen", true),
                                        Plot(2, 2, 20, "Again"), Plot(3, 3, 5, "Chapter three")};
        // Templates with day -1 are not tied to a day and go out on an event: this one when the
        // rival is chosen, those below when chapters 6, 7 and 8 begin.
        data->listRivalMessages = {Plot(0, -1, -1, "RIVAL of CITY TEAM greets COACH"),
                                   Plot(1, 2, 30, "PLAYER will beat you, COACH")};
        data->listMorvathArrivalMessages = {Plot(0, 6, -1, "RIVAL takes over TEAM")};
        data->listMorvathFirstYearMessages = {Plot(0, 7, -1, "One year in, COACH")};
        data->ListDuzevuridiStartMessages = {Plot(0, 8, -1, "Come and play, COACH")};
        // Reputation starts at 20, so a threshold of 19 is met from the outset. Taunt 1 also waits
        // for level 3, and taunt 2 asks for 1000, which the test below does not reach.
        data->listMorvathTauntMessages = {Taunt(0, 0, 19), Taunt(1, 3, 19), Taunt(2, 0, 1000)};
        data->DuzevuridiTrainingPointsReward = 250;
        data->DuzevuridiFirstDialog = "So, COACH of TEAM, and PLAYER too.";
        engine.Init(data);

        PostmanData letters;
        letters.ListUnlockedSecretMessages = {Letter("A secret for COACH")};
        letters.ListDuzevuridiWinMessages = {Letter("You won, TEAM")};
        letters.ListDuzevuridiLossMessages = {Letter("You lost, TEAM")};
        postman->Use(letters);

        // The best batter stands in the middle, so an engine that simply took the first or the
        // last free agent would be caught.
        existing->batters[BaseballNeverendingEngine::FREE_AGENTS_ENTRY] = {
            BatterWithOps("Mild", 20), BatterWithOps("Great", 40), BatterWithOps("Fine", 30)};
        // The two sums differ, so a change in the rival's money can be seen: 200 after the
        // storyline rival arrives, 160 after a level-up paid in money.
        coachTeam->SetTeamMoney(200);
        rivalTeam->SetTeamMoney(150);
        // With one player on the rival's team, the PLAYER token in the rival's letters can only
        // become Slugger.
        rivalTeam->players.push_back(Player("rb", "Slugger", 1));
        // The challenge's draw reads the farm team and the scouts through the state hub.
        DataContainer::Instance().DataSaver = saver;
    }
    // The hub is a singleton and would otherwise hold on to this test's saver after the fixture is
    // gone.
    ~NeverendingEngineTest() override { DataContainer::Instance().DataSaver.reset(); }

    // Keeps the postman's order, which is why the tests can take back() as the latest letter with
    // that tag.
    std::vector<std::shared_ptr<PostmanMessage>> Letters(const std::string& tag) {
        std::vector<std::shared_ptr<PostmanMessage>> tagged;
        for (const auto& letter : postman->GetListAllMessages())
            if (letter->tag == tag) tagged.push_back(letter);
        return tagged;
    }

    // Passes on the engine's answer, which is true when the day grants the special player. Without
    // a rival the engine receives a null pointer.
    bool Day(int day, bool withRival = true, bool isPlayoffs = false) {
        return engine.OnSeasonDayPassed(profile, *coachTeam, withRival ? rivalTeam.get() : nullptr, day,
                                        isPlayoffs, *postman);
    }

    // A rivalry game of the storyline rival's chapters: played on a day with no letters.
    void RivalryGame(bool userWon, bool isPlayoffs = false) {
        // The flag has to be set before the day passes, because the Day call itself says nothing
        // about who won.
        coachTeam->HasRecentlyWonAgainstRival = userWon;
        Day(40, true, isPlayoffs);
    }

    std::shared_ptr<FakeExistingBatters> existing = std::make_shared<FakeExistingBatters>();
    BaseballNeverendingEngine engine{existing};
    std::shared_ptr<test::TemplatePostman> postman =
        std::make_shared<test::TemplatePostman>(saver, std::make_shared<BaseProceduralTextEngine>());
    PlayerProfile profile;
    std::shared_ptr<test::FakeTeam> coachTeam = Team("c", "Tulsa", "Twisters");
    std::shared_ptr<test::FakeTeam> rivalTeam = Team("r", "Wichita", "Wolves");
};

TEST_F(NeverendingEngineTest, PlotLettersGoOutByDayAndChapterInRisingIdOrder) {
    // Day 19 is one short of the day of both chapter 2 plots, so the first call sends nothing.
    profile.CurrentChapter = 2;
    EXPECT_FALSE(Day(19, false));
    EXPECT_TRUE(Letters(BasePostmanEngine::PLOT_TAG).empty());

    // A letter that offers the reward makes the day grant the special player.
    EXPECT_TRUE(Day(20, false));
    auto plots = Letters(BasePostmanEngine::PLOT_TAG);
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0]->body, "Coach Twisters of Tulsa Twisters, listen");
    EXPECT_EQ(plots[0]->sender, "The Archivist");
    EXPECT_EQ(profile.LastSentPlotMessageId, 1);

    // The next season still in chapter 2: the next letter of that day.
    EXPECT_FALSE(Day(20, false));
    // This letter carries no reward, hence the false above although a letter went out.
    EXPECT_EQ(Letters(BasePostmanEngine::PLOT_TAG).back()->body, "Again");
    // Both plots of chapter 2 have been sent, so the same day a third time adds none.
    Day(20, false);
    EXPECT_EQ(Letters(BasePostmanEngine::PLOT_TAG).size(), 2u);

    // One last-sent id for all chapters: a lower id never goes out.
    profile.CurrentChapter = 3;
    // Plot 3 matches the chapter and the day of the next call; the stored 5 alone holds it back.
    profile.LastSentPlotMessageId = 5;
    Day(5, false);
    EXPECT_EQ(Letters(BasePostmanEngine::PLOT_TAG).size(), 2u);
}

TEST_F(NeverendingEngineTest, TheRivalWritesOnHisDaysAndWhenChosen) {
    // The link is made on both teams, and the greeting with id 0 goes out at once without waiting
    // for a day.
    engine.CreateNewRival(profile, *coachTeam, *rivalTeam, *postman);
    EXPECT_EQ(coachTeam->RivalTeamId, "r");
    EXPECT_EQ(rivalTeam->RivalTeamId, "c");
    auto rivalLetters = Letters(BasePostmanEngine::RIVALRY_TAG);
    ASSERT_EQ(rivalLetters.size(), 1u);
    EXPECT_EQ(rivalLetters[0]->sender, "Coach Wolves");
    // In the rival's letters CITY and TEAM are filled separately, as Wichita and Wolves, while in
    // a plot letter TEAM alone gives Tulsa Twisters.
    EXPECT_EQ(rivalLetters[0]->body, "Coach Wolves of Wichita Wolves greets Coach Twisters");

    profile.CurrentChapter = 2;
    // The same day runs without and then with a rival. The first call sends nothing and does not
    // use the letter up, so the second can still send it.
    Day(30, false);
    EXPECT_EQ(Letters(BasePostmanEngine::RIVALRY_TAG).size(), 1u);
    Day(30);
    EXPECT_EQ(Letters(BasePostmanEngine::RIVALRY_TAG).back()->body, "Slugger will beat you, Coach Twisters");
    EXPECT_EQ(profile.LastSentRivalMessageId, 1);
}

TEST_F(NeverendingEngineTest, SeasonEndsMoveTheEarlyChapters) {
    // From chapter 1 a plain season leads to 2, the cup to 3, the Folwen award to 4 and the
    // Bremmik award to 5, skipping the chapters between. The bonus of 30 in the third row equals
    // the cup's 10 plus the 20 that the step from 3 to 4 brings by itself. Rows that start at or
    // beyond the chapter their result stands for neither move back nor pay anything.
    const struct {
        int chapter;
        bool cup;
        int award;
        int expected;
        double rivalBonus;
    } cases[] = {
        {1, false, 0, 2, 0},
        {1, true, 0, 3, 10},
        {1, true, SportsTeam::AWARD_FOLWEN_AWARD, 4, 30},
        {1, false, SportsTeam::AWARD_BREMMIK_AWARD, 5, 0},
        {2, false, 0, 2, 0},
        {2, true, 0, 3, 0},
        {3, false, SportsTeam::AWARD_FOLWEN_AWARD, 4, 20},
        {4, false, SportsTeam::AWARD_FOLWEN_AWARD, 4, 0},
        {4, false, SportsTeam::AWARD_BREMMIK_AWARD, 5, 0},
        {5, true, SportsTeam::AWARD_BREMMIK_AWARD, 5, 0},
    };
    for (const auto& c : cases) {
        // Profile and teams are new for each row, because chapter, money and awards would carry
        // over to the next.
        PlayerProfile player;
        player.CurrentChapter = c.chapter;
        auto coach = Team("c", "Tulsa", "Twisters");
        auto rival = Team("r", "Wichita", "Wolves");
        rival->SetTeamMoney(100);
        // 0 stands for no award in the table and must not be added as a title.
        if (c.award) coach->AddAwardTitle(c.award);
        engine.OnSeasonFinished(player, *coach, rival.get(), c.cup, *postman);
        EXPECT_EQ(player.CurrentChapter, c.expected) << c.chapter << " " << c.cup << " " << c.award;
        EXPECT_EQ(rival->TeamMoney(), 100 + c.rivalBonus) << c.chapter << " " << c.cup << " " << c.award;
    }
    // Without a rival the chapters move all the same.
    profile.CurrentChapter = 1;
    engine.OnSeasonFinished(profile, *coachTeam, nullptr, true, *postman);
    EXPECT_EQ(profile.CurrentChapter, 3);
}

TEST_F(NeverendingEngineTest, TheStorylineRivalArrivesOnDayThirteenOfChapterFive) {
    profile.CurrentChapter = 5;
    // Day 12 is too early, and day 13 without a rival leaves the story nobody to take over. The
    // third call is the first to meet both conditions.
    Day(12);
    Day(13, false);
    EXPECT_EQ(profile.CurrentChapter, 5);
    Day(13);
    EXPECT_EQ(profile.CurrentChapter, 6);
    EXPECT_EQ(rivalTeam->CoachName, BaseballNeverendingEngine::MORVATH_NAME);
    // The veteran with the best career OPS joins under the story name.
    const auto& veteran = rivalTeam->players.back();
    EXPECT_EQ(veteran->Name, BaseballNeverendingEngine::MORVATH_VETERAN_NAME);
    EXPECT_EQ(veteran->UniqueId, BaseballNeverendingEngine::MORVATH_VETERAN_NAME);
    // Age, gender and contract are set by the story, whatever the chosen batter had.
    EXPECT_EQ(veteran->Age, 38);
    EXPECT_EQ(veteran->Gender, SportsPlayer::GENDER_MALE);
    EXPECT_EQ(veteran->CurrentContract->remainingDuration, 8);
    EXPECT_EQ(veteran->CurrentContract->money, 0);
    // A copy with an id of his own: the catalogue's batter stays as packaged.
    const auto& catalogued = existing->batters.at(BaseballNeverendingEngine::FREE_AGENTS_ENTRY)[1];
    EXPECT_NE(veteran, catalogued);
    EXPECT_NE(veteran->Id, catalogued->Id);
    EXPECT_NE(catalogued->Name, BaseballNeverendingEngine::MORVATH_VETERAN_NAME);
    EXPECT_FALSE(catalogued->CurrentContract);
    // The career figures do survive the copying, and their match with the 40-hit batter shows who
    // was chosen.
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<BaseballBatter>(veteran)->CareerOps(), catalogued->CareerOps());
    EXPECT_EQ(existing->resets, 1);
    // Up from 150 to the 200 that the user's team holds.
    EXPECT_EQ(rivalTeam->TeamMoney(), 200);
    // The letter already shows the new coach's name, so the name must be set before the letter is
    // written. Unlike the rival's other letters, this one keeps the sender of its template.
    const auto arrival = Letters(BasePostmanEngine::RIVALRY_TAG).back();
    EXPECT_EQ(arrival->sender, "The Archivist");
    EXPECT_EQ(arrival->body, "Caspar Morvath takes over Wolves");

    // A catalogue without free agents adds nobody, and the chapter still begins.
    PlayerProfile other;
    other.CurrentChapter = 5;
    // This destroys the entry that catalogued refers to, so catalogued must not be read from here
    // on.
    existing->batters.clear();
    auto emptyRival = Team("e", "Enid", "Eagles");
    engine.OnSeasonDayPassed(other, *coachTeam, emptyRival.get(), 13, false, *postman);
    EXPECT_EQ(other.CurrentChapter, 6);
    EXPECT_TRUE(emptyRival->players.empty());
}

TEST_F(NeverendingEngineTest, RivalryGamesFeedTheRivalsReputationAndExperience) {
    profile.CurrentChapter = 6;
    // A lost playoff game is worth 3 to the rival in both counts: reputation goes from 20 to 23
    // and experience from 0 to 3.
    RivalryGame(false, true);
    EXPECT_EQ(profile.MorvathReputation, 23);
    EXPECT_EQ(profile.MorvathXp, 3);
    profile.MorvathReputation = 0;
    // Reputation is already 0 here and a win by the user does not push it below; the experience
    // keeps its 3.
    RivalryGame(true);
    EXPECT_EQ(profile.MorvathReputation, 0);
    EXPECT_EQ(profile.MorvathXp, 3);

    // Level 1 levels up at six experience, then signs a player or gets money.
    RivalryGame(false);
    // An ordinary loss brings 1 experience, so 3 + 1 + 1 = 5 is still level 1. The third loss
    // makes 6, which raises the level and starts the count again at 0.
    RivalryGame(false);
    EXPECT_EQ(profile.MorvathLevel, 1);
    const std::size_t roster = rivalTeam->players.size();
    RivalryGame(false);
    EXPECT_EQ(profile.MorvathLevel, 2);
    EXPECT_EQ(profile.MorvathXp, 0);
    // The engine may pick either reward, so both pass: one more player, or 150 + 10 = 160 in
    // money.
    EXPECT_TRUE(rivalTeam->players.size() == roster + 1 || rivalTeam->TeamMoney() == 160);
    // A signed player must be a separate object with an Id of his own, or later changes to him
    // would reach the catalogue.
    if (rivalTeam->players.size() == roster + 1)
        for (const auto& catalogued : existing->batters.at(BaseballNeverendingEngine::FREE_AGENTS_ENTRY)) {
            EXPECT_NE(rivalTeam->players.back(), catalogued);
            EXPECT_NE(rivalTeam->players.back()->Id, catalogued->Id);
        }
}

TEST_F(NeverendingEngineTest, TauntsNeedReputationAndLevelAndComeOnce) {
    profile.CurrentChapter = 7;
    // 120 losses are far more than there are taunts, so one that could be sent again would show up
    // as a repeat.
    for (int game = 0; game < 120; ++game)
        RivalryGame(false);
    const auto taunts = Letters(BasePostmanEngine::RIVALRY_TAG);
    std::set<std::string> bodies;
    for (const auto& taunt : taunts) {
        // insert reports false in second for a body it already holds, which makes a repeat fail
        // here.
        EXPECT_TRUE(bodies.insert(taunt->body).second) << "twice: " << taunt->body;
        EXPECT_EQ(taunt->sender, "Coach Wolves");
    }
    EXPECT_TRUE(bodies.count("taunt 0 for Coach Twisters"));
    EXPECT_FALSE(bodies.count("taunt 2 for Coach Twisters"));
    // Each taunt sent is also recorded in the profile, so both counts have to agree.
    EXPECT_EQ(profile.ListReceivedMorvathMessages.size(), taunts.size());
}

TEST_F(NeverendingEngineTest, SecretsRunOutAfterSeven) {
    profile.CurrentChapter = 7;
    // 600 wins leave ample room for an eighth secret, so the exact count shows that the engine
    // stops. The set proves that ids 0 to 6 all came, and the list's size that none came twice.
    for (int game = 0; game < 600; ++game)
        RivalryGame(true);
    const std::set<int> secrets(profile.ListUnlockedSecrets.begin(), profile.ListUnlockedSecrets.end());
    EXPECT_EQ(secrets, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(profile.ListUnlockedSecrets.size(), 7u);
    const auto letters = Letters(BasePostmanEngine::RIVALRY_TAG);
    // One template serves all seven letters, so they can be told apart by number only, not by
    // body.
    ASSERT_EQ(letters.size(), 7u);
    EXPECT_EQ(letters[0]->body, "A secret for Coach Twisters");
}

TEST_F(NeverendingEngineTest, ATurnedOffRivalChangesNothing) {
    profile.CurrentChapter = 6;
    // Turning the rival off also changes the coach's name on the team, while the profile stays in
    // chapter 6.
    engine.DisableRivalry(profile, *rivalTeam);
    EXPECT_EQ(rivalTeam->CoachName, "Quenby");
    // With the rivalry on, this lost playoff game would add 3; here reputation keeps its starting
    // 20.
    RivalryGame(false, true);
    EXPECT_EQ(profile.MorvathReputation, 20);
    // The same call takes chapter 6 to 7 while the rivalry is on.
    engine.OnSeasonFinished(profile, *coachTeam, rivalTeam.get(), false, *postman);
    EXPECT_EQ(profile.CurrentChapter, 6);
}

TEST_F(NeverendingEngineTest, TheReignEndsAfterEnoughRivalryWins) {
    profile.CurrentChapter = 6;
    // Without a rival the season's end leaves chapter 6 as it is, so the step to 7 comes from the
    // next call.
    engine.OnSeasonFinished(profile, *coachTeam, nullptr, false, *postman);
    EXPECT_EQ(profile.CurrentChapter, 6);
    engine.OnSeasonFinished(profile, *coachTeam, rivalTeam.get(), false, *postman);
    EXPECT_EQ(profile.CurrentChapter, 7);
    EXPECT_EQ(Letters(BasePostmanEngine::RIVALRY_TAG).back()->body, "One year in, Coach Twisters");

    // The limit is strict: 150 wins keep chapter 7 and 151 end it. The change of chapter also
    // brings the rival 10, from 200 to 210.
    coachTeam->RivalryWins = 150;
    engine.OnSeasonFinished(profile, *coachTeam, rivalTeam.get(), false, *postman);
    EXPECT_EQ(profile.CurrentChapter, 7);
    EXPECT_EQ(rivalTeam->TeamMoney(), 200);

    coachTeam->RivalryWins = 151;
    engine.OnSeasonFinished(profile, *coachTeam, rivalTeam.get(), false, *postman);
    EXPECT_EQ(profile.CurrentChapter, 8);
    EXPECT_EQ(rivalTeam->TeamMoney(), 210);
    const auto challenge = Letters(BasePostmanEngine::DUZEVURIDI_TAG);
    ASSERT_EQ(challenge.size(), 1u);
    // The sender is fixed by the engine, since the template in the constructor names The
    // Archivist.
    EXPECT_EQ(challenge[0]->sender, "Duzevuridi");
    EXPECT_EQ(challenge[0]->body, "Come and play, Coach Twisters");
}

TEST_F(NeverendingEngineTest, TheChallengeSeriesIsWonOrLostOverTenGames) {
    profile.CurrentChapter = 8;
    profile.HasAcceptedToPlayDuzevuridi = true;
    // Games 0, 2, 4, 6 and 8 are won, which makes 5 of 10 and counts as a loss. The series further
    // down wins 6, so an even split is not enough.
    for (int game = 0; game < 10; ++game)
        engine.OnDuzevuridiGameEnded(profile, *coachTeam, game % 2 == 0, *postman);
    EXPECT_TRUE(engine.HasLostDuzevuridiChapter(profile));
    // Finished means that the series is over, whether lost or won; the retry below makes it false
    // again.
    EXPECT_TRUE(engine.HasFinishedDuzevuridiChapter(profile));
    EXPECT_EQ(Letters(BasePostmanEngine::DUZEVURIDI_TAG).back()->body, "You lost, Tulsa Twisters");

    engine.RetryDuzevuridiChapter(profile);
    EXPECT_EQ(profile.GetDuzevuridiGamesPlayed(), 0);
    EXPECT_FALSE(engine.HasFinishedDuzevuridiChapter(profile));
    // Read before the second series, so that the comparison isolates the 250 points set as the
    // reward in the constructor.
    const int points = coachTeam->TrainingPoints();
    for (int game = 0; game < 10; ++game)
        engine.OnDuzevuridiGameEnded(profile, *coachTeam, game < 6, *postman);
    EXPECT_EQ(profile.CurrentChapter, 9);
    EXPECT_EQ(coachTeam->TrainingPoints(), points + 250);
    EXPECT_EQ(Letters(BasePostmanEngine::DUZEVURIDI_TAG).back()->body, "You won, Tulsa Twisters");
    EXPECT_TRUE(engine.HasFinishedDuzevuridiChapter(profile));
    // Nothing to retry after a won series.
    engine.RetryDuzevuridiChapter(profile);
    EXPECT_EQ(profile.GetDuzevuridiGamesPlayed(), 10);
}

TEST_F(NeverendingEngineTest, TheChallengeIsOfferedOnlyWithinItsDays) {
    // Days 11 to 75 are inside, 10 and 76 just outside. After 9 games one is left to play, after
    // 10 none. The last three rows lack the acceptance or sit in a chapter next to 8.
    const struct {
        int chapter;
        bool accepted;
        int gamesPlayed;
        int day;
        bool offered;
    } cases[] = {{8, true, 0, 10, false}, {8, true, 0, 11, true},   {8, true, 9, 75, true},
                 {8, true, 0, 76, false}, {8, true, 10, 40, false}, {8, false, 0, 40, false},
                 {7, true, 0, 40, false}, {9, true, 0, 40, false}};
    for (const auto& c : cases) {
        PlayerProfile player;
        player.CurrentChapter = c.chapter;
        player.HasAcceptedToPlayDuzevuridi = c.accepted;
        // The games are entered as wins here and as losses in the next test, so together they show
        // that both count towards the ten.
        player.DuzevuridiWins = c.gamesPlayed;
        EXPECT_EQ(engine.CanOfferDuzevuridiChallenge(player, c.day), c.offered) << c.chapter << " " << c.day;
    }
}

// The hub's draw goes to the storyline's own events, with the content's
// chance, and only while the challenge may be offered.
TEST_F(NeverendingEngineTest, TheChallengeEventIsDrawnFromTheStorylinesEventsOnItsDays) {
    // A drawn event fills its tokens from the packaged names.
    Resources::SetRoot(test::AssetsDir());
    // The known Id lets the test recognise the event, and a chance of 100 or 0 takes the luck out
    // of the draw.
    const auto Content = [](int probability) {
        auto data = std::make_shared<NeverendingData>();
        RandomEvent invitation;
        invitation.Id = "invitation";
        invitation.ListChoices.resize(1);
        data->DuzevuridiRandomEvents.ListEvents = {invitation};
        data->DuzevuridiChallengeProbability = probability;
        return data;
    };
    BaseballTeam team("Tulsa", "Twisters", "#224466");
    // The first eight rows repeat the limits of the offer with a chance of 100, so a missing event
    // can only come from those limits. The last row meets every limit and fails on the chance of 0
    // alone.
    const struct {
        int chapter;
        bool accepted;
        int gamesPlayed;
        int day;
        int probability;
        bool drawn;
    } cases[] = {{8, true, 0, 10, 100, false}, {8, true, 0, 11, 100, true},  {8, true, 9, 75, 100, true},
                 {8, true, 0, 76, 100, false}, {8, true, 10, 40, 100, false}, {8, false, 0, 40, 100, false},
                 {7, true, 0, 40, 100, false}, {9, true, 0, 40, 100, false}, {8, true, 0, 40, 0, false}};
    for (const auto& c : cases) {
        engine.Init(Content(c.probability));
        PlayerProfile player;
        player.CurrentChapter = c.chapter;
        player.HasAcceptedToPlayDuzevuridi = c.accepted;
        player.DuzevuridiLoses = c.gamesPlayed;
        BaseballSeason season;
        // The day reaches GetRandomEvent through the season, not as an argument of its own as in
        // CanOfferDuzevuridiChallenge.
        season.CurrentDay = c.day;
        const RandomEvent* event = engine.GetRandomEvent(player, season, team, WillEngine::GetInstance());
        EXPECT_EQ(event != nullptr, c.drawn) << c.chapter << " " << c.gamesPlayed << " " << c.day;
        if (event) {
            EXPECT_EQ(event->Id, "invitation");
        }
    }
}

TEST_F(NeverendingEngineTest, ChapterQueries) {
    // No challenge games are recorded in this profile, so finished turns true by the chapter
    // alone, in 9. A series lost in chapter 8 is the other way to finish.
    for (int chapter = 1; chapter <= 9; ++chapter) {
        profile.CurrentChapter = chapter;
        EXPECT_EQ(engine.HasStartedMorvathChapter(profile), chapter >= 6) << chapter;
        EXPECT_EQ(engine.HasStartedDuzevuridiChapter(profile), chapter >= 8) << chapter;
        EXPECT_EQ(engine.HasFinishedDuzevuridiChapter(profile), chapter == 9) << chapter;
    }
}

TEST_F(NeverendingEngineTest, TheFirstDialogShowsNamesAsWritten) {
    // Angle brackets and the ampersand in a name come out as entities, so the name is shown
    // literally and cannot act as markup in the dialog.
    coachTeam->CoachName = "<b>Ty</b> & co";
    // PLAYER takes a name from the user's own team here, and with a single player on it the result
    // is certain.
    coachTeam->players.push_back(Player("s", "Star", 1));
    EXPECT_EQ(engine.GetDuzevuridiFirstDialog(*coachTeam),
              "So, &lt;b&gt;Ty&lt;/b&gt; &amp; co of Tulsa Twisters, and Star too.");
}

} // namespace
} // namespace xb
