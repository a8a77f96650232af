// Loads the packaged farm, scouting and university data and checks what the
// rules rely on: one generator of each kind with sane prices, every level-up
// table long enough for every level, the defaults of the scouting tuning, five
// continents indexed by id, enough bio and report variants, bios that only use
// the tokens their writers fill, and twenty universities indexed by id.

#include "model/IdleGeneratorsData.h"
#include "model/JsonConverter.h"
#include "model/MinorTeam.h"
#include "model/Resources.h"
#include "model/Scout.h"
#include "model/ScoutingMetadata.h"
#include "model/SportsPlayer.h"
#include "model/UniversityMetadatas.h"
#include "support/TestEnvironment.h"
#include "text/BaseProceduralTextEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Default lower bound for CheckVariants. Lists with a stricter need pass their own minimum, such
// as 10 for the continent names.
constexpr std::size_t MIN_VARIANTS = 5;

// Tokens the scouting engine fills in a bio, then the template engine's own.
const std::set<std::string> BIO_TOKENS = {"NICKNAME",   "FNAME", "NAME",     "JOB",     "TEAMSIZE", "COMPANY",
                                          "NEWSPAPER",  "BOOK",  "FAKETEAM", "EPITHET", "UHEA",     "HEA",
                                          "HER",        "OWN",   "RCITY",    "RNAME",   "RFNAME",   "BAND",
                                          "RESTAURANT", "HOTEL", "MOVIE"};

// Fixture whose data is loaded once and shared by the tests below through static members. The
// Check helpers are static and use EXPECT, so a bad entry is reported with its list name and the
// remaining entries are still checked.
class FarmContentTest : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite. The asset root is set first
    // because the three loads name their files by RESOURCE_PATH alone.
    static void SetUpTestSuite() {
        Resources::SetRoot(test::AssetsDir());
        generators = JsonConverter::FromResFile<IdleGeneratorsData>(IdleGeneratorsData::RESOURCE_PATH);
        scouting = JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH);
        universities = JsonConverter::FromResFile<UniversityMetadatas>(UniversityMetadatas::RESOURCE_PATH);
    }

    // Every upper-case word of the text is one of `tokens`.
    static void CheckTokens(const std::string& where, const std::string& text, std::set<std::string> tokens) {
        // Matches a whole run of two or more capitals, so the single letters in "A coach" or "I"
        // pass, "Her" passes, and UHEA is taken as one word instead of as HEA. A digit or
        // underscore touching the run is a word character and prevents the match. The regex is
        // static so that it is built once for the many texts checked.
        static const std::regex upperWord(R"(\b[A-Z]{2,}\b)");
        // A default-constructed sregex_iterator is the end marker. The iterator points into the
        // text, which must therefore outlive the loop; the reference parameter does.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), upperWord);
             it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(tokens.count(it->str()))
                << where << ": \"" << it->str() << "\" is filled by nobody in: " << text;
    }

    // Checks length, repeats and empty entries separately, so one run can report all three
    // problems for the same list.
    static void CheckVariants(const std::string& name, const std::vector<std::string>& list,
                              std::size_t minimum = MIN_VARIANTS) {
        EXPECT_GE(list.size(), minimum) << name;
        // A set drops repeats, so the sizes differ when two entries are equal: five entries with
        // one repeated give a set of four. The comparison is exact, so entries that differ in case
        // or spacing count as different.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
            << name << " repeats an entry";
        for (const auto& entry : list)
            EXPECT_FALSE(entry.empty()) << name;
    }

    // One "{0}" and no other brace.
    static void CheckOneArgument(const std::string& name, const std::vector<std::string>& list) {
        // The length, repeat and empty checks come along here, so callers need not call
        // CheckVariants as well.
        CheckVariants(name, list);
        for (const auto& entry : list) {
            EXPECT_NE(entry.find("{0}"), std::string::npos) << name << ": " << entry;
            // The search above proves that the placeholder is there at least once, and this count
            // rules out a second one. "{0} and {1}" passes the search but has two opening braces
            // and fails here.
            EXPECT_EQ(std::count(entry.begin(), entry.end(), '{'), 1) << name << ": " << entry;
        }
    }

    // Inline static members need no definition outside the class. They hold default-constructed
    // objects until SetUpTestSuite assigns the loaded data.
    static inline IdleGeneratorsData generators;
    static inline ScoutingMetadata scouting;
    static inline UniversityMetadatas universities;
};

