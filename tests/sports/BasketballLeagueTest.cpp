// A new basketball league made through the shared new-league path: its
// conferences, rosters and calendar, the day's games and the street games
// played on it, the slot's saves read back equal, the game-day cache, the
// farm team's chances and the draft.

#include "franchise/CollectableRings.h"
#include "model/City.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballDraftClass.h"
#include "sports/basketball/BasketballDraftEngine.h"
#include "sports/basketball/BasketballGenerator.h"
#include "sports/basketball/BasketballLegendGrant.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSportController.h"
#include "sports/basketball/BlacktopTeams.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"
#include "support/FixedTextEngines.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Runs the basketball league end to end against a real save slot in a temporary folder. The
// fixture swaps its own saver, text engines and do-nothing inbox into the process-wide containers
// and puts the old ones back afterwards, so tests do not see each other's state. Nearly all
// fixture tests get their season from NewLeague, which uses the sport registry as any caller
// would, and then play games, save and reload, draft players or grant a legend. Where a whole
// season or game must be unchanged, its encoded bytes are compared. The farm team test needs none
// of this and stands alone.
class QuietInbox : public BaseballPostmanEngine {
public:
    // The base is given two null pointers; the overrides below have empty bodies and never reach
    // it.
    QuietInbox() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendTutorialMessage(const SportsTeam&, const std::vector<std::string>&) override {}
};

// The hub and the keeper are singletons that outlive a test, so whatever the constructor changes
// in them the destructor has to undo.
class BasketballLeagueTest : public ::testing::Test {
protected:
    // The hub's current saver is remembered in the initializer list, before the body replaces it.
    BasketballLeagueTest()
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(2))),
          previousSaver(hub.DataSaver) {
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        hub.DataSaver = saver;
        Resources::SetRoot(test::AssetsDir());
        // A fixed seed makes the draws from RandomExtension repeatable, so rosters and games do
        // not differ from run to run because of them.
        RandomExtension::Seed(4102);
        hub.Type = GameType::Basketball;
        engines->postman = std::make_shared<QuietInbox>();
        hub.TextEngineFactory = engines;
        // Drops what the keeper still holds from an earlier test, so that a season is not answered
        // from memory.
        keeper.RestartGame();
    }
    ~BasketballLeagueTest() override {
        // Saves are written by worker threads, so the queue is emptied first, while the temporary
        // folder still exists. Only then is the shared state taken apart, with the earlier saver
        // and text engines put back last.
        saver->WaitForPendingSaves();
        keeper.RestartGame();
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        hub.TextEngineFactory = previousEngines;
        hub.DataSaver = previousSaver;
    }

    // Makes a league with the user's team in the given conference. The result is null if the
    // registry's season is not a basketball one, which is why callers check it before use.
    std::shared_ptr<BasketballSeason> NewLeague(int conference, bool randomRosters = false, bool women = false) {
        auto user = std::make_shared<BasketballTeam>("Chicago", "Fogcutters", "#1F4E5F");
        user->Conference = conference;
        auto config = std::make_shared<BasketballSeasonConfig>();
        config->IsUsingRandomRosters = randomRosters;
        config->IsWomenLeague = women;
        const auto sport = SportRegistry::Instance().Find(GameType::Basketball);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(sport && sport->createLeague);
        return std::dynamic_pointer_cast<BasketballSeason>(sport->createLeague({user, config}));
    }

    DataContainer& hub = DataContainer::Instance();
    BasketballDataContainer& keeper = *BasketballDataContainer::Instance();
    // Declared before the saver because members are built in this order and the saver's
    // constructor needs the path. They are destroyed in reverse, so this fixture lets go of the
    // saver before the folder.
    test::TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previousSaver;
    std::shared_ptr<test::FixedTextEngines> engines = std::make_shared<test::FixedTextEngines>();
    // Set by its default initializer, which runs before the constructor body puts the fixed
    // engines into the hub.
    std::shared_ptr<ITextEngineFactory> previousEngines = hub.TextEngineFactory;
};

