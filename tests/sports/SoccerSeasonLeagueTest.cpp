// The soccer league of a new save: the season's table, score, calendar rules
// and stored snapshot; a league generated through the registration and
// played through its 40 days; the stadium step of a day; the slot read back.

#include "sports/soccer/SoccerGenerator.h"

#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "model/ScoutingMetadata.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerGame.h"
#include "sports/soccer/SoccerPlayerHistory.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonHistory.h"
#include "sports/soccer/SoccerStatsEngine.h"
#include "sports/soccer/SoccerVornEngine.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "store/WorkerPool.h"
#include "support/FixedTextEngines.h"
#include "support/TestEnvironment.h"
#include "sports/baseball/BaseballPostmanEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Stands in for the inbox and notes which clubs were sent the tutorial message. The base gets null
// for both its arguments and Init is emptied, so no message texts are loaded; a test reads the ids
// from welcomed.
class SoccerWelcomeInbox : public BaseballPostmanEngine {
public:
    SoccerWelcomeInbox() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>&) override {
        welcomed.push_back(team.Id);
    }
    std::vector<std::string> welcomed;
};

// Every stadium settles a home game by recording the streak it was given.
class SoccerStadiumsRecorder : public IStadiumEngine {
public:
    void InitStadiumData(std::shared_ptr<const StadiumData>) override {}
    void InitExpeditionsData(std::shared_ptr<const ExpeditionsData>) override {}
    // Null until a test fills the list, which is how a league without stadiums is played out.
    std::shared_ptr<StadiumList> GetListStadiums() override { return list; }
    // Searches the list by club id and gives null both when there is no list and when no stadium
    // belongs to the club.
    std::shared_ptr<Stadium> GetStadiumOfTeam(const std::string& teamId) override {
        if (!list) return nullptr;
        for (const auto& stadium : *list)
            if (stadium->TeamId == teamId) return stadium;
        return nullptr;
    }
    void SaveListStadiums() override { ++saves; }
    void RestartGame() override {}
    // Only the streak is kept, one entry for each game settled, so the length of streaks is also
    // the number of home games handled. The return value is a fixed 1.
    double OnGameEnded(Stadium&, int, int, int, int streak, bool, const std::string&, const std::string&, bool, int,
                       IPersonaEngine*, IPostmanEngine*) override {
        streaks.push_back(streak);
        return 1;
    }
    void GiveAwards(Season&, const std::string&, IPersonaEngine*, IQuilloEngine*, IPostmanEngine*) override {
        ++awards;
    }
    void GiveMoneyForLegendsContest(SportsTeam&, int) override {}
    void ManageChefChallenge(Season&, PlayerProfile&) override {}
    void ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>&) override {}
    void OnSeasonEnded(StadiumList&, const std::string&, IPostmanEngine*) override {}
    double GetExtensionPrice(const Stadium&) override { return 0; }

    std::shared_ptr<StadiumList> list;
    std::vector<int> streaks;
    int saves = 0;
    int awards = 0;
};

