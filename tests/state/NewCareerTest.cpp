/*
 * Checks how NewCareer turns a player's choices into a stored career: Refusal judges the choices,
 * BuildConfig and BuildTeam shape the league options and the team, and Create goes all the way to
 * the saved profile, league and slot summary. The rule tests work on plain values, while the
 * NewCareerCreation tests write to a temporary folder through one DataSaver shared by both data
 * containers. Those containers are singletons, so a test that reads a career back first waits for
 * pending saves and then restarts them, which makes the data come from the files and not from
 * memory. Further tests swap in another sport through SportRegistry, load mod rosters from folders
 * and look through the packaged scenarios.
 */
#include "state/NewCareer.h"

#include "franchise/Scenario.h"
#include "model/FakeSeason.h"
#include "model/GameSaveMetadata.h"
#include "model/JsonConverter.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballCustomRoster.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "state/DataContainer.h"
#include "state/ISportDataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/KeptRegistration.h"
#include "support/RecordFingerprint.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Mode = NewCareer::GameMode;
using test::TempDir;

// Choices that Refusal accepts as they stand. A test changes just the fields it is about, so a
// refusal can only come from that change.
NewCareer::Choices Valid() {
    NewCareer::Choices choices;
    choices.city = City("Portland", "logo_lamplighters", "#2F6B3A", 0);
    choices.teamName = "Comets";
    choices.coachName = "Ada Marsh";
    return choices;
}

// City::CUSTOM marks a city the player types in. Until a test sets typedCity and customLogo,
// Refusal stops first at the city and then at the logo.
City Custom() {
    return City(City::CUSTOM, "ten", "#002244", 0);
}

// CanConfigureSave is what lets the player's own choices through to the options; the locked
// scenario further down differs only in that flag. The retro mode is set on the scenario and not
// in its config, so it has to be carried over when the options are built.
Scenario ConfigurableScenario() {
    Scenario scenario;
    scenario.Id = "REBUILD";
    scenario.Name = "The Long Rebuild";
    auto config = std::make_shared<SeasonConfig>();
    config->CanConfigureSave = true;
    config->MaxSeasons = 3;
    scenario.SeasonConfig = config;
    scenario.IsRetroMode = true;
    return scenario;
}

// Several faults at once: the first one in the screen's order is the one shown.
TEST(NewCareerRules, RefusesInTheScreensOrder) {
    // The order under test is team name, coach, city, logo, and last god mode with a franchise
    // player. An empty string means that the choices are accepted. The name is judged after
    // cleaning, so " !?| " counts as empty.
    const struct {
        const char* name;
        std::function<void(NewCareer::Choices&)> change;
        const char* refusal;
    } cases[] = {
        {"reserved name, trimmed",
         [](auto& c) {
             // The spaces are trimmed before the comparison, which leaves the reserved "Special".
             // The empty coach and the god mode fault are there to be outranked by the name.
             c.teamName = " Special ";
             c.coachName = "";
             c.isGodMode = true;
             c.mode = Mode::MY_PLAYER;
         },
         "create_team_error_name"},
        {"free agents", [](auto& c) { c.teamName = "Free Agents"; }, "create_team_error_name"},
        {"nothing left after cleaning", [](auto& c) { c.teamName = " !?| "; }, "create_team_error_name"},
        {"empty coach before the city",
         [](auto& c) {
             // A coach name of spaces alone counts as empty. The custom city has no typed name
             // either, but the coach comes first.
             c.coachName = "  ";
             c.city = Custom();
         },
         "create_team_error_coach"},
        {"empty custom city before the logo", [](auto& c) { c.city = Custom(); }, "create_team_error_city"},
        {"custom city without a logo",
         [](auto& c) {
             // The missing logo is shown ahead of the god mode fault, which these choices have
             // too.
             c.city = Custom();
             c.typedCity = "Reno";
             c.isGodMode = true;
             c.mode = Mode::MY_PLAYER;
         },
         "create_team_error_logo"},
        {"god mode with a franchise player",
         [](auto& c) {
             c.isGodMode = true;
             c.mode = Mode::MY_PLAYER;
         },
         "create_team_error_my_player_god"},
        {"god mode in another mode",
         [](auto& c) {
             // God mode is refused together with MY_PLAYER, not by itself, so a coach career may
             // use it.
             c.isGodMode = true;
             c.mode = Mode::CAREER;
         },
         ""},
        {"custom city with name and logo",
         [](auto& c) {
             c.city = Custom();
             c.typedCity = "Reno";
             c.customLogo = "logo_comets";
         },
         ""},
    };
    // Each case starts from fresh choices, so no change carries over to the next.
    for (const auto& test : cases) {
        NewCareer::Choices choices = Valid();
        test.change(choices);
        EXPECT_EQ(NewCareer::Refusal(choices), test.refusal) << test.name;
    }
}

