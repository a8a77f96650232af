// A new hockey league from the packaged catalogue: 32 clubs in two
// conferences, none sharing the user's city or name, with full rosters and a
// calendar whose every game the match plays; the cities and the new players
// it draws.

#include "sports/hockey/HockeyGenerator.h"

#include "model/City.h"
#include "sports/HockeySlot.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/FixedTextEngines.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// The inbox of the new league: only the welcome letter is looked at.
class WelcomeInbox : public BaseballPostmanEngine {
public:
    WelcomeInbox() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    // Keeps the receiver's id instead of writing a letter. A repeated call adds a second entry, so
    // comparing the list with a single id also proves the club was welcomed only once.
    void SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>&) override {
        welcomed.push_back(team.Id);
    }
    std::vector<std::string> welcomed;
};

class HockeyGeneratorTest : public test::HockeySlot {
protected:
    HockeyGeneratorTest() : HockeySlot(118) {
        hub.Type = GameType::Hockey;
        engines->postman = inbox;
        hub.TextEngineFactory = engines;
    }
    // Runs before the base class is torn down, so the shared hub no longer points at this test's
    // engines by then.
    ~HockeyGeneratorTest() override { hub.TextEngineFactory = previousEngines; }

    // Money of zero leaves whatever balance the team starts with. Conference is set by hand
    // because the league tests expect sixteen clubs on each side with the user's club counted in.
    std::shared_ptr<HockeyTeam> UserTeam(double money = 0) {
        auto team = std::make_shared<HockeyTeam>("Seattle", "Icebreakers", "#1F4E5F");
        team->Conference = 0;
        if (money > 0) team->SetTeamMoney(money);
        return team;
    }

    // Goals are those of both sides added together, so a per-club figure has to divide by twice
    // the number of games.
    struct PlayedDays {
        int games = 0, unfinished = 0, goals = 0, missingDays = 0;
    };
    // Plays the calendar's first days and stores each result in its score.
    static PlayedDays PlayDays(HockeySeason& season, int days) {
        PlayedDays played;
        for (int day = 0; day < days; ++day) {
            // The season is left on the last day played, not the one after: asking for 30 days
            // ends with CurrentDay at 29.
            season.CurrentDay = day;
            const auto gameDay = season.GetCurrentGameDay();
            // A day without a calendar entry is counted and passed over, so one gap doesn't end
            // the run and the caller decides whether it is a failure.
            if (!gameDay) {
                ++played.missingDays;
                continue;
            }
            for (const auto& score : gameDay->listGameScores) {
                HockeyGame game(season.getTeamById(score->homeTeamId), season.getTeamById(score->visitorTeamId));
                // The cap turns a game that never finishes into an entry in the unfinished count
                // instead of a hanging test.
                for (int action = 0; action < 20000 && !game.IsFinished; ++action)
                    game.PlayNextAction();
                played.unfinished += !game.IsFinished;
                played.goals += game.HomeTeamScore + game.VisitorTeamScore;
                score->InitFromGame(&game);
                ++played.games;
            }
        }
        return played;
    }

    std::shared_ptr<WelcomeInbox> inbox = std::make_shared<WelcomeInbox>();
    std::shared_ptr<test::FixedTextEngines> engines = std::make_shared<test::FixedTextEngines>();
    // Member initializers run before the constructor body, so this reads the hub's factory before
    // the body replaces it. Filling it in the body after that assignment would make the destructor
    // restore the test's own engines.
    std::shared_ptr<ITextEngineFactory> previousEngines = hub.TextEngineFactory;
};

TEST_F(HockeyGeneratorTest, ANewCareerGetsItsLeagueThroughTheRegistration) {
    const auto sport = *SportRegistry::Instance().Find(GameType::Hockey);
    ASSERT_TRUE(sport.createLeague);
    const auto user = UserTeam();
    const auto season = std::dynamic_pointer_cast<HockeySeason>(
        sport.createLeague({user, std::make_shared<HockeySeasonConfig>()}));
    ASSERT_TRUE(season);
    EXPECT_EQ(season->ListTeams.front(), user);
    // The registration takes the general request type, so the config's real type is only known at
    // run time. A plain SeasonConfig has to be refused with an exception, not turned into a league
    // with missing settings.
    EXPECT_THROW(sport.createLeague({user, std::make_shared<SeasonConfig>()}), std::invalid_argument);
}

