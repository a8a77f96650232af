// A new football league: its generation from football's catalogue, its
// calendar and lookups, its first day played into box scores, and the slot
// saved and read back.

#include "model/GlobalPlayerProfile.h"
#include "model/PlayerProfile.h"
#include "sports/FootballLeagueFixture.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGameDriver.h"
#include "sports/football/FootballGenerator.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballPlayerJson.h"
#include "sports/football/FootballSilentPersonaEngine.h"
#include "sports/football/FootballVornEngine.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

// Both data containers are singletons that outlive a test, so each test hangs its own saver on
// them and takes it off again. The fixed seed makes the generated league repeatable.
class FootballLeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UsePackagedFootballData();
        saver->Init();
        // The game id is chosen before either container receives the saver, so whatever a test
        // stores goes under a fresh slot.
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        DataContainer::Instance().DataSaver = saver;
        FootballDataContainer::Instance()->DataSaver = saver;
        // Seeding comes last, so a test body starts from the same random state whatever the set-up
        // drew before it.
        RandomExtension::Seed(3);
    }
    void TearDown() override {
        // Writes still queued are finished first, while the temporary folder exists. Only then are
        // the football container's state and the two references to the saver dropped.
        saver->WaitForPendingSaves();
        FootballDataContainer::Instance()->RestartGame();
        FootballDataContainer::Instance()->DataSaver.reset();
        DataContainer::Instance().DataSaver.reset();
    }

    // Builds a league around a user team in the given conference. The city can be chosen so that a
    // test can see how the user's own city is kept from appearing twice.
    std::shared_ptr<FootballSeason> NewLeague(int conference, const std::string& city = "Gullhaven") {
        auto team = std::make_shared<FootballTeam>(city, "Comets", "#224466");
        team->Conference = conference;
        return FootballGenerator::CreateNewSeason(team, std::make_shared<FootballSeasonConfig>(),
                                                  FootballGenerator::PackagedSources());
    }

    // Declared before the saver because the saver's initialiser reads temp.Path(). Members are
    // destroyed in reverse order, so the fixture also lets go of the saver before the folder.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
};

TEST_F(FootballLeagueTest, TheShippedCatalogueAndRostersMakeAFullLeague) {
    const auto sources = FootballGenerator::PackagedSources();
    std::map<int, int> citiesByConference;
    for (const auto& city : sources.teamData->listCities)
        ++citiesByConference[city.conference];
    // One city more than the quota is asked for because the user's own city is left out of the
    // draw; the conference can then still supply its full quota.
    EXPECT_GE(citiesByConference[0], FootballGenerator::TEAMS_PER_CONFERENCE + 1);
    EXPECT_GE(citiesByConference[1], FootballGenerator::TEAMS_PER_CONFERENCE + 1);
    EXPECT_FALSE(sources.teamData->ListAlternateCities.empty());
    EXPECT_GE(sources.teamData->getListTeamNames().size(), 32u);

    const auto& rosters = *sources.existingPlayers;
    // This one is an ASSERT because the at() below would throw on a missing key.
    ASSERT_TRUE(rosters.contains("Free Agents"));
    EXPECT_GE(rosters.at("Free Agents").size(), 10u);
    std::set<std::string> cities;
    for (const auto& city : sources.teamData->listCities)
        cities.insert(city.name);
    // Rosters are keyed by city name, so a key that matches no catalogue city fails here and is
    // printed. Validating player by player lets a failure name both the city and the man.
    for (const auto& [city, players] : rosters) {
        EXPECT_TRUE(city == "Free Agents" || cities.contains(city)) << city;
        for (const auto& player : players)
            EXPECT_NO_THROW(FootballPlayerJson::Validate(*player)) << city << " " << player->Name;
    }
    // A packaged record out of range is refused rather than played.
    EXPECT_THROW(
        from_json(nlohmann::json::parse(R"({"playerPosition": 8})"), *std::make_shared<FootballPlayer>()),
        std::invalid_argument);
}