TEST(NewCareerRules, ModesShapeTheLeagueOptions) {
    NewCareer::Choices college = Valid();
    college.mode = Mode::COLLEGE;
    // The player asks for a short season, but the college mode overrules the wish and the option
    // comes out false.
    college.isShortSeason = true;
    const auto config = NewCareer::BuildConfig(college);
    EXPECT_TRUE(config->AreHardInjuriesEnabled);
    EXPECT_TRUE(config->IsUsingRandomRosters);
    EXPECT_FALSE(config->CanPlayMpMode);
    EXPECT_FALSE(config->IsRivalryEnabled);
    EXPECT_FALSE(config->IsShortSeason);
    EXPECT_EQ(config->SpecialSelectedGameMode, SeasonConfig::SpecialGameMode::College);

    // God mode alone, without a scenario or a special mode, is enough to close multiplayer.
    // DYNAMIC sets its own flag and must not switch on hard mode with it.
    NewCareer::Choices god = Valid();
    god.isGodMode = true;
    god.difficulty = NewCareer::ConfigurationDifficulty::DYNAMIC;
    const auto godConfig = NewCareer::BuildConfig(god);
    EXPECT_FALSE(godConfig->CanPlayMpMode);
    EXPECT_TRUE(godConfig->IsDynamicDifficultyOn);
    EXPECT_FALSE(godConfig->IsHardMode);
}

// The catalogue is shared by the whole run: a second career must not inherit
// what the first one chose.
TEST(NewCareerRules, AScenarioIsCopiedNeverChanged) {
    const Scenario scenario = ConfigurableScenario();
    NewCareer::Choices first = Valid();
    // Choices holds a plain pointer, so the scenario has to outlive the calls that use it.
    first.scenario = &scenario;
    first.isGodMode = true;
    const auto firstConfig = NewCareer::BuildConfig(first);
    EXPECT_TRUE(firstConfig->IsGodMode);
    EXPECT_FALSE(firstConfig->CanPlayMpMode);
    EXPECT_EQ(firstConfig->ScenarioId, "REBUILD");
    EXPECT_EQ(firstConfig->MaxSeasons, 3);
    // The scenario holds a plain SeasonConfig, yet the result has to be the baseball type. A copy
    // of the scenario's object alone would fail this cast and lose the retro mode.
    const auto* baseballConfig = dynamic_cast<const BaseballSeasonConfig*>(firstConfig.get());
    ASSERT_TRUE(baseballConfig) << "the options are the sport's own";
    EXPECT_TRUE(baseballConfig->IsRetroMode);

    // These are three of the options the first career changed in its copy. The scenario's config
    // must still have its defaults.
    EXPECT_FALSE(scenario.SeasonConfig->IsGodMode);
    EXPECT_TRUE(scenario.SeasonConfig->CanPlayMpMode);
    EXPECT_TRUE(scenario.SeasonConfig->ScenarioId.empty());

    NewCareer::Choices second = Valid();
    second.scenario = &scenario;
    EXPECT_FALSE(NewCareer::BuildConfig(second)->IsGodMode);

    // With CanConfigureSave off, the career mode and the short season the player picked are
    // ignored and the scenario's own values stand. Multiplayer is closed here without god mode, so
    // a scenario like this one does that by itself.
    Scenario fixed = ConfigurableScenario();
    auto locked = std::make_shared<SeasonConfig>(*fixed.SeasonConfig);
    locked->CanConfigureSave = false;
    fixed.SeasonConfig = locked;
    NewCareer::Choices ignored = Valid();
    ignored.scenario = &fixed;
    ignored.mode = Mode::CAREER;
    ignored.isShortSeason = true;
    const auto fixedConfig = NewCareer::BuildConfig(ignored);
    EXPECT_FALSE(fixedConfig->IsCoachCareerMode);
    EXPECT_FALSE(fixedConfig->IsShortSeason);
    EXPECT_FALSE(fixedConfig->CanPlayMpMode);
}