TEST_F(BasketballLeagueTest, ANewLeagueHasTwoConferencesOf15AndAFullCalendar) {
    const auto season = NewLeague(1);
    ASSERT_TRUE(season);
    ASSERT_EQ(season->ListTeams.size(), 30U);
    std::map<int, int> perConference;
    std::set<std::string> cities;
    for (const auto& team : season->ListTeams) {
        ++perConference[team->Conference];
        // insert reports false for a value already in the set, so two teams in one city fail here
        // with the city's name.
        EXPECT_TRUE(cities.insert(team->City).second) << team->City;
        EXPECT_GE(team->ListPlayers.size(), 12U);
    }
    EXPECT_EQ(perConference, (std::map<int, int>{{0, 15}, {1, 15}}));
    EXPECT_EQ(season->ListTeamsStats.size(), 30U);
    EXPECT_TRUE(season->GetFreeAgentsTeam());

    ASSERT_EQ(season->ListGamedaysIds.size(), 82U);
    // Steps of 9 sample ten days, 0, 9, 18 up to 81, and so include both the first and the last
    // day.
    for (int day = 0; day < 82; day += 9) {
        const auto gameDay = season->GetGameDay(day);
        ASSERT_TRUE(gameDay);
        std::set<std::string> playing;
        for (const auto& score : gameDay->GetListGameScores()) {
            playing.insert(score->homeTeamId);
            playing.insert(score->visitorTeamId);
        }
        EXPECT_EQ(gameDay->GetListGameScores().size(), 15U);
        // Fifteen games have thirty places; thirty different ids in them mean that each team plays
        // exactly once that day.
        EXPECT_EQ(playing.size(), 30U);
    }
    for (const auto& player : season->GetAllListPlayers<BasketballPlayer>())
        EXPECT_EQ(player->Gender, SportsPlayer::GENDER_MALE);
}

TEST_F(BasketballLeagueTest, TheUsersConferenceTakesOneComputerTeamFewer) {
    TeamData catalogue = JsonConverter::FromResFile<TeamData>(BasketballGenerator::TEAMS_RESOURCE_PATH);
    for (const int conference : {0, 1}) {
        BasketballTeam user("Seattle", "Fogcutters", "#1F4E5F");
        user.Conference = conference;
        auto cities = BasketballGenerator::GetShuffledListCities(catalogue.listCities, user, {});
        ASSERT_GE(cities.size(), 29U);
        // Thirty teams less the user's own leave 29. Cutting the shuffled list here checks that
        // the front of it already has the right balance, not just the catalogue as a whole.
        cities.resize(29);
        int west = 0;
        for (const auto& city : cities) {
            EXPECT_NE(city.name, "Seattle");
            west += city.conference == 0 ? 1 : 0;
        }
        // Conference 0 has fifteen places. If the user takes one, 14 of the 29 cities belong to
        // it; if the user is in conference 1, all 15 do.
        EXPECT_EQ(west, conference == 0 ? 14 : 15);
    }
}

TEST_F(BasketballLeagueTest, RandomRostersGiveTwelvePlayersAndAWomensLeagueKeepsItsGenders) {
    const auto season = NewLeague(0, true, true);
    ASSERT_TRUE(season);
    for (const auto& team : season->ListTeams) EXPECT_EQ(team->ListPlayers.size(), 12U);
    for (const auto& player : season->GetFreeAgentsTeam()->ListPlayers) EXPECT_FALSE(player->IsLegendary());
    // This request carries a plain SeasonConfig where NewLeague passes a BasketballSeasonConfig,
    // and it has to be refused with an exception.
    EXPECT_THROW(SportRegistry::Instance().Find(GameType::Basketball)->createLeague(
                     {std::make_shared<BasketballTeam>(), std::make_shared<SeasonConfig>()}),
                 std::invalid_argument);
}