// The code under test works on process-wide objects, so the fixture swaps in its own saver, text
// engines and inbox, and puts the earlier ones back when the test ends. Each test writes to a
// temporary folder and starts from the same random seed.
class SoccerSeasonLeagueTest : public ::testing::Test {
protected:
    // The previous saver and engines are copied in the initialiser list, before the body
    // overwrites them in the hub.
    SoccerSeasonLeagueTest()
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(2))),
          previousSaver(hub.DataSaver), previousEngines(hub.TextEngineFactory),
          previousControllerEngines(ControllerEngines::Get()) {
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        hub.DataSaver = saver;
        // The root must point at the test assets before LoadPackagedAssets at the end of this
        // constructor reads from it.
        Resources::SetRoot(test::AssetsDir());
        // Seeding comes before a league is generated, so each test's league starts from the same
        // sequence of draws. The game id above is drawn earlier and does not use up any of it.
        RandomExtension::Seed(108);
        hub.Type = GameType::Soccer;
        // The recording inbox is put into the factory before the hub gets it, so a league created
        // later finds this inbox.
        engines->postman = inbox;
        hub.TextEngineFactory = engines;
        keeper.LoadPackagedAssets();
    }
    // The order matters: pending saves are waited for while the folder still exists, and both
    // restarts run while the test's saver is still in place. Only then does the hub get its
    // previous saver back. The type is set to Baseball outright, not to a remembered value.
    ~SoccerSeasonLeagueTest() override {
        saver->WaitForPendingSaves();
        ControllerEngines::Attach(previousControllerEngines);
        hub.TextEngineFactory = previousEngines;
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        keeper.RestartGame();
        hub.DataSaver = previousSaver;
    }

    // Builds a league the way the registration does, through the createLeague entry found for
    // soccer, with the user's club handed in. Money of 0 leaves the club's default sum. The result
    // is null if the created season is not a soccer one, so callers should check it before use.
    std::shared_ptr<SoccerSeason> NewLeague(double money = 0, bool godMode = false) {
        auto user = std::make_shared<SoccerTeam>("Port Amberly", "Rovers", "#1B2A4A");
        if (money > 0) user->SetTeamMoney(money);
        auto config = std::make_shared<SoccerSeasonConfig>();
        config->IsGodMode = godMode;
        const auto sport = *SportRegistry::Instance().Find(GameType::Soccer);
        return std::dynamic_pointer_cast<SoccerSeason>(sport.createLeague({user, config}));
    }

    // Members are initialised in the order they are declared, so hub must stand before the
    // previous saver and engines copied from it, and folder before the saver that takes its path.
    // Destruction runs the other way, so the folder also outlives the fixture's own hold on the
    // saver.
    DataContainer& hub = DataContainer::Instance();
    SoccerDataContainer& keeper = *SoccerDataContainer::Instance();
    test::TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previousSaver;
    std::shared_ptr<ITextEngineFactory> previousEngines;
    ControllerEngines previousControllerEngines;
    std::shared_ptr<SoccerWelcomeInbox> inbox = std::make_shared<SoccerWelcomeInbox>();
    std::shared_ptr<test::FixedTextEngines> engines = std::make_shared<test::FixedTextEngines>();
};

TEST(SoccerSeasonRulesTest, TheTableTheScoreAndTheCalendarWindows) {
    SoccerSeason season;
    for (const char* id : {"a", "b"}) {
        auto team = std::make_shared<SoccerTeam>(id, id, "#000000");
        team->Id = id;
        season.AddNewTeam(team);
    }
    // Both clubs reach 34 points, 10 * 3 + 4 and 11 * 3 + 1. Club a is expected first, so the
    // extra win does not put b ahead.
    season.ListTeamsStats[0]->Wins = 10;
    season.ListTeamsStats[0]->Ties = 4;
    season.ListTeamsStats[1]->Wins = 11;
    season.ListTeamsStats[1]->Ties = 1;
    const auto table = season.GetSortedListTeamStats();
    EXPECT_EQ(table[0]->TeamId, "a");
    EXPECT_EQ(table[0]->GetSeasonPoints(), 34);
    EXPECT_EQ(table[1]->GetSeasonPoints(), 34);

    season.ListTeamsStats[0]->Wins = 20;
    season.ListTeamsStats[0]->Ties = 5;
    // Both clubs reach the final and only a wins it, which gives places 1 and 2. Club c took no
    // part and gets -1, so callers must be ready for a negative place.
    season.ListPlayoffsTeamIds = {"a", "b"};
    season.ListPlayoffsFinaleTeamIds = {"a", "b"};
    season.PlayoffsChampionTeamId = "a";
    EXPECT_EQ(season.GetSeasonScore("a"), 680);
    EXPECT_EQ(season.GetTeamPlayoffsRanking("a"), 1);
    EXPECT_EQ(season.GetTeamPlayoffsRanking("b"), 2);
    EXPECT_EQ(season.GetTeamPlayoffsRanking("c"), -1);

    // The values are the edges of the windows: trading stops after day 6, opens again on day 20
    // and stops after day 24.
    for (const auto& [day, open] : std::vector<std::pair<int, bool>>{
             {6, true}, {7, false}, {19, false}, {20, true}, {24, true}, {25, false}}) {
        season.CurrentDay = day;
        EXPECT_EQ(season.AreTradesOpen(), open) << "day " << day;
    }
    // CurrentDay stays at 0 while OffseasonDay moves, so in the offseason the answer has to come
    // from the offseason's own count. Trading opens there on day 4.
    season.IsOffseason = true;
    season.CurrentDay = 0;
    for (const auto& [day, open] : std::vector<std::pair<int, bool>>{{0, false}, {3, false}, {4, true}}) {
        season.OffseasonDay = day;
        EXPECT_EQ(season.AreTradesOpen(), open) << "offseason day " << day;
    }

    // Before the award is given the id is empty, not an error.
    EXPECT_TRUE(season.GetSeasonRoyId().empty());
    season.RotyPlayerId = "rookie";
    EXPECT_EQ(season.GetSeasonRoyId(), "rookie");
}