TEST(NewCareerRules, TheTeamKeepsCleanedNamesAndACustomCitysLogo) {
    // The typed " Denver " matches the catalogue once trimmed. The team then takes that city's
    // colour and its conference 2 in place of the custom conference 1, but keeps the chosen logo
    // instead of "logo_peaks".
    TeamData catalogue;
    catalogue.listCities = {City("Denver", "logo_peaks", "#3A2F6B", 2)};
    NewCareer::Choices choices = Valid();
    choices.city = Custom();
    choices.typedCity = " Denver ";
    choices.teamName = "  {TEAM} Bears! ";
    choices.coachName = " \"Ada\" | Marsh ";
    choices.customLogo = "logo_comets";
    choices.customConference = 1;
    const auto team = NewCareer::BuildTeam(choices, catalogue);
    EXPECT_EQ(team->City, "Denver");
    EXPECT_EQ(team->Name, "{TEAM} Bears");
    // Quotes and the bar are dropped, but spaces inside the name are not merged: those on either
    // side of the bar both stay, which gives two between the words. Braces survive in the team
    // name, while its "!" goes.
    EXPECT_EQ(team->CoachName, "Ada  Marsh");
    EXPECT_EQ(team->Logo, "logo_comets");
    EXPECT_EQ(team->Color, "#3A2F6B");
    EXPECT_EQ(team->Conference, 2);

    // "Reno" is not in the catalogue, so now the custom conference and colour count.
    choices.typedCity = "Reno";
    choices.customColor = TeamColor{"Teal", "#1A7F86"};
    const auto custom = NewCareer::BuildTeam(choices, catalogue);
    EXPECT_EQ(custom->Conference, 1);
    EXPECT_EQ(custom->Color, "#1A7F86");
}

class NewCareerCreation : public ::testing::Test {
protected:
    // Both containers get the same saver, as a career is spread over the two: the profile and the
    // slots in the hub, the league in the baseball container.
    NewCareerCreation() : saver(std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(2))) {
        saver->Init();
        hub.DataSaver = saver;
        BaseballDataContainer::Instance()->DataSaver = saver;
        Resources::SetRoot(test::AssetsDir());
    }
    // The workers may still be writing, so the pending saves are awaited before the folder goes.
    // The singletons then let go of the saver, or the next test would find this one's.
    ~NewCareerCreation() override {
        saver->WaitForPendingSaves();
        hub.RestartGame();
        hub.DataSaver.reset();
        BaseballDataContainer::Instance()->DataSaver.reset();
    }

    // Declared before the saver, which is built from its path. Members are made in this order and
    // destroyed in the reverse one, so the folder outlasts the fixture's hold on the saver.
    TempDir temp;
    std::shared_ptr<DataSaver> saver;
    DataContainer& hub = DataContainer::Instance();
};

TEST_F(NewCareerCreation, SavesTheProfileTheLeagueAndTheSlotSummary) {
    // Create does not open a slot of its own: the caller adds one first, and the career goes into
    // it.
    const std::string slot = hub.AddNewSave();
    test::RecordingAnalytics analytics;
    NewCareer::Choices choices = Valid();
    choices.difficulty = NewCareer::ConfigurationDifficulty::HARD;
    choices.mode = Mode::CAREER;
    choices.areInjuriesOn = true;
    const auto season = NewCareer::Create(choices, &analytics);
    saver->WaitForPendingSaves();
    const auto farm = saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM);
    ASSERT_TRUE(farm) << "the farm team is made and stored with the league";
    EXPECT_FALSE(farm->Name.empty());

    // Dropping both containers' memory makes the checks below read what was really stored.
    hub.RestartGame();
    BaseballDataContainer::Instance()->RestartGame();
    const auto profile = hub.GetPlayer();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->IsFirstSave);
    const auto stored = BaseballDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(stored);
    const auto team = stored->GetBaseballTeamById(profile->TeamId);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->CoachName, "Ada Marsh");
    EXPECT_TRUE(stored->AreInjuriesEnabled);
    const auto saves = hub.GetListGameSaves();
    ASSERT_EQ(saves->size(), 1u);
    EXPECT_EQ(saves->front().GameId, slot);
    EXPECT_EQ(hub.GetLastGameSaveId(), slot);
    // The summary repeats facts of the league and its options, so the slot list can be shown
    // without loading a career. The checks hold it against the stored team and the choices made
    // above.
    EXPECT_EQ(saves->front().TeamName, team->teamCompleteName());
    EXPECT_TRUE(saves->front().IsHardMode);
    EXPECT_TRUE(saves->front().IsCareerMode);
    // The value comes from the clock, so all that can be asked is that it was set.
    EXPECT_GT(saves->front().LastModificationDate, 0);
    // Comparing whole lists also fixes the order, difficulty before mode before injuries, and
    // rules out extra events.
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"EVENT_HARD_MODE", "EVENT_MODE_CAREER", "EVENT_ENABLE_INJURIES"}));
}