TEST_F(BasketballLeagueTest, ADaysGamesAndEveryStreetGameArePlayedHeadless) {
    const auto season = NewLeague(0);
    ASSERT_TRUE(season);
    const auto today = season->GetCurrentGameDay();
    ASSERT_TRUE(today);
    for (const auto& score : today->GetListGameScores()) {
        BasketballGame game(season->getTeamById(score->homeTeamId), season->getTeamById(score->visitorTeamId), false,
                            false);
        // No screen drives the game: each call plays one action, and the loop depends on the game
        // setting IsFinished by itself.
        while (!game.IsFinished)
            game.playNextAction(keeper.getOnFieldPersonaEngine());
        // The game does not fill in the calendar here, so the result is copied into the day's
        // score by hand.
        score->finalHomeTeamScore = game.HomeTeamScore;
        score->finalVisitorTeamScore = game.VisitorTeamScore;
        EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
        EXPECT_GT(game.loserScore(), 50);
    }

    const auto& coach = season->ListTeams.front();
    // Taken after the day's results are written and before the first street game, so any
    // difference at the end comes from the street games.
    const auto before = RecordCodec::Encode(season);
    const auto templates = BlacktopTeams::Load();
    std::set<BlacktopTeam::TeamType> played;
    for (const auto& blacktop : templates.ListTeams) {
        const auto opponent = BlacktopTeams::CreateBlacktopTeam(*season, *coach, blacktop);
        ASSERT_TRUE(opponent) << blacktop.Name;
        ASSERT_EQ(opponent->ListPlayers.size(), 5U);
        for (const auto& player : opponent->ListPlayers) {
            // A BENCH opponent is exempt because it may be made of the coach's own players; the
            // other types must not share a player with him.
            if (blacktop.Type != BlacktopTeam::TeamType::BENCH) {
                EXPECT_FALSE(coach->getPlayerById(player->Id));
            }
        }
        if (blacktop.Type == BlacktopTeam::TeamType::LEGENDS) {
            // A legends team is ordered by position, with slot 0 holding position 0 and so on up
            // to 4.
            for (std::size_t slot = 0; slot < 5; ++slot)
                EXPECT_EQ(opponent->ListPlayers[slot]->Position, static_cast<int>(slot));
        }
        BasketballGame game(coach, opponent, true, false);
        while (!game.IsFinished)
            game.playNextAction(nullptr);
        EXPECT_GE(game.winnerScore(), BasketballGame::BLACKTOP_PTS);
        played.insert(blacktop.Type);
    }
    // The set counts distinct types, so the templates must cover four of them, however many teams
    // there are of each.
    EXPECT_EQ(played.size(), 4U);
    // The league is as it was: street games count in their own lines only.
    EXPECT_EQ(RecordCodec::Encode(season), before);

    BlacktopTeam shortBench;
    // Works on a copy so that cutting the list to nine leaves the coach's roster whole. With so
    // few players no opponent is made, and the result is null.
    auto thin = std::make_shared<BasketballTeam>(*coach);
    thin->ListPlayers.resize(9);
    EXPECT_FALSE(BlacktopTeams::CreateBlacktopTeam(*season, *thin, shortBench));
}

TEST_F(BasketballLeagueTest, TheSlotReadsBackTheSeasonItsDaysAndTheGameInProgress) {
    const auto season = NewLeague(1);
    ASSERT_TRUE(season);
    BasketballGame game(season->ListTeams[0], season->ListTeams[1], false, false);
    // 120 actions bring the game to a state worth saving, with players on the floor and play under
    // way.
    for (int action = 0; action < 120; ++action)
        game.playNextAction(nullptr);
    const auto live = std::make_shared<BasketballGame>(game);
    keeper.SaveSeason(season, true);
    keeper.SaveCurrentGame(live);
    const auto seasonBytes = RecordCodec::Encode(season);
    const auto gameBytes = RecordCodec::Encode(live);
    // The saves are queued, so the test waits for them before dropping the keeper's copies; a read
    // that came earlier could miss the files.
    saver->WaitForPendingSaves();

    keeper.RestartGame();
    const auto loaded = keeper.GetSeason();
    ASSERT_TRUE(loaded);
    // A different object proves that the season was read from the slot and not handed back from
    // memory. The byte comparison below then proves that its content is the same.
    EXPECT_NE(loaded, season);
    EXPECT_EQ(RecordCodec::Encode(loaded), seasonBytes);
    const auto loadedGame = keeper.GetCurrentGame();
    ASSERT_TRUE(loadedGame);
    EXPECT_EQ(RecordCodec::Encode(loadedGame), gameBytes);
    // The floor is the roster's players, not copies of them.
    const auto& roster = loadedGame->HomeTeam->ListPlayers;
    // Compares pointers, not ids. If the floor held copies, what happens to a player in the rest
    // of the game would not reach the roster.
    for (const auto& player : loadedGame->HomePlayersOnFloor)
        EXPECT_NE(std::find(roster.begin(), roster.end(), player), roster.end());
    loadedGame->playNextAction(nullptr);

    for (int day = 0; day < 3; ++day) {
        const auto original = season->GetGameDay(day);
        const auto stored = loaded->GetGameDay(day);
        ASSERT_TRUE(stored);
        EXPECT_EQ(RecordCodec::Encode(stored), RecordCodec::Encode(original));
    }

    // A finished game is deleted behind the stores still queued.
    keeper.SaveCurrentGame(live);
    // Saving a null game removes the stored one. It is queued right after a store of the same
    // game, so the deletion has to take effect last.
    keeper.SaveCurrentGame(nullptr);
    saver->WaitForPendingSaves();
    keeper.RestartGame();
    EXPECT_FALSE(keeper.GetCurrentGame());
}

