/*
 * Creates whole leagues through the generator and checks what comes out: teams per conference,
 * calendar, money, names, rosters, and the league's return from storage. The fixture loads the
 * packaged sources once per test; a test then swaps single parts of them, or sets up a config,
 * before it calls NewLeague, because they are handed over at that moment. The neighbouring engines
 * can be replaced by a recorder that keeps the order of their steps. A season holds just the ids
 * of its game days, so the tests reach the days themselves through the data container.
 */
#include "sports/baseball/BaseballGenerator.h"

#include "baseball/SeasonFixtures.h"
#include "model/Resources.h"
#include "store/RecordCodec.h"

#include <filesystem>
#include <map>
#include <set>

namespace xb::test {
namespace {

// Records which of the neighbouring engines' steps a new league asked for.
class RecordingEngines : public INewLeagueEngines {
public:
    // Kept in call order, so one comparison checks which steps ran, how often and in what
    // sequence.
    std::vector<std::string> calls;
    std::size_t stadiumTeams = 0;
    std::vector<std::string> stadiumFormats;

    void SetUpMinorTeam() override { calls.push_back("minor team"); }
    // An empty list gets a label of its own, so a test that expects "universities" also fails when
    // the names were not passed on.
    void GenerateUniversitiesForTeams(const std::vector<std::string>& names) override {
        calls.push_back(names.empty() ? "universities without names" : "universities");
    }
    // The team count and the formats are overwritten on each call, so they describe the latest
    // one.
    void GenerateStadiumsForTeams(const std::vector<std::shared_ptr<BaseballTeam>>& teams,
                                  const std::vector<std::string>&,
                                  const std::vector<std::string>& formats) override {
        calls.push_back("stadiums");
        stadiumTeams = teams.size();
        stadiumFormats = formats;
    }
    void InitFirstStarterChallenge() override { calls.push_back("challenge"); }
    void JoinMyUniversityInCollegeMode(BaseballTeam&) override { calls.push_back("my university"); }
};

class BaseballGeneratorTest : public SeasonStoreTest {
protected:
    BaseballGeneratorTest() {
        // The root has to be set first, since the packaged sources are looked up beneath it.
        Resources::SetRoot(AssetsDir());
        sources = BaseballGenerator::PackagedSources();
    }

    // Takes the catalogue's first city and first name, which the generator could also hand to
    // another team. That makes the checks for clashes meaningful.
    std::shared_ptr<BaseballTeam> UserTeam() const {
        const City& city = sources.teamData->listCities.front();
        auto team = std::make_shared<BaseballTeam>(city.name, sources.teamData->getListTeamNames().front(),
                                                   city.color);
        team->Conference = city.conference;
        return team;
    }

    std::shared_ptr<BaseballSeason> NewLeague(std::shared_ptr<BaseballSeasonConfig> config = nullptr,
                                              const BaseballCustomRoster* roster = nullptr) {
        // Without a config the league gets the default rules. The sources are read on this call,
        // so changing them afterwards has no effect on a season already built.
        if (!config) config = std::make_shared<BaseballSeasonConfig>();
        return BaseballGenerator::CreateNewSeason(UserTeam(), {}, std::move(config), roster, sources);
    }

    // A conference without teams has no key at all, so comparing whole maps also catches a missing
    // or an extra conference.
    static std::map<int, int> TeamsPerConference(const BaseballSeason& season) {
        std::map<int, int> counts;
        for (const auto& team : season.ListTeams)
            ++counts[team->Conference];
        return counts;
    }

    BaseballGenerator::LeagueSources sources;
};

TEST_F(BaseballGeneratorTest, ADefaultLeagueHasThirtyTeamsAndItsCalendarStored) {
    auto engines = std::make_shared<RecordingEngines>();
    sources.engines = engines;
    const auto season = NewLeague();

    ASSERT_EQ(season->ListTeams.size(), 30u);
    EXPECT_EQ(TeamsPerConference(*season), (std::map<int, int>{{0, 10}, {1, 10}, {2, 10}}));
    // The user's team stands first in the list, which is why the loops over generated teams start
    // at index 1.
    const auto& user = season->ListTeams.front();
    EXPECT_EQ(user->City, sources.teamData->listCities.front().name);
    std::set<std::string> cities;
    for (std::size_t i = 1; i < season->ListTeams.size(); ++i) {
        const auto& team = *season->ListTeams[i];
        EXPECT_NE(team.City, user->City);
        EXPECT_NE(team.Name, user->Name);
        EXPECT_GE(team.listBatters.size(), 12u);
        EXPECT_NE(team.CoachName, "coach");
        cities.insert(team.City);
    }
    // 29 different cities for the 29 other teams mean that none was used twice; with the check
    // against the user's city, all 30 are distinct.
    EXPECT_EQ(cities.size(), 29u);
    EXPECT_EQ(season->CreationMetaId, BaseballGenerator::CREATION_META_ID);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListTeamsStats.size(), 30u);
    ASSERT_TRUE(season->freeAgentsTeam);
    EXPECT_TRUE(season->freeAgentsTeam->IsFreeAgents);
    EXPECT_FALSE(season->freeAgentsTeam->listBatters.empty());
    // Free agents belong to no team's payroll, so they must come without a contract.
    EXPECT_FALSE(season->freeAgentsTeam->listBatters.front()->CurrentContract);