TEST_F(FarmContentTest, OneGeneratorOfEachKindWithSanePrices) {
    // The lookup is repeated for each kind, and the kind is printed with a failure because the
    // checks themselves look the same for all three.
    for (const int kind :
         {MinorTeam::REVENUE_TYPE_TRAINING, MinorTeam::REVENUE_TYPE_MONEY, MinorTeam::REVENUE_TYPE_FANS}) {
        auto generator = generators.getGeneratorByRevenueType(kind);
        // ASSERT ends the test here because the lines below dereference the result.
        ASSERT_TRUE(generator) << kind;
        EXPECT_GT(generator->initialCost, 0) << kind;
        EXPECT_GT(generator->initialRevenue, 0) << kind;
        EXPECT_GE(generator->coefficient, 1) << kind;
        EXPECT_GE(generator->maxLevel, 1) << kind;
        int previous = 0;
        // getNextLevelPrice works from Count, so the loop uses Count itself as its counter. It
        // visits 0 to maxLevel - 1, the levels from which one more can still be bought; at
        // maxLevel there is no next price to check.
        for (generator->Count = 0; generator->Count < generator->maxLevel; ++generator->Count) {
            const int price = generator->getNextLevelPrice();
            // Equal neighbours are allowed because prices are cut to whole numbers: a cost of 10
            // with a coefficient of 1.05 gives 10 and then 10.5, which is also 10. For the first
            // level the comparison is with 0, so it just rules out a negative price.
            EXPECT_GE(price, previous) << kind;
            EXPECT_LT(price, 100000) << kind;
            previous = price;
        }
    }
    // Each of the three kinds was found above, so a total of three also proves that no kind is
    // defined twice.
    EXPECT_EQ(generators.listGenerators.size(), 3u);
}

// A new farm can afford its second fan level after a few wins.
TEST_F(FarmContentTest, NewFarmEconomyGetsGoing) {
    const auto fans = MinorTeam::getGeneratorForRevenueType(generators, {0}, MinorTeam::REVENUE_TYPE_FANS);
    ASSERT_TRUE(fans);
    // The missing fans divided by the fans one click brings, with one win counted as one click.
    // With a price of 60, 10 starting fans and 10 fans per click this would be 5 wins. The revenue
    // is a double, so a fraction of a win is kept and 10.5 would fail the upper limit.
    const double winsNeeded =
        (fans->getNextLevelPrice() - MinorTeam::START_FANS) / fans->getRevenuePerClick();
    // Zero or less would mean that a new farm could buy the level before playing at all.
    EXPECT_GT(winsNeeded, 0);
    EXPECT_LE(winsNeeded, 10);
}

TEST_F(FarmContentTest, ScoutingTuningKeepsItsDefaults) {
    // A default-constructed object supplies the expected values, so no number is repeated here.
    // Changing a default in the class or in the packaged data without the other makes this test
    // fail.
    const ScoutingMetadata defaults;
    EXPECT_DOUBLE_EQ(scouting.ProspectProbability, defaults.ProspectProbability);
    EXPECT_EQ(scouting.ScoutRatingLowAccuracy, defaults.ScoutRatingLowAccuracy);
    EXPECT_EQ(scouting.ScoutRatingMediumAccuracy, defaults.ScoutRatingMediumAccuracy);
    EXPECT_EQ(scouting.ScoutRatingHighAccuracy, defaults.ScoutRatingHighAccuracy);
    EXPECT_EQ(scouting.ScoutSkillMediumThreshold, defaults.ScoutSkillMediumThreshold);
    EXPECT_EQ(scouting.ScoutSkillHighThreshold, defaults.ScoutSkillHighThreshold);
    EXPECT_EQ(scouting.ProbabilityForRetiredToScout, defaults.ProbabilityForRetiredToScout);
    EXPECT_EQ(scouting.ProbabilityToSendRumorMessage, defaults.ProbabilityToSendRumorMessage);
    EXPECT_EQ(scouting.RefreshDraftScoutsPrice, defaults.RefreshDraftScoutsPrice);
}