TEST(SoccerSeasonRulesTest, AKeepersSnapshotCountsShotsOnTargetAndItsRatiosNeedAGame) {
    SoccerPlayer keeper;
    keeper.Id = "gk";
    // A goalkeeper's SeasonGoals are those he let in, so shots on target are 10 + 30 = 40 and the
    // save rate is 30 / 40 = 0.75.
    keeper.SeasonGoals = 10;
    keeper.SeasonStops = 30;
    const SoccerPlayerHistory line(keeper, "club");
    EXPECT_EQ(line.GetGoalieSeasonShotsOnTarget(), 40);
    EXPECT_DOUBLE_EQ(line.GetSeasonSavePercentage(), 0.75);
    // No games were set, so these two ratios would divide by zero; they are expected to be 0
    // instead.
    EXPECT_EQ(line.GetSeasonInterceptionsPerGame(), 0);
    EXPECT_EQ(line.GetSeasonCleanSheetPercentage(), 0);
}

TEST(SoccerSeasonRulesTest, AKeepersConcededGoalsCountAgainstHisClubAndAllStarsNeedHalfTheDays) {
    SoccerSeason season;
    for (const char* id : {"a", "b"}) {
        auto team = std::make_shared<SoccerTeam>(id, id, "#000000");
        team->Id = id;
        season.AddNewTeam(team);
    }
    // Adds a player straight to the roster and returns the same shared pointer, so the results
    // below can be compared by identity; these players are given no id or name.
    const auto add = [&season](std::size_t club, SoccerPlayer::PositionType line, int goals, int games) {
        auto player = std::make_shared<SoccerPlayer>();
        player->Position = line;
        player->SeasonGoals = goals;
        player->SeasonGames = games;
        player->Age = 27;
        season.ListTeams[club]->ListPlayers.push_back(player);
        return player;
    };
    // The 60 goals were conceded. Were they read as scored, this goalkeeper would lead the scorers
    // and his club the goals table.
    const auto keeper = add(0, SoccerPlayer::PositionType::Goalkeeper, 60, 19);
    const auto striker = add(1, SoccerPlayer::PositionType::Attack, 12, 9);
    // With 30 goals he would beat the striker's 12, but half of 19 days rounds down to 9 and he
    // has played only 8.
    const auto tooFew = add(1, SoccerPlayer::PositionType::Middle, 30, 8);
    season.CurrentDay = 19;
    EXPECT_EQ(SoccerStatsEngine::GetBestGoalsPlayer(season), striker) << "9 games are asked on day 19";
    // Club b leads with 12 + 30 = 42 goals against none for a; the minimum of games does not bear
    // on a club's total. It also leads in goals allowed, where the smallest number comes first: 0
    // against 60.
    EXPECT_EQ(SoccerStatsEngine::GetSortedTeamsByGoals(season).front()->Id, "b");
    EXPECT_EQ(SoccerStatsEngine::GetSortedTeamsByGoalsAllowed(season).front()->Id, "b");
    const auto stars = SoccerStatsEngine::GetAllStarPlayers(season, false);
    ASSERT_EQ(stars.size(), 2u) << "the midfielder with 8 games is left out";
    EXPECT_EQ(stars[0].Item2, striker);
    EXPECT_EQ(stars[1].Item2, keeper);
    EXPECT_TRUE(SoccerStatsEngine::GetAllStarPlayers(season, true).empty());
}