TEST_F(FootballLeagueTest, ANewLeagueHasTwoConferencesOfSixteenAndAFullCalendar) {
    // The league must come out balanced whichever conference the user joins, so the whole check
    // runs once for each.
    for (const int conference : {0, 1}) {
        const auto season = NewLeague(conference, "Seattle");
        ASSERT_EQ(season->ListTeams.size(), 32u);
        std::map<int, int> teamsByConference;
        std::set<std::string> cities;
        for (const auto& team : season->ListTeams) {
            ++teamsByConference[team->Conference];
            // insert().second is false for a name already in the set, so a second club in one city
            // fails, the user's city included.
            EXPECT_TRUE(cities.insert(team->City).second) << team->City;
            EXPECT_GE(team->ListPlayers.size(), 34u);
        }
        EXPECT_EQ(teamsByConference[0], 16);
        EXPECT_EQ(teamsByConference[1], 16);
        EXPECT_EQ(season->ListTeamsStats.size(), 32u);
        // The pointer is asserted before it is followed. A free agent is recognised by having no
        // current contract.
        ASSERT_TRUE(season->FreeAgentsTeam);
        EXPECT_FALSE(season->FreeAgentsTeam->ListPlayers.front()->CurrentContract);

        EXPECT_EQ(season->CurrentDay, 0);
        ASSERT_EQ(season->ListGamedaysIds.size(), 17u);
        for (int day = 0; day < 17; ++day) {
            const auto gameDay = season->getGameDay(day);
            ASSERT_TRUE(gameDay);
            // Sixteen games have 32 places. Finding 32 different ids among them therefore means
            // that no team is booked twice on a day and none sits out.
            ASSERT_EQ(gameDay->GetListGameScores().size(), 16u);
            std::set<std::string> playing;
            for (const auto& score : gameDay->GetListGameScores()) {
                playing.insert(score->homeTeamId);
                playing.insert(score->visitorTeamId);
            }
            EXPECT_EQ(playing.size(), 32u);
        }
        // Days are numbered from 0, so 17 is the first index past the calendar and gives an empty
        // result. There is no last game day either while the season stands on day 0.
        EXPECT_FALSE(season->getGameDay(17));
        EXPECT_FALSE(season->GetLastGameDay());
    }
}

TEST_F(FootballLeagueTest, TheCityWalkFillsFromTheNextConferenceAndRefusesAShortCatalogue) {
    // A catalogue too small for a league: ten cities in conference 0 and thirty in conference 1.
    // The last value of each entry is its conference.
    TeamData catalogue;
    for (int i = 0; i < 10; ++i)
        catalogue.listCities.push_back({"West" + std::to_string(i), "", "#111111", 0});
    for (int i = 0; i < 30; ++i)
        catalogue.listCities.push_back({"East" + std::to_string(i), "", "#222222", 1});
    FootballTeam user("West3", "Comets", "#224466");
    user.Conference = 0;
    // 31 is a full league of 32 less the user's team. Conference 0 can give 9 cities once West3 is
    // left out, and conference 1 stops at 16 although it has 30, so 25 come back. The shortfall
    // shows in the size of the list, not as an exception.
    const auto cities = FootballGenerator::GetShuffledListCities(catalogue, user, 31);
    ASSERT_EQ(cities.size(), 25u);
    for (const auto& city : cities)
        EXPECT_NE(city.name, "West3");
    EXPECT_EQ(std::count_if(cities.begin(), cities.end(), [](const City& c) { return c.conference == 1; }),
              16);

    // Everything but the city catalogue stays as packaged, so the refusal comes from the missing
    // cities. With 25 cities and the user's team there would be 26 clubs, and the generator throws
    // rather than build a smaller league.
    auto sources = FootballGenerator::PackagedSources();
    sources.teamData = std::make_shared<const TeamData>(catalogue);
    EXPECT_THROW(FootballGenerator::CreateNewSeason(std::make_shared<FootballTeam>(user),
                                                    std::make_shared<FootballSeasonConfig>(), sources),
                 std::runtime_error);
}

// Stands in for the neighbouring engines and writes down each call as a short text. One vector
// then shows which calls were made, in what order and with what arguments.
class RecordingEngines : public INewFootballLeagueEngines {
public:
    void SetUpMinorTeam() override { calls.push_back("farm"); }
    void GenerateUniversitiesForTeams(const std::vector<std::string>&) override {
        calls.push_back("universities");
    }
    void GenerateStadiumsForTeams(const std::vector<std::shared_ptr<FootballTeam>>& listTeams,
                                  const std::vector<std::string>&, const std::string& format) override {
        // The team count and the raw name format are recorded, so the test sees that the
        // placeholder {0} arrives unfilled.
        calls.push_back("stadiums " + std::to_string(listTeams.size()) + " " + format);
    }
    void InitFirstStarterChallenge() override { calls.push_back("challenge"); }
    void SendTutorialLetter(const FootballTeam& playerTeam, const std::vector<std::string>&) override {
        calls.push_back("tutorial " + playerTeam.City);
    }
    // Recorded so that an unwanted call would show: the expected list for a default configuration
    // has no "college" entry.
    void JoinMyUniversityInCollegeMode(FootballTeam&) override { calls.push_back("college"); }
    std::vector<std::string> calls;
};