TEST_F(FarmContentTest, LevelUpTablesCoverEveryLevel) {
    // The loop goes over pointers so that the tables are not copied. The braced list needs one
    // common type, so a table with another element type would not compile here.
    for (const auto* table :
         {&scouting.ListScoutLevelUpRequiredProspects, &scouting.ListScoutLevelUpRequiredPicks,
          &scouting.ListScoutLevelUpTrainingPrices, &scouting.ListDraftScoutLevelUpRequiredProspects}) {
        // A table may be longer than MAX_LEVEL, and the extra entries are checked too.
        ASSERT_GE(table->size(), static_cast<std::size_t>(Scout::MAX_LEVEL));
        for (std::size_t i = 0; i < table->size(); ++i) {
            EXPECT_GT((*table)[i], 0);
            // The first entry has no predecessor, and i - 1 on an unsigned zero would wrap to a
            // huge index. The sequence 2, 2, 5 passes, while 2, 5, 4 fails at its last entry.
            if (i > 0) {
                EXPECT_GE((*table)[i], (*table)[i - 1]);
            }
        }
    }
}

TEST_F(FarmContentTest, FiveContinentsIndexedById) {
    ASSERT_EQ(scouting.ListContinents.size(), 5u);
    for (std::size_t i = 0; i < scouting.ListContinents.size(); ++i) {
        const auto& continent = scouting.ListContinents[i];
        // The id must equal the position, so that indexing the list by an id finds the right
        // continent. Reordering the data without renumbering it fails here.
        EXPECT_EQ(continent.Id, static_cast<int>(i));
        EXPECT_FALSE(continent.Name.empty());
        EXPECT_FALSE(continent.WorldCupTeamName.empty());
        // regex_match has to cover the whole string, so "#1A2B3C" passes while lower-case digits,
        // a missing hash or an added alpha pair fail.
        EXPECT_TRUE(std::regex_match(continent.WorldCupTeamColor, std::regex("#[0-9A-F]{6}")))
            << continent.Name;
        CheckVariants(continent.Name + " cities", continent.ListCities);
        // Names need at least ten entries, twice the default that is enough for the cities.
        CheckVariants(continent.Name + " names", continent.ListNames, 10);
    }
}

TEST_F(FarmContentTest, BiosUseOnlyTheTokensTheirWritersFill) {
    // A candidate list of ten coaches never repeats a bio.
    CheckVariants("ListCoachBios", scouting.ListCoachBios, MinorTeam::AVAILABLE_COACHES_COUNT);
    CheckVariants("ListScoutBios", scouting.ListScoutBios);
    CheckVariants("ListRetiredPlayerScoutBios", scouting.ListRetiredPlayerScoutBios);
    // The allowed sets are built up by copying: the coach set adds the age token to BIO_TOKENS,
    // and the scout set adds OCITY to the coach set. A coach bio that uses OCITY therefore fails,
    // while a scout bio may use it.
    auto coachTokens = BIO_TOKENS;
    coachTokens.insert(BaseProceduralTextEngine::AGE_TOKEN);
    for (const auto& bio : scouting.ListCoachBios)
        CheckTokens("coach bio", bio, coachTokens);
    auto scoutTokens = coachTokens;
    scoutTokens.insert("OCITY");
    for (const auto& bio : scouting.ListScoutBios)
        CheckTokens("scout bio", bio, scoutTokens);
    // Bios of retired players share the token set of the ordinary scouts, so a token added for one
    // kind of scout is accepted in both lists.
    for (const auto& bio : scouting.ListRetiredPlayerScoutBios)
        CheckTokens("retired scout bio", bio, scoutTokens);
    // The legends' bios are shown as written.
    for (const auto* bio : {&scouting.IlsarBio, &scouting.VelkornBio}) {
        EXPECT_FALSE(bio->empty());
        // With an empty set of allowed tokens, a word of two or more capitals fails, even an
        // ordinary abbreviation.
        CheckTokens("legend bio", *bio, {});
    }
}