// Slot ids are not the game's to draw: two careers of one seed keep a slot
// each, and the league a seed makes does not hang on the slots made before it
// (the second career comes after two slots left without one).
TEST_F(NewCareerCreation, CareersOfOneSeedKeepTheirOwnSlotsAndTheSameLeague) {
    const auto createSeeded = [&](int slotsBefore) {
        // Seeding again before each career gives both the same start. The empty slots are added
        // after the seed, so if slot ids used up the game's random numbers, the second league
        // would come out different.
        RandomExtension::Seed(2024);
        for (int i = 0; i < slotsBefore; ++i) hub.AddNewSave();
        const std::string slot = hub.AddNewSave();
        NewCareer::Create(Valid(), nullptr);
        saver->WaitForPendingSaves();
        return slot;
    };
    // A braced list is evaluated from left to right, so the career with no empty slots before it
    // is surely made first.
    const std::vector<std::string> slots{createSeeded(0), createSeeded(2)};
    ASSERT_NE(slots[0], slots[1]);
    const auto listed = hub.GetListGameSaves();
    ASSERT_TRUE(listed);
    // Four slots were added in all, 1 + 3, but the two left empty are not listed.
    ASSERT_EQ(listed->size(), 2u);

    std::vector<std::uint64_t> leagues;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(slots[i]);
        EXPECT_EQ((*listed)[i].GameId, slots[i]);
        // The slot is chosen before the restart, so that everything loaded afterwards comes from
        // this career and not from the last one played.
        hub.SetGameSaveId(slots[i]);
        hub.RestartGame();
        BaseballDataContainer::Instance()->RestartGame();
        const auto profile = hub.GetPlayer();
        const auto season = BaseballDataContainer::Instance()->GetSeason();
        ASSERT_TRUE(profile);
        ASSERT_TRUE(season);
        const auto team = season->GetBaseballTeamById(profile->TeamId);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->CoachName, "Ada Marsh");
        EXPECT_TRUE(saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM));
        // The fingerprint sums up the season in one number, which allows the two leagues to be
        // compared after the first has been unloaded.
        test::RecordFingerprint league;
        league.Add(*season);
        leagues.push_back(league.Value());
    }
    EXPECT_EQ(leagues[0], leagues[1]);
}

TEST_F(NewCareerCreation, ARefusedCareerCreatesNothing) {
    hub.AddNewSave();
    NewCareer::Choices choices = Valid();
    choices.coachName.clear();
    // The refusal has to come before the first write. A profile, a listed slot or a last slot id
    // left behind would point to a career that does not exist.
    EXPECT_THROW(NewCareer::Create(choices, nullptr), std::invalid_argument);
    EXPECT_FALSE(hub.GetPlayer());
    EXPECT_FALSE(hub.GetListGameSaves()) << "no slot is listed without its career";
    EXPECT_FALSE(hub.GetLastGameSaveId());
}

