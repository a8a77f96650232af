// The season's steps that reach the feed, the inbox, the chronicle and the
// university engine, over the game's hub in a temporary data folder.

#include "state/SeasonReports.h"

#include "store/SaveStoreFixture.h"
#include "model/FakeSeason.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/DataContainer.h"
#include "support/ControllerFakes.h"
#include "text/ChroniclerEngine.h"
#include "support/ListedSave.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using test::FakePlayer;
using test::FakeSeason;
using test::FakeTeam;

// Adds Hall of Fame letters to what the recording postman logs. The inherited constructor takes
// the fixture's log, so team A and player p1 leave "letter.Hof A p1" there to be counted.
class HallOfFameLetters : public test::RecordingPostman {
public:
    using RecordingPostman::RecordingPostman;
    void SendHofMessage(const SportsTeam& team, const SportsPlayer& player) override {
        log.Add("letter.Hof " + team.Id + " " + player.Id);
    }
};

class SeasonReportsTest : public ::testing::Test {
protected:
    // The hub and the chronicler are process-wide, so each test sets up what it will read from
    // them. The fixed seed makes the random rolls repeat from run to run, and restarting the
    // chronicler drops an earlier test's records. The saver is initialised before the hub gets it,
    // and the listed save is added once the hub has it.
    SeasonReportsTest() {
        RandomExtension::Seed(2024);
        Resources::SetRoot(test::AssetsDir());
        saver->Init();
        hub.DataSaver = saver;
        hub.TextEngineFactory = textEngines;
        test::AddListedSave(hub);
        ChroniclerEngine::GetInstance().RestartGame();
    }
    // The hub outlives the fixture, so it is restarted while the saver and the factory are still
    // attached, and then lets go of both. The wait comes last, before the members are destroyed,
    // so that no write is still running when the temporary folder goes.
    ~SeasonReportsTest() override {
        hub.RestartGame();
        hub.DataSaver.reset();
        hub.TextEngineFactory.reset();
        saver->WaitForPendingSaves();
    }

    // The team shares ownership and keeps the order of the calls, which decides between equal
    // ratings.
    static std::shared_ptr<FakePlayer> Player(FakeTeam& team, const std::string& id, int rating,
                                              int trainingBonus = 0) {
        auto player = std::make_shared<FakePlayer>();
        player->Id = id;
        player->Name = "Ostrander";
        player->rating = rating;
        player->TrainingBonus = trainingBonus;
        team.players.push_back(player);
        return player;
    }

    // Members are built in this order and destroyed in reverse: the saver needs the folder and the
    // pool, the fake engines need the log, the saver and the hub. Keep each below what it uses.
    test::TempDir temp;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    DataContainer& hub = DataContainer::Instance();
    test::CallLog log;
    std::shared_ptr<test::FakeTextEngines> textEngines =
        std::make_shared<test::FakeTextEngines>(log, saver, hub.ProceduralTextEngine);
    std::shared_ptr<test::RecordingCareers> careers = std::make_shared<test::RecordingCareers>(log);
};

TEST_F(SeasonReportsTest, EveryOtherTeamTrainsItsBestPlayerStillBelowTheTopLevel) {
    using Stat = SportsPlayer::SportsTrainingType;
    FakeSeason season;
    const auto user = season.AddTeam("U", 0);
    const auto rivals = season.AddTeam("A", 0);
    const auto maxed = season.AddTeam("B", 1);
    const auto selected = Player(*user, "u1", 40);
    const auto userStar = Player(*user, "u2", 90);
    const auto first = Player(*rivals, "a1", 70);
    // Best by rating, but a training bonus of 5 is the top level, so the choice passes on to the
    // players at 70.
    const auto topLevel = Player(*rivals, "a2", 95, 5);
    // Equal to a1 and listed after him, so a1 is the one trained.
    const auto tied = Player(*rivals, "a3", 70);
    // The club's only player is at the top level, so this club trains nobody.
    const auto done = Player(*maxed, "b1", 99, 5);
    // The same club listed again as another object is still the user's club.
    auto userAgain = std::make_shared<FakeTeam>();
    userAgain->Id = "U";
    const auto userCopy = Player(*userAgain, "u3", 99);

    // Points and price are read before the call, because training spends the points and may change
    // the price of the next level.
    const int rivalPoints = rivals->TrainingPoints();
    const int price = first->GetNextTrainingLevelPrice(Stat::Stat3);
    std::vector<std::shared_ptr<FakeTeam>> league = season.teams;
    league.push_back(userAgain);
    // The user's club trains the player handed in, u1 at 40, and not its best at 90.
    SeasonReports::TrainPlayer(season, league, *selected, *user, Stat::Stat3);

    EXPECT_EQ(selected->TrainingBonusStats3, 1);
    EXPECT_EQ(userStar->TrainingBonusStats3, 0);
    EXPECT_EQ(userCopy->TrainingBonusStats3, 0);
    EXPECT_EQ(first->TrainingBonusStats3, 1);
    EXPECT_EQ(tied->TrainingBonusStats3, 0);
    EXPECT_EQ(topLevel->TrainingBonusStats3, 0);
    EXPECT_EQ(done->TrainingBonusStats3, 0);
    // Exactly one level was paid for; training a second rival would leave fewer points.
    EXPECT_EQ(rivals->TrainingPoints(), rivalPoints - price);
}