TEST(SoccerSeasonRulesTest, AHistoryRowKeepsACopyOfTheTableTheAwardsAndTheLeaders) {
    SoccerSeason season;
    auto team = std::make_shared<SoccerTeam>("a", "a", "#000000");
    team->Id = "a";
    season.AddNewTeam(team);
    auto scorer = std::make_shared<SoccerPlayer>();
    scorer->Id = "nine";
    scorer->Name = "Nine";
    scorer->Position = SoccerPlayer::PositionType::Attack;
    scorer->SeasonGoals = 21;
    scorer->SeasonAssists = 4;
    team->ListPlayers.push_back(scorer);
    season.ListTeamsStats[0]->Wins = 7;
    season.RotyPlayerId = "nine";
    // No player has this id. The row must then keep an empty name for the award rather than fail.
    season.GoalYearPlayerId = "gone";

    // The last three numbers are the coach's own record; the final 1 is read back as CoachTies.
    SoccerSeasonHistory row(3, "a", true, "a", 7, 2, 1);
    row.SetSeasonStats(season);
    // The live table is changed after the row was filled. A row that shared the table's objects
    // would now show 0 wins; a copy still shows 7.
    season.ListTeamsStats[0]->Wins = 0;
    ASSERT_EQ(row.ListTeamStats.size(), 1u);
    EXPECT_EQ(row.ListTeamStats[0]->Wins, 7);
    EXPECT_EQ(row.CoachTies, 1);
    // Only the player's id is stored on the season, so the club beside it has to be found by
    // searching the rosters.
    EXPECT_EQ(row.RotyAndTeamId.Item2, "a");
    EXPECT_EQ(row.RotyName, "Nine");
    EXPECT_TRUE(row.GoalYearName.empty());
    EXPECT_EQ(row.GoalsChampionName, "Nine");
    EXPECT_EQ(row.MostGoals, 21);
    EXPECT_EQ(row.MostAssists, 4);
}

TEST(SoccerSeasonRulesTest, ACountrysRosterPathAndAStreaksRunLength) {
    // The name is turned to lower case and its space to an underscore to form the file name.
    EXPECT_EQ(SoccerDataContainer::CountryRostersPath("South Land"), "Data/Soccer/Rosters/players_south_land");
    // A name with dots and a slash could lead out of the rosters folder, so it yields no path; the
    // next check expects the same for bytes outside ASCII.
    EXPECT_FALSE(SoccerDataContainer::CountryRostersPath("../etc"));
    EXPECT_FALSE(SoccerDataContainer::CountryRostersPath("Nord\xC3\xA9"));
    // Only the number counts, whatever the letter: L4 gives 4 just as W2 gives 2. The slash in
    // W/12 is skipped, and a text without digits, even an empty one, gives 0.
    for (const auto& [streak, length] :
         std::vector<std::pair<std::string, int>>{{"L4", 4}, {"W2", 2}, {"-", 0}, {"W/12", 12}, {"", 0}})
        EXPECT_EQ(SoccerVornEngine::GetStreakLength(streak), length) << streak;
}