TEST_F(BasketballLeagueTest, AReadWithEightDaysCachedStoresThemAndEmptiesTheCache) {
    const auto season = NewLeague(0);
    ASSERT_TRUE(season);
    // A new league keeps all of its days in memory, far above the limit of eight, so the very next
    // read empties the cache and leaves just the day it asked for.
    EXPECT_EQ(season->CachedGameDaysCount(), 82U);
    const auto day0 = season->GetGameDay(0);
    // Changed after day 0 was read back, so at this point the 99 exists only in the cached object.
    day0->GetListGameScores().front()->finalHomeTeamScore = 99;
    EXPECT_EQ(season->CachedGameDaysCount(), 1U);
    // Days 1 to 7 join day 0 to make eight, which is still allowed. Reading day 8 finds eight
    // cached, stores and drops them, and leaves one.
    for (int day = 1; day < 8; ++day) season->GetGameDay(day);
    EXPECT_EQ(season->CachedGameDaysCount(), 8U);
    season->GetGameDay(8);
    EXPECT_EQ(season->CachedGameDaysCount(), 1U);
    // The changed day went to the slot before the cache let it go.
    EXPECT_EQ(season->GetGameDay(0)->GetListGameScores().front()->finalHomeTeamScore, 99);
    // Days are counted from 0, so 81 is the last one and 82 gives null, not an exception.
    EXPECT_FALSE(season->GetGameDay(82));

    // An id that could not make a storage key is refused before it is kept.
    auto forged = std::make_shared<BasketballGameDay>();
    forged->id = "../PREFS_SEASON";
    EXPECT_THROW(season->AddNewGameDay(forged), std::invalid_argument);
    // The count is unchanged, so the refused day left no id behind in the calendar.
    EXPECT_EQ(season->ListGamedaysIds.size(), 82U);
}

TEST_F(BasketballLeagueTest, SeasonScoresCountWinsAndPlayoffRounds) {
    const auto season = NewLeague(0);
    ASSERT_TRUE(season);
    const auto champion = season->ListTeams[0]->Id;
    const auto other = season->ListTeams[1]->Id;
    season->GetTeamStatsById(champion)->Wins = 50;
    season->GetTeamStatsById(other)->Wins = 30;
    season->ListPlayoffsTeamIds = {champion};
    season->ListPlayoffsFinaleTeamIds = {champion};
    season->PlayoffsChampionTeamId = champion;
    // A win is worth 10, as the other team shows with 30 wins and 300 points. The champion has 500
    // from 50 wins, and the remaining 225 come from qualifying, reaching the final and winning it.
    EXPECT_EQ(season->GetSeasonScore(champion), 725);
    EXPECT_EQ(season->GetSeasonScore(other), 300);
    EXPECT_EQ(season->GetSortedListTeamStats().front()->TeamId, champion);
}

TEST_F(BasketballLeagueTest, ADraftClassOf75IsPickedFromByNeed) {
    const auto season = NewLeague(0);
    ASSERT_TRUE(season);
    BasketballDraftClass draftClass;
    const auto prospects = draftClass.GeneratePlayers();
    ASSERT_EQ(prospects.size(), 75U);
    ASSERT_EQ(draftClass.ListPlayers.size(), 75U);
    // The returned list and the class share the same player objects, so a change made through one
    // is seen through the other.
    EXPECT_EQ(prospects.front(), draftClass.ListPlayers.front());
    for (const auto& prospect : draftClass.ListPlayers) EXPECT_EQ(prospect->PlayerLevel, 0);

    // A team without a center takes the first center listed.
    auto team = std::make_shared<BasketballTeam>(*season->ListTeams[3]);
    // The team is a copy, so removing its centers leaves the league's own roster as it was.
    std::erase_if(team->ListPlayers, [](const auto& p) { return p->Position == BasketballPlayer::POSITION_CENTER; });
    const auto pick = BasketballDraftEngine().ChoosePlayerToDraft(draftClass, nullptr, *team);
    ASSERT_TRUE(pick);
    // Finds the first center in the order of the class and compares only that one; the break keeps
    // later centers out of it.
    for (const auto& prospect : draftClass.ListPlayers)
        if (prospect->Position == BasketballPlayer::POSITION_CENTER) {
            EXPECT_EQ(pick, prospect);
            break;
        }
    // An empty class gives a null pick, which callers have to expect.
    EXPECT_FALSE(BasketballDraftEngine().ChoosePlayerToDraft(BasketballDraftClass(), nullptr, *team));
}