TEST_F(NewCareerCreation, ASlotHoldingACareerIsNeverMadeOver) {
    hub.AddNewSave();
    // Follows the saver's own folder layout and must change along with it, or the damaged file
    // would lie where no one looks.
    const auto profile = temp.Path() / "XB21" / ("Save_" + saver->GetCurrentGameId()) / "PREFS_PLAYER.binary";
    std::filesystem::create_directories(profile.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before GetPlayer reads it.
    std::ofstream(profile, std::ios::binary) << "damaged";
    // The damaged profile loads as null, just like an empty slot. Create therefore cannot go by
    // the loaded player alone and has to notice the file itself, or it would write over a career
    // that might still be rescued.
    ASSERT_FALSE(hub.GetPlayer());
    EXPECT_THROW(NewCareer::Create(Valid(), nullptr), std::runtime_error);
    std::ifstream in(profile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damaged");
    EXPECT_FALSE(hub.GetListGameSaves());
}

// A sport that starts careers with the shared types alone: its keeper makes
// the team and the options and keeps the league it is handed.
class StandInCareerKeeper : public ISportDataContainer {
public:
    void RestartGame() override {}
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override {
        return test::FakeTeam::Of(city, name, color);
    }
    // Takes no notice of the scenario. The scenario id found in the request later on must
    // therefore be filled in by NewCareer and not by the sport.
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario*) const override {
        return std::make_shared<SeasonConfig>();
    }
    // Just remembers the pointer, so the test can tell whether the league handed over is the one
    // that was made.
    void SaveNewLeague(const std::shared_ptr<Season>& season) override { saved = season; }

    std::shared_ptr<Season> saved;
};

// Adds nothing of its own, as the test only follows the pointer to see that the roster is passed
// on.
class StandInRoster : public CustomRoster {};

// Takes the game type for the test and gives it back, registration and all.
struct BorrowedGameType {
    explicit BorrowedGameType(GameType type) : type(type) { DataContainer::Instance().Type = type; }
    // This body runs before the members are destroyed, so the game type is back to baseball by the
    // time the registration member is torn down.
    ~BorrowedGameType() { DataContainer::Instance().Type = GameType::Baseball; }
    // Has to stay above the registration, which is initialised from it.
    GameType type;
    test::KeptRegistration registration{type};
};

TEST_F(NewCareerCreation, TheGameTypesSportMakesAndKeepsTheLeague) {
    const BorrowedGameType standIn(GameType::Hockey);
    const auto keeper = std::make_shared<StandInCareerKeeper>();
    std::optional<NewLeagueRequest> asked;
    const auto league = std::make_shared<test::FakeSeason>();
    // The league factory captures the test's locals by reference, so it can record the request and
    // hand back a league the test already knows.
    SportRegistry::Instance().Register(
        standIn.type, {.dataContainer = keeper,
                       .controller = {},
                       .makeTextEngines = {},
                       .createLeague = [&](const NewLeagueRequest& request) -> std::shared_ptr<Season> {
                           // A copy is kept, because the reference is only good for the length of
                           // the call.
                           asked = request;
                           // The user's team joins the league here, and the stored profile is
                           // later checked against this same team's id.
                           league->AddNewTeam(request.userTeam);
                           return league;
                       }});
    hub.AddNewSave();
    Scenario scenario = ConfigurableScenario();
    scenario.RosterToUse = "1998";
    NewCareer::Choices choices = Valid();
    choices.scenario = &scenario;
    choices.modRoster = std::make_shared<StandInRoster>();

    const auto season = NewCareer::Create(choices, nullptr);
    saver->WaitForPendingSaves();
    // Both checks compare addresses: one and the same league goes from the factory to the keeper
    // and back to the caller.
    EXPECT_EQ(season, league);
    EXPECT_EQ(keeper->saved, league);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->userTeam->City, "Portland");
    EXPECT_EQ(asked->config->ScenarioId, "REBUILD");
    ASSERT_TRUE(asked->scenario);
    EXPECT_EQ(asked->scenario->rosterToUse, "1998");
    EXPECT_EQ(asked->modRoster, choices.modRoster);
    hub.RestartGame();
    ASSERT_TRUE(hub.GetPlayer());
    EXPECT_EQ(hub.GetPlayer()->TeamId, asked->userTeam->Id);
    ASSERT_TRUE(hub.GetListGameSaves());
    EXPECT_EQ(hub.GetListGameSaves()->size(), 1u);
}

TEST_F(NewCareerCreation, AGameTypeWithoutASportStartsNoCareer) {
    const BorrowedGameType standIn(GameType::Hockey);
    // Takes out whatever is registered for the borrowed type. Create then finds no sport to make
    // the league and must stop before it writes a profile or lists the slot.
    SportRegistry::Instance().Unregister(standIn.type);
    hub.AddNewSave();
    EXPECT_THROW(NewCareer::Create(Valid(), nullptr), std::invalid_argument);
    EXPECT_FALSE(hub.GetPlayer());
    EXPECT_FALSE(hub.GetListGameSaves());
}