TEST_F(HockeyGeneratorTest, ANewLeaguePlaysEveryGameOfItsCalendar) {
    const auto user = UserTeam();
    const auto season = HockeyGenerator::CreateNewSeason(user, {}, std::make_shared<HockeySeasonConfig>());
    ASSERT_EQ(season->ListTeams.size(), 32u);
    EXPECT_EQ(season->ListTeams.front(), user);
    std::set<std::string> cities;
    std::set<std::string> names;
    // One counter for each conference, indexed directly by the team's Conference, which therefore
    // has to be 0 or 1.
    int conferences[2] = {0, 0};
    for (const auto& team : season->ListTeams) {
        cities.insert(team->City);
        names.insert(team->Name);
        ++conferences[team->Conference];
        EXPECT_GE(team->GetOffensePlayers().size(), std::size_t{HockeyGameConsts::MIN_OFFENSE_PLAYERS_COUNT});
        EXPECT_GE(team->GetDefensePlayers().size(), std::size_t{HockeyGameConsts::MIN_DEFENSE_PLAYERS_COUNT});
        EXPECT_GE(team->GetGoaliePlayers().size(), std::size_t{HockeyGameConsts::MIN_GOALIES_PLAYERS_COUNT});
        // The user's club is left out because the test builds it from a city, a name and a colour
        // only.
        if (team != user) {
            EXPECT_FALSE(team->Logo.empty()) << team->Name;
        }
    }
    EXPECT_EQ(cities.size(), 32u) << "the user's city is nobody else's";
    EXPECT_EQ(names.size(), 32u) << "nor is the user's name";
    EXPECT_EQ(conferences[0], 16);
    EXPECT_EQ(conferences[1], 16);
    for (const auto& player : season->GetAllListPlayers<HockeyPlayer>())
        EXPECT_EQ(player->Gender, SportsPlayer::GENDER_MALE);
    EXPECT_TRUE(season->freeAgentsTeam);
    EXPECT_EQ(season->ListGamedaysIds.size(), 82u);
    EXPECT_EQ(inbox->welcomed, std::vector<std::string>{user->Id});
    // One stadium for each club, the user's included.
    EXPECT_EQ(StadiumEngine::GetInstance().StadiumContainer->GetListStadiums()->size(), 32u);

    // Playing the full calendar is what proves it: a missing day, an unknown club id or a game
    // that can't end would each show up here.
    const auto played = PlayDays(*season, season->DaysInSeason());
    season->SaveGamedays();
    EXPECT_EQ(played.missingDays, 0);
    // 32 clubs play 16 games a day, and 16 times 82 days makes 1312.
    EXPECT_EQ(played.games, 1312);
    EXPECT_EQ(played.unfinished, 0);
    // Nobody is hurt in this league, so each starter played every game.
    for (const auto& team : season->ListTeams)
        EXPECT_EQ(team->GetCurrentGoalie()->SeasonGames, 82) << team->Name;
}

TEST_F(HockeyGeneratorTest, CitiesFillBothConferencesAroundTheUsersCity) {
    std::vector<City> catalogue;
    // Twenty cities a conference is more than the sixteen places, so the generator has to choose
    // and can't simply return the whole catalogue.
    for (int conference = 0; conference < 2; ++conference)
        for (int index = 0; index < 20; ++index)
            catalogue.emplace_back("C" + std::to_string(conference) + "-" + std::to_string(index), "", "#123456",
                                   conference);
    // This city belongs to neither conference. If it were picked, the conference check below would
    // fail at its index.
    catalogue.emplace_back("Elsewhere", "", "#123456", 2);
    auto user = UserTeam();
    user->City = "C1-4";
    user->Conference = 1;
    // The user's club takes one of the sixteen places in conference 1, so 16 and 15 cities are
    // wanted, 31 in all. They come back grouped: indexes 0 to 15 are conference 0 and 16 to 30
    // conference 1.
    const auto cities = HockeyGenerator::GetShuffledListCities(catalogue, *user, {});
    ASSERT_EQ(cities.size(), 31u);
    for (std::size_t index = 0; index < cities.size(); ++index) {
        EXPECT_EQ(cities[index].conference, index < 16 ? 0 : 1) << index;
        EXPECT_NE(cities[index].name, user->City);
    }
}