TEST_F(BasketballLeagueTest, ALegendJoinsATeamOnceAndThePackagedRostersAreReadAfresh) {
    const auto season = NewLeague(0);
    ASSERT_TRUE(season);
    // The grant below is passed only a team, a flag and an id, so the keeper is given the season
    // beforehand.
    keeper.LoadGameSave(season);
    auto& team = *season->ListTeams.front();
    const auto legend = BasketballLegendGrant::AddLegendaryPlayerToTeam(team, true, "legend_delacroix");
    ASSERT_TRUE(legend);
    EXPECT_EQ(team.ListPlayers.back(), legend);
    EXPECT_EQ(legend->Gender, SportsPlayer::GENDER_MALE);
    ASSERT_TRUE(legend->CurrentContract);
    const auto& fresh = keeper.getExistingPlayers().at(BasketballDataContainer::FREE_AGENTS_ENTRY);
    // The granted legend must be a different object from the packaged one; otherwise changes to
    // him in this league would show up in the packaged rosters.
    for (const auto& packaged : fresh) EXPECT_NE(packaged, legend);
    // The team holds him now: he is not given twice.
    EXPECT_FALSE(BasketballLegendGrant::AddLegendaryPlayerToTeam(team, true, "legend_delacroix"));
}

TEST_F(BasketballLeagueTest, TheControllerWiresTheKeeperAndRefusesACoachOfNoTeamOfTheLeague) {
    const auto sport = SportRegistry::Instance().Find(GameType::Basketball);
    ASSERT_TRUE(sport && sport->controller);
    EXPECT_EQ(sport->dataContainer, BasketballDataContainer::Instance());
    VornEngine controller;
    controller.DataSaver = saver;
    sport->controller->Init(controller);
    // Init has to pass the engine's own saver on to the keeper, so the very same object is
    // expected.
    EXPECT_EQ(keeper.DataSaver, saver);
    EXPECT_TRUE(keeper.getOnFieldPersonaEngine());
    EXPECT_TRUE(keeper.GetGameStrategies()->GetStrategyById(7, true));

    const auto season = NewLeague(0);
    ASSERT_TRUE(season);
    sport->controller->LoadGameSave(season);
    EXPECT_EQ(keeper.GetSeason(), season);
    EXPECT_EQ(sport->controller->SnapshotDay(*season).size(), 2U);
    EXPECT_THROW(sport->controller->RunDayEnd(*season, nullptr), std::logic_error);
    BasketballTeam stranger("Nowhere", "Strays", "#000000");
    // The stranger is not among the season's teams. EXPECT_THROW also accepts types derived from
    // std::logic_error, such as std::invalid_argument.
    EXPECT_THROW(sport->controller->StartNextSeason(season, stranger, CollectableRings()), std::logic_error);
    // The keeper outlives this test and would otherwise go on holding a saver whose folder belongs
    // to the fixture.
    keeper.DataSaver.reset();
}

TEST(BasketballMinorTeamTest, EachFarmPlayerAddsASixteenthToTheWinChance) {
    BasketballMinorTeam farm;
    EXPECT_FLOAT_EQ(farm.GetWinChance(true), 0.55f);
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 0.4f);
    BasketballTeam club("Chicago", "Fogcutters", "#1F4E5F");
    for (int i = 0; i < 6; ++i) club.ListPlayers.push_back(test::RatedBasketballPlayerAt(i % 5, 70, "p" + std::to_string(i)));
    // Each move takes the player off the club's list, so back() is a new one every time: p5, p4,
    // p3 and p2 go, while p0 and p1 stay.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(farm.AddPlayerToMinorTeam(club, club.ListPlayers.back()));
    // Four players add 4 / 16 = 0.25 to either base chance: 0.55 becomes 0.8 and 0.4 becomes 0.65.
    EXPECT_FLOAT_EQ(farm.GetWinChance(true), 0.8f);
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 0.65f);
    EXPECT_EQ(club.ListPlayers.size(), 2U);
    // A move is refused when the player is not on the side he should leave: here he is already on
    // the farm, and in the next line he is still with the club.
    EXPECT_FALSE(farm.AddPlayerToMinorTeam(club, farm.ListPlayers.front()));
    EXPECT_FALSE(farm.RecallPlayerFromMinorTeam(club, club.ListPlayers.front()));
    EXPECT_TRUE(farm.RecallPlayerFromMinorTeam(club, farm.ListPlayers.front()));
    EXPECT_EQ(farm.ListPlayers.size(), 3U);
}

} // namespace
} // namespace xb