TEST_F(SoccerSeasonLeagueTest, AGeneratedLeaguePlaysItsFortyDaysAndTheSlotReadsBackEqual) {
    const auto season = NewLeague();
    ASSERT_TRUE(season);
    ASSERT_EQ(season->ListTeams.size(), 20u);
    const auto catalogue = keeper.GetSoccerTeamData();
    // Only the first country's cities are collected, so the loop below also shows that the
    // computer clubs all come from that one country.
    std::set<std::string> countryCities;
    for (const auto& city : catalogue->ListCountries.front().ListCities)
        countryCities.insert(city.name);
    std::set<std::string> names;
    // Index 0 is the user's club, so the checks on generated clubs start at 1.
    for (std::size_t index = 1; index < season->ListTeams.size(); ++index) {
        const auto& team = *season->ListTeams[index];
        EXPECT_TRUE(countryCities.count(team.City)) << team.City;
        EXPECT_NE(team.City, "Port Amberly");
        EXPECT_FALSE(team.Logo.empty());
        names.insert(team.Name);
    }
    // Names go into a set, so 19 entries for 19 computer clubs means that none is used twice.
    EXPECT_EQ(names.size(), 19u);
    EXPECT_FALSE(names.count("Rovers"));
    // Comparing the whole list shows that the user's club is welcomed exactly once and no computer
    // club is.
    EXPECT_EQ(inbox->welcomed, std::vector<std::string>{season->ListTeams.front()->Id});
    EXPECT_EQ(season->ListGamedaysIds.size(), 40u);

    keeper.SaveSeason(season, true);
    int games = 0;
    // Plays each day's games directly, without the other steps of a day. Twenty clubs make 10
    // games a day, so 40 days give 400.
    for (int day = 0; day < SoccerSeason::DAYS_IN_SEASON; ++day) {
        season->CurrentDay = day;
        for (const auto& score : season->GetCurrentGameDay()->listGameScores) {
            SoccerGame game(season->getTeamById(score->homeTeamId), season->getTeamById(score->visitorTeamId));
            while (!game.IsFinished())
                game.PlayNextAction();
            EXPECT_EQ(game.ActionsPlayed, 100);
            ++games;
        }
    }
    EXPECT_EQ(games, 400);

    // The day is set back from 39 to 5 and one more game is left at 30 of its 100 actions, so the
    // slot has a season and an unfinished game to restore.
    season->CurrentDay = 5;
    auto game = std::make_shared<SoccerGame>(season->ListTeams[0], season->ListTeams[1]);
    for (int action = 0; action < 30; ++action)
        game->PlayNextAction();
    // The snapshot is filed under number 1, the number asked for when it is read back.
    keeper.SaveSeasonStatsHistory(*season, 1, season->ListTeams.front()->Id);
    keeper.SaveSeason(season, true);
    keeper.SaveCurrentGame(game);
    // Saves run on the worker pool, so they must be finished before the slot is read; otherwise
    // the reload could find old or incomplete data.
    saver->WaitForPendingSaves();

    // The keeper drops what it holds in memory, so the season, snapshot and game fetched next come
    // from the slot and not from the objects above.
    keeper.RestartGame();
    const auto loaded = keeper.GetSeason();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurrentDay, 5);
    EXPECT_EQ(loaded->ListGamedaysIds, season->ListGamedaysIds);
    ASSERT_EQ(loaded->ListTeams.size(), 20u);
    for (std::size_t index = 0; index < loaded->ListTeams.size(); ++index) {
        EXPECT_EQ(loaded->ListTeams[index]->Id, season->ListTeams[index]->Id);
        EXPECT_EQ(loaded->ListTeams[index]->ListPlayers.size(), season->ListTeams[index]->ListPlayers.size());
    }
    const auto day = loaded->GetGameDay(7);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->listGameScores.size(), 10u);
    const auto snapshot = keeper.GetSeasonStatsHistory(1);
    ASSERT_TRUE(snapshot);
    const auto& someone = *season->ListTeams[3]->ListPlayers.front();
    // The assertion comes first because at() would throw for a player the snapshot does not hold.
    ASSERT_TRUE(snapshot->MapPlayerIdAndHistory.count(someone.Id));
    EXPECT_EQ(snapshot->MapPlayerIdAndHistory.at(someone.Id).SeasonGames, someone.SeasonGames);
    const auto inProgress = keeper.GetCurrentGame();
    ASSERT_TRUE(inProgress);
    EXPECT_EQ(inProgress->ActionsPlayed, 30);
    EXPECT_EQ(inProgress->HomeScore, game->HomeScore);
    EXPECT_EQ(inProgress->HomeTeam->Id, season->ListTeams[0]->Id);
}

