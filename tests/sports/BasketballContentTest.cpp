// Basketball's packaged league content: the two-conference team catalogue,
// the rosters with their legends, the street teams that name them and the
// court commentary lines.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "model/TeamData.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballGenerator.h"
#include "sports/basketball/BlacktopTeams.h"
#include "sports/basketball/PersonaCourtSamples.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace xb {
namespace {

// GoogleTest builds a new fixture, and so a new keeper, for each test. SetUp points the resource
// root at the test assets before it resets the rosters, so what a test then asks for is read from
// those assets.
class BasketballContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(test::AssetsDir());
        keeper.ResetExistingPlayers();
    }
    void TearDown() override { keeper.ResetExistingPlayers(); }

    BasketballDataContainer keeper;
};

TEST_F(BasketballContentTest, TheCatalogueOffersBothConferencesAndEnoughNames) {
    const auto catalogue = JsonConverter::FromResFile<TeamData>(BasketballGenerator::TEAMS_RESOURCE_PATH);
    // A missing key starts at 0, so a conference without cities fails the count below instead of
    // going unnoticed.
    std::map<int, int> perConference;
    for (const auto& city : catalogue.listCities) ++perConference[city.conference];
    // Besides the user's city, each conference still fields 15.
    EXPECT_GE(perConference[0], 16);
    EXPECT_GE(perConference[1], 16);
    EXPECT_GE(catalogue.getListTeamNames().size(), 30U);
    for (const auto& name : catalogue.getListTeamNames()) EXPECT_FALSE(catalogue.getLogoFromTeamName(name).empty());
}

TEST_F(BasketballContentTest, EveryCityHasPlayersAndTheStreetLegendsExist) {
    const auto& rosters = keeper.getExistingPlayers();
    // Equal addresses mean the second call hands out the same rosters and not a fresh load.
    EXPECT_EQ(&rosters, &keeper.getExistingPlayers());
    const auto catalogue = JsonConverter::FromResFile<TeamData>(BasketballGenerator::TEAMS_RESOURCE_PATH);
    // The rosters are keyed by city name, so a city renamed in the catalogue must be renamed there
    // too.
    for (const auto& city : catalogue.listCities) EXPECT_TRUE(rosters.contains(city.name)) << city.name;
    // This has to stop the test, because at() below would throw on a missing entry.
    ASSERT_TRUE(rosters.contains(BasketballDataContainer::FREE_AGENTS_ENTRY));
    std::set<std::string> legends;
    for (const auto& player : rosters.at(BasketballDataContainer::FREE_AGENTS_ENTRY)) {
        EXPECT_TRUE(player->IsLegendary());
        legends.insert(player->UniqueId);
    }

    const auto templates = BlacktopTeams::Load();
    std::map<BlacktopTeam::TeamType, int> perType;
    for (const auto& team : templates.ListTeams) {
        ++perType[team.Type];
        EXPECT_FALSE(team.Name.empty());
        EXPECT_FALSE(team.Description.empty());
        EXPECT_FALSE(team.Image.empty());
        // Seven characters are a hash sign and six hex digits, as in #123456.
        EXPECT_EQ(team.TeamColor.size(), 7U);
        // The lookup must point into the list itself. Two teams with one id would fail here as
        // well, since the lookup can return only one of them.
        EXPECT_EQ(templates.GetTeamById(team.Id), &team);
        if (team.Type != BlacktopTeam::TeamType::LEGENDS) continue;
        EXPECT_EQ(team.ListLegendIds.size(), 5U);
        // The ids in a team are the UniqueId values of the free agent legends, gathered above for
        // this check.
        for (const auto& id : team.ListLegendIds) EXPECT_TRUE(legends.contains(id)) << id;
    }
    EXPECT_EQ(perType[BlacktopTeam::TeamType::BENCH], 1);
    EXPECT_EQ(perType[BlacktopTeam::TeamType::RANDOM], 1);
    EXPECT_EQ(perType[BlacktopTeam::TeamType::RANDOM_STARS], 1);
    EXPECT_GE(perType[BlacktopTeam::TeamType::LEGENDS], 2);
    EXPECT_FALSE(templates.GetTeamById(999));
}

TEST_F(BasketballContentTest, EveryHighlightHasFiveLinesOrMore) {
    const auto samples = PersonaCourtSamples::Load();
    std::map<PersonaCourtSample::Trigger, int> perTrigger;
    for (const auto& sample : samples.ListSamples) ++perTrigger[sample.SampleTrigger];
    // A trigger without lines has no entry in the map, so the loop below would never visit it; the
    // size check is what catches it.
    ASSERT_EQ(perTrigger.size(), static_cast<std::size_t>(PersonaCourtSample::TRIGGERS));
    for (const auto& [trigger, count] : perTrigger) EXPECT_GE(count, 5) << static_cast<int>(trigger);

    // A trigger number outside the enum must be refused while reading and not be cast into a value
    // no code handles.
    const auto malformed = nlohmann::json::parse(R"({"ListSamples":[{"Id":1,"Text":"x","SampleTrigger":9}]})");
    EXPECT_THROW(malformed.get<PersonaCourtSamples>(), std::invalid_argument);
}

} // namespace
} // namespace xb