TEST_F(FarmContentTest, BioFillersAndReportTexts) {
    // Each list is paired with its name so that a failure says which one is wrong. Pointers avoid
    // copying the lists into the table.
    for (const auto& [name, list] : std::vector<std::pair<std::string, const std::vector<std::string>*>>{
             {"ListEpithets", &scouting.ListEpithets},
             {"ListNicknames", &scouting.ListNicknames},
             {"ListJobs", &scouting.ListJobs},
             {"ListTeamSizes", &scouting.ListTeamSizes},
             {"ListFirstNewspapers", &scouting.ListFirstNewspapers},
             {"ListSecondNewspapers", &scouting.ListSecondNewspapers},
             {"ListCompanies", &scouting.ListCompanies},
             {"ListFirstFakeTeams", &scouting.ListFirstFakeTeams},
             {"ListSecondFakeTeams", &scouting.ListSecondFakeTeams},
             {"ListFirstBooks", &scouting.ListFirstBooks},
             {"ListSecondBooks", &scouting.ListSecondBooks},
             {"ListReportIntroductions", &scouting.ListReportIntroductions},
             {"ListRatingBadAdjectives", &scouting.ListRatingBadAdjectives},
             {"ListRatingBelowAverageAdjectives", &scouting.ListRatingBelowAverageAdjectives},
             {"ListRatingAboveAverageAdjectives", &scouting.ListRatingAboveAverageAdjectives},
             {"ListRatingGreatAdjectives", &scouting.ListRatingGreatAdjectives}}) {
        CheckVariants(name, *list);
        // Fillers may themselves contain these four tokens but no others, so an entry with FNAME
        // or COMPANY in it fails.
        for (const auto& entry : *list)
            CheckTokens(name, entry, {"HER", "HEA", "OWN", "UHEA"});
    }
    // These texts take one argument in place of named tokens, so they go through the placeholder
    // check and skip CheckTokens.
    for (const auto& [name, list] : std::vector<std::pair<std::string, const std::vector<std::string>*>>{
             {"ListRatingContactReports", &scouting.ListRatingContactReports},
             {"ListRatingPowerReports", &scouting.ListRatingPowerReports},
             {"ListRatingSpeedReports", &scouting.ListRatingSpeedReports},
             {"ListRatingPitchingReports", &scouting.ListRatingPitchingReports},
             {"ListRatingCommandReports", &scouting.ListRatingCommandReports},
             {"ListRatingStrikeoutsReports", &scouting.ListRatingStrikeoutsReports},
             {"ListRatingDefenseReports", &scouting.ListRatingDefenseReports},
             {"ListRatingReportLabel", &scouting.ListRatingReportLabel}})
        CheckOneArgument(name, *list);
}