TEST_F(SoccerSeasonLeagueTest, GodModeLiftsTheUsersMoneyTo300) {
    // The club starts with 260, below the mark, and god mode raises it to 300 rather than adding a
    // sum.
    EXPECT_EQ(NewLeague(260, true)->ListTeams.front()->TeamMoney(), 300);
}

TEST_F(SoccerSeasonLeagueTest, TheStadiumStepSettlesTheDaysHomeGamesAndGivesTheAwardsOnTheLastLeagueDay) {
    const auto season = NewLeague();
    hub.SavePlayer(std::make_shared<PlayerProfile>(season->ListTeams.front()->Id));
    auto stadiums = std::make_shared<SoccerStadiumsRecorder>();
    // Only the stadium engine is set in this bundle. It is attached for the whole process, and the
    // fixture's destructor brings back the earlier engines.
    ControllerEngines attached;
    attached.stadium = stadiums;
    ControllerEngines::Attach(attached);

    // The recorder's list is still null here, so the step has to end before it settles or saves
    // anything.
    SoccerVornEngine::ManageSoccerStadium(*season, nullptr);
    EXPECT_EQ(stadiums->saves, 0) << "without a stadium the step stops";

    stadiums->list = std::make_shared<IStadiumEngine::StadiumList>();
    // Each club gets a stadium, so a home game can find one whichever club hosts it.
    for (const auto& team : season->ListTeams)
        stadiums->list->push_back(std::make_shared<Stadium>(team->Id, team->Name));
    const auto today = season->GetCurrentGameDay();
    // The streak text is cut down to its length, so a run of four defeats reaches the stadium as a
    // plain 4. The first entry recorded belongs to the first game in the day's list.
    season->GetTeamStatsById<SoccerTeamStats>(today->listGameScores.front()->homeTeamId)->Streak = "L4";
    SoccerVornEngine::ManageSoccerStadium(*season, nullptr);
    ASSERT_EQ(stadiums->streaks.size(), 10u);
    EXPECT_EQ(stadiums->streaks.front(), 4);
    // The list is saved once for the whole day, not once for each of its ten games.
    EXPECT_EQ(stadiums->saves, 1);
    EXPECT_EQ(stadiums->awards, 0);

    // Days count from 0, so the last one is DAYS_IN_SEASON - 1. The awards are given here and were
    // not given on the earlier day.
    season->CurrentDay = SoccerSeason::DAYS_IN_SEASON - 1;
    SoccerVornEngine::ManageSoccerStadium(*season, nullptr);
    EXPECT_EQ(stadiums->awards, 1);
}

