/*
 * Checks team, city and colour lookups, first on a small inline catalogue and then on the shipped
 * one. The small catalogue is parsed from JSON for the tests that need it, so expected values can
 * be read next to their source. The shipped catalogue is loaded through Resources and walked once,
 * collecting names and logos in sets that later steps use to check cross references. Custom
 * colours are also saved and loaded through a cereal archive.
 */
#include "model/TeamData.h"

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/vector.hpp>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace xb {
namespace {

// The length test comes first, so code[0] and the range after it are valid even for an empty
// string. The unsigned char parameter matters because std::isxdigit is undefined for negative
// values.
bool IsHtmlColor(const std::string& code) {
    return code.size() == 7 && code[0] == '#' &&
           std::all_of(code.begin() + 1, code.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Folds case so that names differing only in capitals collide in a set.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Holds one name per situation: two free ones, one locked with a price and one VIP. The colours
// mix capital and small initials to expose the sort order, and one university has an empty city
// override.
TeamData SmallCatalogue() {
    return JsonConverter::FromJson<TeamData>(R"({
        "listTeamNames": [
            {"name": "Fogcutters", "logo": "logo_fogcutters"},
            {"name": "Lava Lizards", "logo": "logo_lava_lizards", "isLocked": true, "LogoPrice": 10},
            {"name": "Golden Anchors", "logo": "logo_golden_anchors", "isVip": true},
            {"name": "Harbor Lights", "logo": "logo_harbor_lights"}
        ],
        "listColors": [{"name": "Teal", "code": "#12808A"}, {"name": "navy", "code": "#1B2A4A"}],
        "ListUniversityTeamData": [
            {"City": "Boston", "OverrideCity": "Cambridge", "OverrideName": "Crimson Inkwells"},
            {"City": "Seattle", "OverrideCity": "", "OverrideName": "Evergreen Sextants"}
        ]
    })");
}

TEST(TeamData, OffersOnlyFreeNames) {
    const TeamData data = SmallCatalogue();
    // Locked and VIP names are both left out, and the catalogue order is kept.
    EXPECT_EQ(data.getListTeamNames(), (std::vector<std::string>{"Fogcutters", "Harbor Lights"}));
    // Logo lookup ignores case but needs the whole name, so "Harbor" finds nothing. It also covers
    // the locked name that the list above leaves out.
    EXPECT_EQ(data.getLogoFromTeamName("HARBOR lights"), "logo_harbor_lights");
    EXPECT_EQ(data.getLogoFromTeamName("Lava Lizards"), "logo_lava_lizards");
    EXPECT_EQ(data.getLogoFromTeamName("Harbor"), "");
    EXPECT_EQ(data.listTeamNames[1].LogoPrice, 10);
}

TEST(TeamData, SortedColoursMixCatalogueAndCustom) {
    const TeamData data = SmallCatalogue();
    // Shares its name with a catalogue colour but has another code, to show which one wins and
    // that neither is dropped.
    CustomColor sameName;
    sameName.Name = "Teal";
    sameName.ColorCode = "#00FFEE";
    CustomColor own;
    own.Name = "Amber";
    own.ColorCode = "#FFBF00";
    const std::vector<CustomColor> custom{sameName, own};

    const auto sorted = data.GetSortedListColors(custom);
    std::vector<std::string> codes;
    for (const auto& color : sorted)
        codes.push_back(color.name + " " + color.code);
    // Sorting ignores case: by byte value "Teal" would come before "navy". For equal names the
    // catalogue entry precedes the custom one.
    EXPECT_EQ(codes,
              (std::vector<std::string>{"Amber #FFBF00", "navy #1B2A4A", "Teal #12808A", "Teal #00FFEE"}));
    EXPECT_EQ(data.GetColorByName("Teal", custom)->code, "#12808A");
    EXPECT_EQ(data.GetColorByName("Amber", custom)->code, "#FFBF00");
    // Unlike the sort, the lookup is case-sensitive; the catalogue holds "navy".
    EXPECT_EQ(data.GetColorByName("Navy", custom), std::nullopt);
    EXPECT_EQ(sorted[0].ToString(), "TeamColor [name=Amber, code=#FFBF00]");
}

TEST(TeamData, UniversityOverridesByExactCity) {
    const TeamData data = SmallCatalogue();
    EXPECT_EQ(data.GetUniversityOverrideByCity("Boston")->OverrideCity, "Cambridge");
    const auto seattle = data.GetUniversityOverrideByCity("Seattle");
    ASSERT_TRUE(seattle);
    // An entry with an empty OverrideCity is still found, which differs from the nullopt given for
    // an unmatched city.
    EXPECT_EQ(seattle->OverrideCity, "");
    EXPECT_EQ(seattle->OverrideName, "Evergreen Sextants");
    EXPECT_EQ(data.GetUniversityOverrideByCity("boston"), std::nullopt);
}

TEST(City, CustomCitiesAndOrder) {
    const City custom("Custom", "logo_fogcutters", "#123456", 2);
    const City austin("Austin", "", "", 0);
    const City boston("boston", "", "", 1);
    EXPECT_TRUE(custom.IsCustom());
    EXPECT_FALSE(austin.IsCustom());
    EXPECT_LT(City::Compare(austin, boston), 0);
    // By byte value "Custom" would come before "boston", so a plain string comparison of the names
    // would fail here.
    EXPECT_GT(City::Compare(&custom, &boston), 0);
    // A null pointer compares as equal instead of being dereferenced.
    EXPECT_EQ(City::Compare(&austin, nullptr), 0);
}

TEST(CustomColor, NewIdAndSavedForm) {
    CustomColor color;
    // The Id is already filled on construction, and two fresh colours get different ones.
    EXPECT_EQ(color.Id.size(), 7u);
    EXPECT_NE(CustomColor{}.Id, color.Id);
    color.Name = "Harbor Fog";
    color.ColorCode = "#A0B0C0";
    std::stringstream stream;
    {
        // The inner block destroys the output archive before reading starts, since cereal
        // guarantees complete output only after destruction.
        cereal::PortableBinaryOutputArchive out(stream);
        out(std::vector<CustomColor>{color});
    }
    std::vector<CustomColor> loaded;
    cereal::PortableBinaryInputArchive in(stream);
    in(loaded);
    // Stops the test on a wrong size, because loaded[0] would then be out of bounds.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].Id, color.Id);
    EXPECT_EQ(loaded[0].Name, "Harbor Fog");
    EXPECT_EQ(loaded[0].ColorCode, "#A0B0C0");
}

// The shipped catalogue must fill a 30-team league of three conferences even
// when the user's own city is one of a conference's cities and the user plays
// in another conference, so each conference needs eleven cities.
TEST(ShippedTeamCatalogue, HoldsWhatTheLeagueGeneratorsRead) {
    // The root has to be set before FromResFile can resolve the relative name.
    Resources::SetRoot(test::AssetsDir());
    const auto data = JsonConverter::FromResFile<TeamData>("Data/teams");

    std::map<int, int> perConference;
    // Shared by both city lists, so a city may not appear in the main and the alternate list
    // together. The university check below reuses it.
    std::set<std::string> cityNames;
    for (const auto* list : {&data.listCities, &data.ListAlternateCities}) {
        for (const City& city : *list) {
            EXPECT_TRUE(cityNames.insert(city.name).second) << "duplicate city " << city.name;
            EXPECT_TRUE(IsHtmlColor(city.color)) << city.name;
            EXPECT_GE(city.conference, 0);
            EXPECT_LE(city.conference, 2);
            EXPECT_FALSE(city.logo.empty()) << city.name;
            EXPECT_FALSE(city.IsCustom());
        }
    }
    // Counts the main list alone; alternate cities don't help a conference reach eleven. A
    // conference without cities reads as 0 from the map.
    for (const City& city : data.listCities)
        ++perConference[city.conference];
    for (int conference = 0; conference < 3; ++conference)
        EXPECT_GE(perConference[conference], 11);
    EXPECT_GE(data.ListAlternateCities.size(), 3u);

    std::set<std::string> names;
    std::set<std::string> logos;
    for (const TeamName& name : data.listTeamNames) {
        // Names are compared without case because the logo lookup ignores case too, and two such
        // names would be ambiguous.
        EXPECT_TRUE(names.insert(Lower(name.name)).second) << "duplicate name " << name.name;
        EXPECT_TRUE(logos.insert(name.logo).second) << "duplicate logo " << name.logo;
        EXPECT_FALSE(name.logo.empty());
        EXPECT_GE(name.LogoPrice, 0);
        if (name.isLocked) {
            EXPECT_GT(name.LogoPrice, 0) << name.name;
        }
    }
    // 29 computer teams besides the user's, whose own name is left out.
    EXPECT_GE(data.getListTeamNames().size(), 30u);
    // Each main city must use a logo that belongs to some team name, so this runs after the loop
    // that fills the set.
    for (const City& city : data.listCities)
        EXPECT_TRUE(logos.count(city.logo)) << city.logo;

    std::set<std::string> colorNames;
    EXPECT_GE(data.listColors.size(), 12u);
    for (const TeamColor& color : data.listColors) {
        EXPECT_TRUE(colorNames.insert(color.name).second) << color.name;
        EXPECT_TRUE(IsHtmlColor(color.code)) << color.name;
    }

    EXPECT_GE(data.ListUniversityNames.size(), 10u);
    // A set drops repeats, so equal sizes mean there are no duplicate university names.
    EXPECT_EQ(std::set<std::string>(data.ListUniversityNames.begin(), data.ListUniversityNames.end()).size(),
              data.ListUniversityNames.size());
    for (const auto& university : data.ListUniversityTeamData) {
        // Overrides are found by exact city name, so one naming an unknown city could never match
        // a catalogue city.
        EXPECT_TRUE(cityNames.count(university.City)) << university.City;
        EXPECT_FALSE(university.OverrideName.empty());
    }

    // Compares text instead of objects: reading the written JSON and writing it again must give
    // the same string.
    const std::string written = JsonConverter::ToJson(data);
    EXPECT_EQ(JsonConverter::ToJson(JsonConverter::FromJson<TeamData>(written)), written);
}

} // namespace
} // namespace xb