// Draft descriptions are picked by the prospect's potential, 0 to 5.
TEST_F(FarmContentTest, DraftReportsCoverEveryPotential) {
    // Unlike the rating reports, these texts are checked for both their argument and their tokens.
    for (const auto& [name, list] : std::vector<std::pair<std::string, const std::vector<std::string>*>>{
             {"ListDraftReportAwfulPlayers", &scouting.ListDraftReportAwfulPlayers},
             {"ListDraftReportBadPlayers", &scouting.ListDraftReportBadPlayers},
             {"ListDraftReportMediumPlayers", &scouting.ListDraftReportMediumPlayers},
             {"ListDraftReportGoodPlayers", &scouting.ListDraftReportGoodPlayers},
             {"ListDraftReportGreatPlayers", &scouting.ListDraftReportGreatPlayers},
             {"ListDraftReportAmazingPlayers", &scouting.ListDraftReportAmazingPlayers}}) {
        CheckOneArgument(name, *list);
        // Potentials count from zero, so a maximum of 5 needs six entries. CheckOneArgument asks
        // for just five, which would leave the highest potential without a text.
        EXPECT_GE(list->size(), static_cast<std::size_t>(SportsPlayer::POTENTIAL_MAX + 1)) << name;
        for (const auto& entry : *list)
            CheckTokens(name, entry, {"HER", "HEA", "OWN", "UHEA"});
    }
}

TEST_F(FarmContentTest, TwentyUniversitiesIndexedById) {
    // The test stops on a wrong count, so the checks below run on a complete list.
    ASSERT_EQ(universities.ListMetadatas.size(), 20u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < universities.ListMetadatas.size(); ++i) {
        const auto& university = universities.ListMetadatas[i];
        EXPECT_EQ(university.Id, static_cast<int>(i));
        // insert returns false in second when the name is already in the set, so a failure prints
        // the later of two universities that share a name.
        EXPECT_TRUE(names.insert(university.Name).second) << university.Name;
        // One expectation covers three texts, so a failure does not tell which of them is empty.
        EXPECT_FALSE(university.City.empty() || university.Description.empty() || university.Motto.empty());
        EXPECT_TRUE(std::regex_match(university.Color, std::regex("#[0-9A-F]{6}"))) << university.Name;
        // -1 or one of the draft class's prospect titles.
        EXPECT_GE(university.PlayerTitleId, -1) << university.Name;
        EXPECT_LE(university.PlayerTitleId, 6) << university.Name;
    }
    // A percentage with both ends allowed: 0 and 100 are valid here.
    EXPECT_GE(universities.ProbabilityToBeFired, 0);
    EXPECT_LE(universities.ProbabilityToBeFired, 100);
}

TEST_F(FarmContentTest, PoliciesAndFacilitiesOfTheOwnUniversity) {
    // There must be at least as many policies as are made available at once, and likewise
    // buildings. The cast turns a negative count into a huge number, which fails here too.
    EXPECT_GE(universities.ListPolicies.size(), static_cast<std::size_t>(universities.AvailablePolicies));
    EXPECT_GE(universities.ListBuildings.size(), static_cast<std::size_t>(universities.AvailableBuildings));
    EXPECT_GT(universities.AvailablePolicies, 0);
    EXPECT_GT(universities.AvailableBuildings, 0);
    // Policies and buildings share this set, so an id must be unique across both lists: a building
    // may not reuse the id of a policy.
    std::set<std::string> ids;
    for (const auto& policy : universities.ListPolicies) {
        EXPECT_TRUE(ids.insert(policy.Id).second) << policy.Id;
        EXPECT_FALSE(policy.Name.empty() || policy.Description.empty());
        // Zero is excluded, since such a policy could never work; 100 is allowed.
        EXPECT_GT(policy.ProbabilityToWork, 0);
        EXPECT_LE(policy.ProbabilityToWork, 100);
    }
    for (const auto& building : universities.ListBuildings) {
        EXPECT_TRUE(ids.insert(building.Id).second) << building.Id;
        EXPECT_FALSE(building.Name.empty() || building.Description.empty());
        EXPECT_GT(building.ProbabilityToGenerateBonus, 0);
        // A building without a prerequisite may leave the field unset or empty, and both forms
        // skip the lookup. The unset case is tested first because the second test dereferences the
        // field. A name that is given must belong to a known building.
        if (building.RequiredBuildingId && !building.RequiredBuildingId->empty()) {
            EXPECT_TRUE(universities.GetBuildingById(*building.RequiredBuildingId)) << building.Id;
        }
    }
}

} // namespace
} // namespace xb