TEST_F(SoccerSeasonLeagueTest, TheInternationalPickGivesEveryOtherClubAProspectAndEndsThePickDay) {
    const auto season = NewLeague();
    season->IsPreseason = true;
    // Preseason alone is not enough: the pick belongs to day 0, so day 1 is refused first.
    season->CurrentDay = 1;
    EXPECT_FALSE(season->IsInternationalPickDay());
    season->CurrentDay = 0;
    ASSERT_TRUE(season->IsInternationalPickDay());
    // Generated players may come from abroad already, so the prospect is the club's new player.
    std::vector<std::set<std::string>> rosters;
    // The rosters are noted by club in the order of ListTeams, because the checks below match them
    // by index.
    for (const auto& team : season->ListTeams) {
        rosters.emplace_back();
        for (const auto& player : team->ListPlayers)
            rosters.back().insert(player->Id);
    }
    ScoutingMetadata scouting;
    Continent continent;
    continent.Id = 4;
    // One name and one city leave nothing to chance, so whatever is drawn, the prospect's name and
    // origin are known.
    continent.ListNames = {"Quarrington"};
    continent.ListCities = {"Lowmere"};
    scouting.ListContinents = {continent};

    season->OnInternationalPickDone(*season->ListTeams.front(), nullptr, scouting);
    // CurrentDay is still 0, so it is the completed pick itself that ends the pick day.
    EXPECT_FALSE(season->IsInternationalPickDay());
    // The club passed in is the user's, and it gets no prospect from this call.
    EXPECT_EQ(season->ListTeams.front()->ListPlayers.size(), rosters.front().size());
    for (std::size_t index = 1; index < season->ListTeams.size(); ++index) {
        const auto& players = season->ListTeams[index]->ListPlayers;
        ASSERT_EQ(players.size(), rosters[index].size() + 1);
        // The prospect is the one player whose id was not on the club's roster before, so his
        // position in the list does not matter.
        const auto prospect = std::find_if(players.begin(), players.end(), [&](const auto& player) {
            return !rosters[index].count(player->Id);
        });
        ASSERT_NE(prospect, players.end());
        EXPECT_EQ((*prospect)->ContinentId, 4);
        EXPECT_EQ((*prospect)->Name, "Quarrington");
        EXPECT_EQ((*prospect)->OriginCity, "Lowmere");
    }
}

TEST_F(SoccerSeasonLeagueTest, ALogoIsBoughtOnceForItsTrainingPointsAndRostersAreReadAnew) {
    const auto season = NewLeague();
    auto profile = std::make_shared<PlayerProfile>(season->ListTeams.front()->Id);
    hub.SavePlayer(profile);
    SoccerTeam& team = *season->ListTeams.front();
    TeamName logo;
    logo.name = "Comets";
    logo.LogoPrice = 10;
    // One point short of the price of 10, so the purchase must change neither the profile nor the
    // points.
    team.SetTrainingPoints(9);
    // The purchase returns a handle to its result; get() waits for it, so the checks do not run
    // ahead of the work.
    SoccerVornEngine::UnlockLogo(season, *profile, team, logo).get();
    EXPECT_FALSE(profile->HasUnlockedLogo(logo));
    EXPECT_EQ(team.TrainingPoints(), 9);
    // Paying 10 out of 25 leaves 15. The purchase repeated after that finds the logo already
    // unlocked and must not charge again.
    team.SetTrainingPoints(25);
    SoccerVornEngine::UnlockLogo(season, *profile, team, logo).get();
    EXPECT_TRUE(profile->HasUnlockedLogo(logo));
    EXPECT_EQ(team.TrainingPoints(), 15);
    SoccerVornEngine::UnlockLogo(season, *profile, team, logo).get();
    EXPECT_EQ(team.TrainingPoints(), 15);

    // Both rosters are read before one is changed. If the calls shared their player objects, the
    // new name would show up in the second roster too.
    auto first = keeper.GetExistingPlayersFromCountry("South Land");
    const auto second = keeper.GetExistingPlayersFromCountry("South Land");
    ASSERT_TRUE(first.count("Free Agents"));
    first["Free Agents"].front()->Name = "Changed";
    EXPECT_NE(second.at("Free Agents").front()->Name, "Changed");
    const auto northVale = keeper.GetExistingPlayersFromCountry("North Vale");
    ASSERT_TRUE(northVale.count("Frostholm"));
    EXPECT_EQ(northVale.at("Frostholm").size(), 6u);
    EXPECT_EQ(northVale.at("Free Agents").size(), 4u);
    // An unknown country gives an empty map and not an error.
    EXPECT_TRUE(keeper.GetExistingPlayersFromCountry("Nowhere Land").empty());
}