TEST_F(FootballLeagueTest, TheNeighbouringEnginesMakeTheirRecordsOfTheNewLeague) {
    auto sources = FootballGenerator::PackagedSources();
    const auto engines = std::make_shared<RecordingEngines>();
    sources.engines = engines;
    FootballGenerator::CreateNewSeason(std::make_shared<FootballTeam>("Gullhaven", "Comets", "#224466"),
                                       std::make_shared<FootballSeasonConfig>(), sources);
    // Comparing whole vectors fails on a missing, extra or reordered call. The count of 32 also
    // shows that the team list is complete, with the user's club in it, by the time stadiums are
    // asked for.
    EXPECT_EQ(engines->calls, (std::vector<std::string>{"farm", "universities", "stadiums 32 {0} Stadium",
                                                        "challenge", "tutorial Gullhaven"}));
}

TEST_F(FootballLeagueTest, ANewCareerGetsItsLeagueThroughTheRegistration) {
    const auto sport = *SportRegistry::Instance().Find(GameType::Football);
    ASSERT_TRUE(sport.createLeague);
    const auto team = std::make_shared<FootballTeam>("Gullhaven", "Comets", "#224466");
    // The registration returns a season of the general type, so the cast yields null if another
    // sport's season came back, and the ASSERT stops there.
    const auto season = std::dynamic_pointer_cast<FootballSeason>(
        sport.createLeague({team, std::make_shared<FootballSeasonConfig>()}));
    ASSERT_TRUE(season);
    EXPECT_EQ(season->ListTeams.size(), 32u);
    // This compares pointers: the league holds the very team object passed in, at the front of the
    // list. Other tests here rely on that place to find the user's club.
    EXPECT_EQ(season->ListTeams.front(), team);
    // A configuration of the general type and a missing team are both refused with
    // invalid_argument, before any league is returned.
    EXPECT_THROW(sport.createLeague({team, std::make_shared<SeasonConfig>()}), std::invalid_argument);
    EXPECT_THROW(sport.createLeague({nullptr, std::make_shared<FootballSeasonConfig>()}),
                 std::invalid_argument);
}

TEST_F(FootballLeagueTest, GodModeOnlyEverRaisesTheMoney) {
    auto config = std::make_shared<FootballSeasonConfig>();
    config->IsGodMode = true;
    auto team = std::make_shared<FootballTeam>("Gullhaven", "Comets", "#224466");
    const auto season =
        FootballGenerator::CreateNewSeason(team, config, FootballGenerator::PackagedSources());
    // The user's club is the first in the list, and its balance must be exactly the god mode sum
    // after generation.
    EXPECT_DOUBLE_EQ(season->ListTeams.front()->TeamMoney(), FootballGenerator::GOD_MODE_MONEY);
}

TEST_F(FootballLeagueTest, TheFirstDayIsPlayedIntoBoxScoresAndTheSlotReadsBackEqual) {
    const auto season = NewLeague(0);
    auto& container = *FootballDataContainer::Instance();
    FootballSilentPersonaEngine persona;
    // A box score holds only team ids, so the two clubs are looked up in the season before the
    // game can be played.
    for (const auto& score : season->GetCurrentGameDay()->GetListGameScores()) {
        FootballGame game(season->getTeamById(score->homeTeamId), season->getTeamById(score->visitorTeamId));
        FootballGameDriver::PlayToEnd(game, container.getGameStrategies(), persona);
        // The game is local to this loop pass while the box score lives on in the game day, so the
        // result is taken over here.
        score->initFromGame(&game);
        EXPECT_TRUE(score->hasBeenPlayed());
    }
    // Looking up today's score through the season and through the current day must lead to the
    // same box score.
    EXPECT_EQ(season->getTodayTeamGameScore(season->ListTeams.front()->Id),
              season->GetCurrentGameDay()->getGameScoreByTeamId(season->ListTeams.front()->Id));
    // A separate game is moved on by one action, so the saved state is that of a game under way
    // and not of a fresh one.
    auto current = std::make_shared<FootballGame>(season->ListTeams[0], season->ListTeams[1]);
    current->playNextAction(persona, *container.getGameStrategies().FirstOffenseOfType(0),
                            container.getGameStrategies().listDefenseStrategies.front());

    container.SaveSeason(season, true);
    container.SaveCurrentGame(current);
    saver->WaitForPendingSaves();
    // The reference texts are taken before the restart. The game day is encoded on its own because
    // the season lists its days by id.
    const std::string seasonFile = RecordCodec::Encode(std::shared_ptr<Season>(season));
    const std::string dayFile = RecordCodec::Encode(std::shared_ptr<GameDay>(season->GetCurrentGameDay()));
    const std::string gameFile = RecordCodec::Encode(current);

    container.RestartGame();
    const auto loaded = container.GetSeason();
    ASSERT_TRUE(loaded);
    // A different object proves that the season was read from the store. If the container still
    // handed out the old one, the comparisons below would hold trivially.
    ASSERT_NE(loaded, season);
    // Comparing encoded texts checks all stored fields at once, without naming them.
    EXPECT_EQ(RecordCodec::Encode(std::shared_ptr<Season>(loaded)), seasonFile);
    EXPECT_EQ(RecordCodec::Encode(std::shared_ptr<GameDay>(loaded->GetCurrentGameDay())), dayFile);
    EXPECT_EQ(loaded->GetCurrentGameDay()->GetListGameScores().front()->summary, "Completed");
    const auto loadedGame = container.GetCurrentGame();
    ASSERT_TRUE(loadedGame);
    EXPECT_EQ(RecordCodec::Encode(loadedGame), gameFile);

    // Saving null removes the stored current game, and a later request for it comes back empty.
    container.SaveCurrentGame(nullptr);
    saver->WaitForPendingSaves();
    EXPECT_FALSE(container.GetCurrentGame());
}