TEST_F(SeasonReportsTest, TrainingNowAndThenReachesTheFeedAndTheChronicle) {
    FakeSeason season;
    const auto user = season.AddTeam("U", 0);
    const auto player = Player(*user, "u1", 40);
    constexpr int kTrainings = 100;
    // The user's club is the only team, so no rival trains and every record must be about u1. The
    // odds give about 5 posts and 9 records in 100 trainings. The bounds below leave room around
    // both, yet a step that never fires or fires each time falls outside them.
    for (int i = 0; i < kTrainings; ++i)
        SeasonReports::TrainPlayer(season, season.teams, *player, *user,
                                   SportsPlayer::SportsTrainingType::Stat2);

    // One roll in 20 posts and one in 11 records, each about the trained player.
    const auto posts = hub.GetPersonaEngine()->GetListMessages().size();
    EXPECT_GE(posts, 1u);
    EXPECT_LE(posts, 15u);
    const auto& chronicles = ChroniclerEngine::GetInstance().GetChronicles();
    EXPECT_GE(chronicles.size(), 3u);
    EXPECT_LE(chronicles.size(), 20u);
    for (const auto& chronicle : chronicles) {
        EXPECT_EQ(chronicle.Type, Chronicle::ChronicleType::Training);
        EXPECT_EQ(chronicle.PlayerId, "u1");
        EXPECT_EQ(chronicle.TeamId, "U");
    }
}

TEST_F(SeasonReportsTest, TrainingStandsWhenTheFeedCannotTakeIt) {
    hub.TextEngineFactory.reset();
    FakeSeason season;
    const auto user = season.AddTeam("U", 0);
    const auto player = Player(*user, "u1", 40);
    // At one roll in 20, forty trainings would try to post about twice. Each must still raise the
    // bonus by 1, so a total of 40 shows that none was lost.
    for (int i = 0; i < 40; ++i)
        SeasonReports::TrainPlayer(season, season.teams, *player, *user,
                                   SportsPlayer::SportsTrainingType::Stat2);
    EXPECT_EQ(player->TrainingBonusStats2, 40);
}

TEST_F(SeasonReportsTest, AHallOfFamerGetsHisLetterOnlyWhenAsked) {
    FakeSeason season;
    const auto team = season.AddTeam("A", 0);
    const auto coachTeam = season.AddTeam("U", 0);
    HallOfFameLetters letters(log, saver, hub.ProceduralTextEngine);
    // A letter needs both the flag and a postman: p2 lacks the flag, and p3 asks with a null
    // postman, which must pass quietly. All three still enter the hall.
    const struct {
        const char* id;
        bool sendMessage;
        IPostmanEngine* postman;
        int letters;
    } cases[] = {{"p1", true, &letters, 1}, {"p2", false, &letters, 0}, {"p3", true, nullptr, 0}};
    for (const auto& c : cases) {
        auto player = std::make_shared<FakePlayer>();
        player->Id = c.id;
        SeasonReports::AddPlayerToHallOfFame(season, team, coachTeam, player, c.postman, c.sendMessage);
        EXPECT_EQ(season.MapHallOfFame["A"].back(), player) << c.id;
        // The log runs on through the cases, so letters are counted by player id.
        EXPECT_EQ(log.Count("letter.Hof A " + std::string(c.id)), c.letters) << c.id;
    }
    EXPECT_EQ(season.MapHallOfFame["A"].size(), 3u);
    // The coach's team is passed in but gets no entry. The check uses contains because operator[]
    // would create the key.
    EXPECT_FALSE(season.MapHallOfFame.contains("U"));
}

TEST_F(SeasonReportsTest, ACollegeSeasonEndsWithTheCoachsPlaceInTheStandings) {
    FakeSeason season;
    season.AddTeam("E1", 1, 4, 6);
    season.AddTeam("W1", 0, 8, 2);
    const auto coach = season.AddTeam("E2", 1, 7, 3);
    season.AddTeam("W2", 0, 3, 7);
    season.ListPlayoffsTeamIds = {"W1", "E2"};
    // Conference 1 is listed first, so its leader heads the standings.
    struct Case {
        std::string champion;
        std::vector<std::string> playoffs;
        std::string expected;
    };
    // The expected text reads team id, place counted from 0, playoffs reached, title won. E2 at
    // 7-3 leads conference 1 and takes place 0, although W1 has 8-2 in the other conference.
    for (const auto& c : {Case{"E2", {"W1", "E2"}, "E2 0 1 1"}, Case{"W1", {"W1", "E2"}, "E2 0 1 0"},
                          Case{"", {"W1"}, "E2 0 0 0"}}) {
        season.PlayoffsChampionTeamId = c.champion;
        season.ListPlayoffsTeamIds = c.playoffs;
        // Cleared each round, so that the comparison also proves a single call.
        log.Clear();
        SeasonReports::FinishCollegeSeason(season, *coach, careers.get());
        EXPECT_EQ(log.Calls(), std::vector<std::string>{"careers.OnCollegeSeasonFinished " + c.expected});
    }

    // The standings run E2, E1, W1, W2, so the last of four is place 3.
    const auto last = season.GetTeamById("W2");
    log.Clear();
    SeasonReports::FinishCollegeSeason(season, *last, careers.get());
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"careers.OnCollegeSeasonFinished W2 3 0 0"});

    FakeTeam stranger;
    stranger.Id = "X";
    // A team outside the season has no place, so the step throws instead of reporting one.
    EXPECT_THROW(SeasonReports::FinishCollegeSeason(season, stranger, careers.get()), std::out_of_range);
}

} // namespace
} // namespace xb