TEST_F(SoccerSeasonLeagueTest, ThePlayerSearchFiltersByLevelAndNameAmongClubsOrFreeAgents) {
    const auto season = NewLeague();
    std::size_t leaguePlayers = 0;
    for (const auto& team : season->ListTeams)
        leaguePlayers += team->ListPlayers.size();
    // In the calls below, -1 asks for any level and no name means any name. The flag chooses the
    // free agents instead of the clubs' players, and null means no further filters.
    const auto& pool = season->GetFreeAgentsTeam()->ListPlayers;
    EXPECT_EQ(SoccerStatsEngine::GetFilteredListPlayers(*season, -1, std::nullopt, false, nullptr).size(),
              leaguePlayers);
    EXPECT_EQ(SoccerStatsEngine::GetFilteredListPlayers(*season, -1, std::nullopt, true, nullptr), pool);

    auto& someone = *season->ListTeams[2]->ListPlayers[1];
    someone.Name = "Odalys Quenby";
    someone.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // The search text must already be in lower case: the player's name is lowered for the
    // comparison but the text is not, so "quenby" finds him and "Quenby" finds nobody.
    const auto found = SoccerStatsEngine::GetFilteredListPlayers(*season, -1, "quenby", false, nullptr);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->Id, someone.Id);
    EXPECT_TRUE(SoccerStatsEngine::GetFilteredListPlayers(*season, -1, "Quenby", false, nullptr).empty());
    for (const auto& player : SoccerStatsEngine::GetFilteredListPlayers(
             *season, SportsPlayer::PLAYER_LEVEL_ALL_STAR, std::nullopt, false, nullptr))
        EXPECT_EQ(player->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);

    // Each filter takes the list the one before it returned, so the order counts: goalkeepers are
    // picked first and then cut to three. The other way round, only the first three players would
    // be looked at. The min keeps the cut within a shorter list.
    const std::vector<SoccerStatsEngine::Predicate> predicates = {
        [](const SoccerStatsEngine::PlayerList& players) {
            SoccerStatsEngine::PlayerList keepers;
            for (const auto& player : players)
                if (player->IsGoalie()) keepers.push_back(player);
            return keepers;
        },
        [](const SoccerStatsEngine::PlayerList& players) {
            return SoccerStatsEngine::PlayerList(players.begin(), players.begin() + std::min<std::size_t>(3, players.size()));
        }};
    const auto keepers = SoccerStatsEngine::GetFilteredListPlayers(*season, -1, std::nullopt, false, &predicates);
    ASSERT_EQ(keepers.size(), 3u);
    for (const auto& keeper : keepers)
        EXPECT_TRUE(keeper->IsGoalie());
}

TEST_F(SoccerSeasonLeagueTest, TheSeasonChangeRefusesACoachFromOutsideTheLeague) {
    const auto sport = *SportRegistry::Instance().Find(GameType::Soccer);
    ASSERT_TRUE(sport.controller);
    const auto season = NewLeague();
    hub.SavePlayer(std::make_shared<PlayerProfile>(season->ListTeams.front()->Id));
    // Noted before the call, to show that a refused season change does not count a season.
    const int seasonsBefore = hub.GetPlayer()->SeasonsCount;
    // This club was never added to the season, which is what must make the call fail.
    SoccerTeam stranger("Lowmere", "Strays", "#333333");
    const CollectableRings rings{};
    // The refusal has to come before any change is made, so the season is still outside its
    // offseason and the profile's count is as before.
    EXPECT_THROW(sport.controller->StartNextSeason(season, stranger, rings), std::logic_error);
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, seasonsBefore);
}

} // namespace
} // namespace xb