TEST_F(FootballLeagueTest, TheSeasonIsSavedWithTheProfileAndTheFarmFollowsACareerCoach) {
    const auto season = NewLeague(0);
    auto& hub = DataContainer::Instance();
    auto& container = *FootballDataContainer::Instance();
    // The season and the profile are handed to their containers first, because SaveSeasonAndPlayer
    // is given neither of them.
    container.LoadGameSave(season);
    hub.SavePlayer(std::make_shared<PlayerProfile>(season->ListTeams.front()->Id));
    FootballVornEngine::SaveSeasonAndPlayer(true);
    saver->WaitForPendingSaves();
    // After the restart the season can only come from the store, so finding it shows that the
    // engine's call wrote it.
    container.RestartGame();
    ASSERT_TRUE(container.GetSeason());
    EXPECT_EQ(container.GetSeason()->Id, season->Id);

    auto& oldClub = *season->ListTeams[0];
    const auto& newClub = *season->ListTeams[5];
    const auto farm = hub.GetMinorTeam<FootballMinorTeam>();
    ASSERT_TRUE(farm);
    // The pointer is copied out of the list, so it stays usable after the player leaves the club's
    // roster.
    const auto sentDown = oldClub.ListPlayers.back();
    ASSERT_TRUE(farm->AddPlayerToMinorTeam(oldClub, sentDown));
    // Changing clubs sends the farm's players back to the old club and moves the farm to the new
    // club's city. The old club is passed as changeable because its roster grows again.
    FootballVornEngine::ChangeTeamInCareerMode(*season, oldClub, newClub);
    EXPECT_TRUE(farm->ListPlayers.empty());
    EXPECT_TRUE(oldClub.getFootballPlayerById(sentDown->Id));
    EXPECT_EQ(farm->City, newClub.City);
    // TearDown restarts only the football container, so the profile and farm placed in the hub are
    // cleared here.
    hub.RestartGame();
}

TEST_F(FootballLeagueTest, AGameDayThatCannotBeReadIsNotRememberedAndIdsAreChecked) {
    FootballSeason season;
    const std::string missing = RandomExtension::GenerateId();
    // The first id is well formed but has no record, and the second is not shaped like an id at
    // all. Both give an empty day instead of an exception.
    season.ListGamedaysIds = {missing, "../../outside"};
    EXPECT_FALSE(season.getGameDay(0));
    EXPECT_FALSE(season.getGameDay(1));
    // Written later, the day is found: nothing remembered it as missing.
    auto day = std::make_shared<FootballGameDay>();
    day->id = missing;
    DataContainer::Instance().saveGameDay(day);
    // There is no wait for pending saves before this, so a day must be found as soon as it has
    // been handed over for saving.
    EXPECT_TRUE(season.getGameDay(0));

    // Deleting takes away both the list of ids and the stored records; the lookup by id confirms
    // the second part.
    season.DeleteAllGameDays();
    EXPECT_TRUE(season.ListGamedaysIds.empty());
    EXPECT_FALSE(DataContainer::Instance().GetGameDay<FootballGameDay>(missing));
    season.AddNewGameDay(day);
    // The day object survived the deletion and could be added once more. A second time its id is
    // already listed, so it is refused and the list keeps its single entry.
    EXPECT_THROW(season.AddNewGameDay(day), std::invalid_argument);
    EXPECT_EQ(season.ListGamedaysIds.size(), 1u);
    // A game day that is not football's, used to show that the season checks the type of what it
    // is given.
    struct OtherSportDay : GameDay {
        void PrepareForSave() override {}
    };
    EXPECT_THROW(season.AddNewGameDay(std::make_shared<OtherSportDay>()), std::invalid_argument);
}

} // namespace
} // namespace xb