TEST_F(HockeyGeneratorTest, GodModeRandomRostersAndNewPlayers) {
    const auto user = UserTeam();
    auto config = std::make_shared<HockeySeasonConfig>();
    config->IsGodMode = true;
    config->IsUsingRandomRosters = true;
    const auto season = HockeyGenerator::CreateNewSeason(user, {}, config);
    EXPECT_GE(user->TeamMoney(), HockeyGenerator::GOD_MODE_MONEY);
    std::set<std::string> packaged;
    for (const auto& [city, players] : HockeyDataContainer::Instance()->GetExistingPlayers())
        for (const auto& player : players)
            packaged.insert(player->FirstName + " " + player->Name);
    // Names are compared, not ids, because a random player could carry a packaged name under an id
    // of his own. Each match adds one to the count.
    int fromCatalogue = 0;
    for (const auto& player : season->GetAllListPlayers<HockeyPlayer>())
        fromCatalogue += packaged.contains(player->FirstName + " " + player->Name);
    // Random names may meet a packaged one by chance, but never a whole roster's worth.
    EXPECT_LT(fromCatalogue, 20);

    // Asking for no players is a valid request and gives an empty list.
    EXPECT_TRUE(HockeyGenerator::GenerateListPlayers(0, 1).empty());
    std::set<int> positions;
    // The set folds repeats together, so a size of five means that five different positions turned
    // up among the sixty rookies.
    for (const auto& player : HockeyGenerator::GenerateListPlayers(60, SportsPlayer::PLAYER_LEVEL_ROOKIE))
        positions.insert(player->PreferedPosition);
    EXPECT_EQ(positions.size(), 5u);
}

TEST_F(HockeyGeneratorTest, EveryPackagedPlayerOfACityPlaysForItsClubUnderHisOwnId) {
    const auto season = HockeyGenerator::CreateNewSeason(UserTeam(), {}, std::make_shared<HockeySeasonConfig>());
    const auto& packaged = HockeyDataContainer::Instance()->GetExistingPlayers();
    int clubsWithPackagedPlayers = 0;
    for (const auto& team : season->ListTeams) {
        const auto entry = packaged.find(team->City);
        // A club may come from a city without packaged players. It is skipped here, and the count
        // after the loop makes sure that the skipping doesn't leave the test with almost nothing
        // to check.
        if (entry == packaged.end()) continue;
        ++clubsWithPackagedPlayers;
        std::set<std::string> rostered;
        for (const auto& player : team->ListPlayers)
            rostered.insert(player->FirstName + " " + player->Name);
        for (const auto& player : entry->second)
            EXPECT_TRUE(rostered.contains(player->FirstName + " " + player->Name))
                << player->FirstName << " " << player->Name << " of " << team->City;
    }
    EXPECT_GT(clubsWithPackagedPlayers, 20);
    std::set<std::string> ids;
    const auto players = season->GetAllListPlayers<HockeyPlayer>();
    for (const auto& player : players)
        ids.insert(player->Id);
    // A repeated id would be folded in the set and leave it smaller than the player list.
    EXPECT_EQ(ids.size(), players.size()) << "two players of the league share an id";
}

// Goals per club-game of a new league's first 30 days (480 games) on a fixed
// seed; real leagues score about 3.1 and the band leaves room for chance.
TEST_F(HockeyGeneratorTest, ANewLeagueScoresGoalsAsHockeyDoes) {
    const auto season = HockeyGenerator::CreateNewSeason(UserTeam(), {}, std::make_shared<HockeySeasonConfig>());
    const auto played = PlayDays(*season, 30);
    ASSERT_EQ(played.games, 480);
    // The 2.0 keeps the division from being cut to a whole number. With 480 games there are 960
    // club-games, so the band allows totals between 2496 and 3552 goals.
    const double goalsPerClubGame = played.goals / (2.0 * played.games);
    EXPECT_GT(goalsPerClubGame, 2.6);
    EXPECT_LT(goalsPerClubGame, 3.7);
}

} // namespace
} // namespace xb