TEST(NewCareerMods, AModRosterIsCheckedBeforeUse) {
    TempDir mods;
    std::vector<InstalledMod> installed;
    // Each mod gets a folder of its own and an entry in the installed list, as LoadModRoster finds
    // a mod by its id there.
    const auto write = [&](int id, const std::string& file, const std::string& text) {
        const auto folder = mods.Path() / (std::to_string(id) + "_1");
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file) << text;
        installed.push_back({id, 1, folder});
    };
    write(1, "roster.json",
          R"({"Version": 1, "ListTeams": [{"City": "Denver", "ListBatters": [], "ListPitchers": []}]})");
    // Proper JSON of the wrong shape: a city has to be text, not a number.
    write(2, "roster.json", R"({"ListTeams": [{"City": 7}]})");
    write(3, "notes.txt", "no roster here");
    std::string tooMany = R"({"ListTeams": [)";
    // Builds a list of 65 teams, more than a roster may have. The comma is left out before the
    // first entry, so the JSON is well formed and the count is the only reason to refuse it.
    for (int i = 0; i < 65; ++i)
        tooMany += std::string(i ? "," : "") + R"({"City": "Denver"})";
    write(4, "roster.json", tooMany + "]}");
    write(5, "roster.json", "{ not json");

    const auto good = NewCareer::LoadModRoster(installed, 1);
    ASSERT_TRUE(good.roster) << good.error;
    const auto* roster = dynamic_cast<const BaseballCustomRoster*>(good.roster.get());
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->ListTeams.front().City, "Denver");
    // Ids 0, -3 and 9 were not installed, while 2 to 5 are installed but unusable. Both kinds give
    // no roster and an error that names the id.
    for (int id : {0, -3, 2, 3, 4, 5, 9}) {
        const auto bad = NewCareer::LoadModRoster(installed, id);
        EXPECT_FALSE(bad.roster) << id;
        EXPECT_NE(bad.error.find(std::to_string(id)), std::string::npos) << id << ": " << bad.error;
    }

    // A modded scenario whose mod could not be read still starts, on the packaged rosters.
    Scenario modded = ConfigurableScenario();
    auto config = std::make_shared<SeasonConfig>(*modded.SeasonConfig);
    // The choices below carry no modRoster although the scenario is marked as modded, and Refusal
    // has to accept that.
    config->IsModdedConfig = true;
    modded.SeasonConfig = config;
    NewCareer::Choices choices = Valid();
    choices.scenario = &modded;
    EXPECT_EQ(NewCareer::Refusal(choices), "");
}

} // namespace
} // namespace xb

namespace xb {
namespace {

// The packaged scenarios can all be played: a forced team is a catalogue city
// and every scenario explains itself.
TEST(NewCareerRules, ThePackagedScenariosCanBePlayed) {
    Resources::SetRoot(test::AssetsDir());
    const auto scenarios = JsonConverter::FromResFile<ScenarioMetadatas>(ScenarioMetadatas::RESOURCE_PATH);
    const auto teams = JsonConverter::FromResFile<TeamData>("Data/teams");
    // Without a lower limit, an empty catalogue would pass, as the loop would have nothing to
    // check.
    ASSERT_GE(scenarios.ListScenarios.size(), 5u);
    for (const Scenario& scenario : scenarios.ListScenarios) {
        EXPECT_FALSE(scenario.Description.empty()) << scenario.Id;
        EXPECT_FALSE(scenario.SeasonConfig->IsModdedConfig)
            << scenario.Id << ": a packaged scenario needs no installed mod";
        if (scenario.SeasonConfig->IsForcingTeam) {
            // The forced team is matched to a city by its exact name, so a spelling that differs
            // in one letter fails here.
            EXPECT_TRUE(std::any_of(teams.listCities.begin(), teams.listCities.end(), [&](const City& city) {
                return city.name == scenario.SeasonConfig->ForcedTeam;
            })) << scenario.Id;
        }
        // A time limit needs a number of seasons above zero; without a limit, MaxSeasons is not
        // looked at.
        if (scenario.SeasonConfig->IsTimeLimited) {
            EXPECT_GT(scenario.SeasonConfig->MaxSeasons, 0) << scenario.Id;
        }
    }
}

} // namespace
} // namespace xb