    ASSERT_EQ(season->ListGamedaysIds.size(), 82u);
    for (const auto& id : season->ListGamedaysIds)
        ASSERT_TRUE(DataContainer::Instance().GetGameDay<BaseballGameDay>(id));
    // Day 81 is the last of 82, counting from zero. Thirty teams give 15 games, so everybody plays
    // on it.
    EXPECT_EQ(season->GetGameDay(81)->listGameScores.size(), 15u);

    // The order is part of the check, and so is the absence of "my university", which belongs to
    // college mode.
    EXPECT_EQ(engines->calls,
              (std::vector<std::string>{"minor team", "universities", "stadiums", "challenge"}));
    EXPECT_EQ(engines->stadiumTeams, 30u);
    EXPECT_EQ(engines->stadiumFormats, BaseballGenerator::STADIUM_NAME_FORMATS);
}

TEST_F(BaseballGeneratorTest, ASmallLeagueHasFifteenTeamsAndOneSitsOutEachPair) {
    auto config = std::make_shared<BaseballSeasonConfig>();
    // The flag yields 15 teams, five in each of three conferences. An odd number leaves one team
    // idle, so a day has 15 / 2 = 7 games.
    config->Is16TeamsLeague = true;
    const auto season = NewLeague(config);
    ASSERT_EQ(season->ListTeams.size(), 15u);
    EXPECT_EQ(TeamsPerConference(*season), (std::map<int, int>{{0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(season->GetGameDay(0)->listGameScores.size(), 7u);
}

TEST_F(BaseballGeneratorTest, TheUsersMoneyFollowsTheModeRules) {
    using Mode = SeasonConfig::SpecialGameMode;
    struct Case {
        const char* name;
        bool limited;
        int maxPayroll;
        bool god;
        Mode mode;
        // Inclusive bounds on the user's money. Equal values pin an exact amount, while 1e9 leaves
        // the top practically open.
        double min, max;
    };
    // The second row shows the order of the rules: a payroll limit of 90 is lifted to 300 once god
    // mode applies as well. Without the limit, god mode sets 300 as a floor and not as a fixed
    // sum.
    const Case cases[] = {
        {"limited payroll", true, 90, false, Mode::None, 90, 90},
        {"limited, then god mode", true, 90, true, Mode::None, 300, 300},
        {"god mode", false, 0, true, Mode::None, 300, 1e9},
        {"epic tiers", false, 0, false, Mode::EpicTiers, 0, 120},
        {"college", false, 0, false, Mode::College, 0, 140},
    };
    for (const Case& c : cases) {
        auto config = std::make_shared<BaseballSeasonConfig>();
        config->HasLimitedPayroll = c.limited;
        config->MaxPayroll = c.maxPayroll;
        config->IsGodMode = c.god;
        config->SpecialSelectedGameMode = c.mode;
        config->Is16TeamsLeague = true;
        const auto season = NewLeague(config);
        const double money = season->ListTeams.front()->TeamMoney();
        EXPECT_GE(money, c.min) << c.name;
        EXPECT_LE(money, c.max) << c.name;
        // The second team must keep at least 150 in every row, even where the user is held to 120
        // or 90, so the mode rules touch the user's team and not this one.
        EXPECT_GE(season->ListTeams[1]->TeamMoney(), 150) << c.name;
    }
}

TEST_F(BaseballGeneratorTest, CollegeModeRenamesTheTeamsAndShortensTheCalendar) {
    auto engines = std::make_shared<RecordingEngines>();
    sources.engines = engines;
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    const auto season = NewLeague(config);
    // College mode plays 32 days where a default league has 82.
    EXPECT_EQ(season->ListGamedaysIds.size(), 32u);
    // Joining the user's university has to be the final step, after the teams have been created
    // and renamed.
    EXPECT_EQ(engines->calls.back(), "my university");
    const auto& universities = sources.teamData->ListUniversityNames;
    for (std::size_t i = 1; i < season->ListTeams.size(); ++i) {
        const auto& team = *season->ListTeams[i];
        // A name drawn from the university list is the usual case. The expectation below also
        // accepts a team whose city has an override, or a name that appears as an override in the
        // university data.
        const bool drawn =
            std::find(universities.begin(), universities.end(), team.Name) != universities.end();
        EXPECT_TRUE(
            drawn || sources.teamData->GetUniversityOverrideByCity(team.City) ||
            std::any_of(sources.teamData->ListUniversityTeamData.begin(),
                        sources.teamData->ListUniversityTeamData.end(),
                        [&](const UniversityTeamData& data) { return data.OverrideName == team.Name; }))
            << team.Name;
    }
}

TEST_F(BaseballGeneratorTest, AWomensLeagueAndAFantasyDraftCoverEveryTeam) {
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->IsWomenLeague = true;
    config->IsUsingFantasyDraft = true;
    const auto season = NewLeague(config);
    for (const auto& team : season->ListTeams) {
        // The draft deals the players out afresh, so every roster is checked for its minimum in
        // batters, starters and relievers, not just the league as a whole.
        EXPECT_GE(team->listBatters.size(), 12u);
        EXPECT_GE(team->ListStarters().size(), 4u);
        EXPECT_GE(team->ListRelievers().size(), 2u);
    }
    // Players drafted after the women's step are all women, and so is every
    // scrub the draft's top-up added, since it follows the team's first batter.
    for (const auto& player : season->GetAllListPlayers())
        ASSERT_EQ(player->Gender, SportsPlayer::GENDER_FEMALE) << player->Name;
}

TEST_F(BaseballGeneratorTest, AScenarioRosterDocumentRenamesAndFillsItsCities) {
    // The last city of the catalogue, because the user's team already occupies the first.
    const City& city = sources.teamData->listCities.back();
    BaseballCustomRoster roster;
    BaseballCustomRosterTeam custom;
    // This is the catalogue's name, by which the document finds its team; the override below then
    // replaces it in the finished league.
    custom.City = city.name;
    custom.Name = "Lanterns";
    custom.OverrideCityName = "New Harbor";
    // Written without the leading #, which the generator has to add.
    custom.Color = "1a2b3c";
    custom.Logo = "x";
    custom.CustomLogoUrl = "https://pictures.example/lanterns.png";
    BaseballCustomRosterPlayer star;
    star.Name = "Quintero";
    star.Stat1 = star.Stat2 = star.Stat3 = 7;
    star.Stat4 = 99;
    custom.ListBatters.push_back(star);
    roster.ListTeams.push_back(custom);
    sources.scenario = BaseballGenerator::ScenarioRosters{"", true};
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->ScenarioId = "modded-scenario";

    const auto season = NewLeague(config, &roster);
    // Searched by the new team name, since the city has been renamed by now and would no longer
    // match the catalogue.
    const auto team = std::find_if(season->ListTeams.begin(), season->ListTeams.end(),
                                   [](const auto& t) { return t->Name == "Lanterns"; });
    ASSERT_NE(team, season->ListTeams.end());
    EXPECT_EQ((*team)->City, "New Harbor");
    EXPECT_EQ((*team)->Color, "#1a2b3c");
    EXPECT_EQ((*team)->CustomLogoUrl, "https://pictures.example/lanterns.png");
    // The one-letter logo is passed over although the picture address beside it is accepted, so
    // the two are judged separately.
    EXPECT_NE((*team)->Logo, "x");
    EXPECT_TRUE((*team)->getBatterByName(star.Name));
}

TEST(BaseballGeneratorColorTest, CustomColoursAreNormalisedOrIgnored) {
    // Six hexadecimal digits are accepted with or without #, and their case is kept. Five digits,
    // eight digits or a letter beyond f give no colour at all.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"1a2b3c", "#1a2b3c"},     {"#1A2B3C", "#1A2B3C"},   {"12345", std::nullopt},
        {"#12345g", std::nullopt}, {"zzzzzz", std::nullopt}, {"#1a2b3c4d", std::nullopt}};
    for (const auto& [color, expected] : cases)
        EXPECT_EQ(BaseballGenerator::NormalizeColor(color), expected) << color;

    BaseballTeam team("Harborview", "Gulls", "#000000");
    team.Logo = "gulls";
    BaseballCustomRosterTeam custom;
    // Neither value may be taken over here, so the team keeps its logo and its empty address. The
    // picture address fails for its http scheme; the https ones in these tests are accepted with
    // both .png and .jpg endings.
    custom.Logo = "x";
    custom.CustomLogoUrl = "http://pictures.example/gulls.png";
    BaseballGenerator::ApplyCustomModLogoToTeam(team, custom);
    EXPECT_EQ(team.Logo, "gulls");
    EXPECT_TRUE(team.CustomLogoUrl.empty());
    custom.Logo = "gulls_alt";
    custom.CustomLogoUrl = "https://pictures.example/gulls.jpg";
    BaseballGenerator::ApplyCustomModLogoToTeam(team, custom);
    EXPECT_EQ(team.Logo, "gulls_alt");
    EXPECT_EQ(team.CustomLogoUrl, "https://pictures.example/gulls.jpg");
}

TEST_F(BaseballGeneratorTest, DraftClassListsKeepTheirShape) {
    // Of 30 pitchers the first 20 are relievers and the last 10 starters, so the position in the
    // list decides the role. A list of one holds a reliever.
    const auto pitchers = BaseballGenerator::GenerateListPitchers(30, 0, sources.names);
    ASSERT_EQ(pitchers.size(), 30u);
    for (std::size_t i = 0; i < pitchers.size(); ++i)
        EXPECT_EQ(pitchers[i]->IsStarter, i >= 20) << i;
    EXPECT_FALSE(BaseballGenerator::GenerateListPitchers(1, 0, sources.names)[0]->IsStarter);

    // Draft classes consist of rookies, and both parts of the name must be filled in from the name
    // source.
    for (const auto& batter : BaseballGenerator::GenerateListBatters(70, 0, sources.names)) {
        EXPECT_EQ(batter->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_FALSE(batter->Name.empty());
        EXPECT_FALSE(batter->FirstName.empty());
    }
}

TEST_F(BaseballGeneratorTest, ACatalogueTooSmallForTheLeagueIsRefusedClearly) {
    // Keeps the full catalogue for the second half of the test, which needs enough cities to fail
    // on names alone.
    const auto packaged = sources.teamData;
    // Copies the object and not just the pointer; shortening the lists through a shared pointer
    // would cut the packaged catalogue too.
    auto small = std::make_shared<TeamData>(*sources.teamData);
    small->listCities.resize(12);
    // The alternate cities go as well, as they could otherwise make up for the missing ones.
    small->ListAlternateCities.clear();
    sources.teamData = small;
    try {
        NewLeague();
        FAIL() << "a league was built from too few cities";
    } catch (const std::runtime_error& e) {
        // The message must mention cities, so that a runtime_error with some other cause does not
        // pass for this refusal.
        EXPECT_NE(std::string(e.what()).find("cities"), std::string::npos);
    }
    // A refused league may not leave game days in the save slot. The folder may also be missing
    // altogether, and iterating over it would then throw.
    const auto slot = temp.Path() / "XB21" / ("Save_" + SEASON_SLOT);
    if (std::filesystem::exists(slot)) {
        for (const auto& file : std::filesystem::directory_iterator(slot))
            EXPECT_FALSE(file.path().filename().string().starts_with("PREFS_GAMEDAY"));
    }

    auto fewNames = std::make_shared<TeamData>(*packaged);
    // Ten names cannot serve thirty teams, even with every city available.
    fewNames->listTeamNames.resize(10);
    sources.teamData = fewNames;
    EXPECT_THROW(NewLeague(), std::runtime_error);
}

TEST_F(BaseballGeneratorTest, ANewLeagueSurvivesASaveAndARestartOfTheHub) {
    auto& hub = DataContainer::Instance();
    // Makes the hub use the test's own store, so the season and its days go through the same
    // storage that is read after the restart.
    hub.SetSportDataContainer(GameType::Baseball, store);
    const auto season = NewLeague();
    season->AreInjuriesEnabled = true;
    store->SaveSeason(season, true);
    // Encoded after the injuries flag was changed and the season saved, so it is the exact state
    // the reload has to reproduce.
    const std::string saved = RecordCodec::Encode(season);

    // Drops what the hub keeps in memory. The different pointer below shows that the season was
    // read again and not handed back from a cache.
    hub.RestartGame();
    const auto reloaded = store->GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, season);
    EXPECT_EQ(RecordCodec::Encode(reloaded), saved);
    ASSERT_EQ(reloaded->ListGamedaysIds.size(), 82u);
    // The days are fetched by id from the store, so this also proves that they were saved
    // alongside the season.
    const auto firstDay = reloaded->GetGameDay(0);
    ASSERT_TRUE(firstDay);
    EXPECT_EQ(firstDay->listGameScores.size(), 15u);
    // The id comes from the old season and the lookup runs in the new one, so ids must stay the
    // same across the save.
    EXPECT_EQ(reloaded->GetPlayerById(season->ListTeams[4]->listPitchers[2]->Id)->Name,
              season->ListTeams[4]->listPitchers[2]->Name);
    // The hub is a singleton that outlives this test, so the regular container is put back for the
    // tests that follow.
    hub.SetSportDataContainer(GameType::Baseball, BaseballDataContainer::Instance());
}

} // namespace
} // namespace xb::test
