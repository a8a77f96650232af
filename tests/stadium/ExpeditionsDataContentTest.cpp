/*
 * Loads the shipped expeditions JSON through the production converter and checks the content
 * itself, not the expedition logic. The fixture reads the file afresh for each test, and the tests
 * then walk its stories, artefacts and crew data. Texts pass through one shared helper that
 * rejects empty strings and upper-case words outside a given token list, so a mistyped placeholder
 * fails here rather than appearing on screen. The remaining checks are on unique ids, value ranges
 * and the order of paired settings.
 */
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "stadium/Expedition.h"
#include "stadium/ExpeditionsData.h"
#include "support/TestEnvironment.h"
#include "text/ContentChecks.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

using Theme = Expedition::ExpeditionTheme;

// Words are compared whole, which is why UHEA and HEA both have to be listed. A story using a new
// token fails until the token is added here.
const std::set<std::string> STORY_TOKENS = {"CITY", "COACH", "RIVALTEAM", "TEAMNAME", "CHARACTER", "RANDCHAR",
                                            "UHEA", "HEA", "OWN", "HER"};

// An empty token set is the strictest case: the text must then contain no upper-case word at all.
void ExpectOnlyTokens(const std::string& text, const std::set<std::string>& tokens) {
    EXPECT_FALSE(text.empty());
    for (const auto& word : test::UpperCaseWords(text))
        EXPECT_TRUE(tokens.contains(word)) << text;
}

class ShippedExpeditionsData : public ::testing::Test {
protected:
    // The root has to be set before the load, since the resource path is relative to the assets
    // directory.
    ShippedExpeditionsData() {
        Resources::SetRoot(test::AssetsDir());
        data = JsonConverter::FromResFile<ExpeditionsData>(ExpeditionsData::RESOURCE_PATH);
    }
    ExpeditionsData data;
};

TEST_F(ShippedExpeditionsData, EveryThemeHasStoriesWithRewardedChoices) {
    std::set<std::string> ids;
    std::map<int, int> perTheme;
    for (const auto& story : data.ListStories) {
        // insert().second is false when the id is already in the set, so a duplicate fails and
        // prints its id.
        EXPECT_TRUE(ids.insert(story.Id).second) << story.Id;
        ++perTheme[story.Theme];
        ExpectOnlyTokens(story.Title, STORY_TOKENS);
        ExpectOnlyTokens(story.Text, STORY_TOKENS);
        // With fewer than two choices the player has nothing to decide; ASSERT ends the test at
        // the first such story.
        ASSERT_GE(story.ListChoices.size(), 2u) << story.Id;
        for (const auto& choice : story.ListChoices) {
            ExpectOnlyTokens(choice.Label, STORY_TOKENS);
            ExpectOnlyTokens(choice.SuccessText, STORY_TOKENS);
            ExpectOnlyTokens(choice.FailureText, STORY_TOKENS);
            // Both bounds are exclusive: 1 to 99 pass, so no choice is a certain success or a
            // certain failure.
            EXPECT_GT(choice.BaseProbabilityOfSuccess, 0);
            EXPECT_LT(choice.BaseProbabilityOfSuccess, 100);
            EXPECT_FALSE(choice.ListFailureRewards.empty()) << story.Id;
        }
    }
    // Counts on the themes being numbered without gaps from 0, with Egypt last. A theme added
    // after Egypt needs this bound moved. Indexing the map yields 0 for a theme without stories,
    // which then fails.
    for (int theme = 0; theme <= static_cast<int>(Theme::Egypt); ++theme)
        EXPECT_GT(perTheme[theme], 0) << theme;
    // US stories fit every expedition; an Egypt one is Hard.
    EXPECT_GE(perTheme[0], data.HardDifficultyStoriesCount);
    // Together with the next line this orders easy, regular and hard, so the supply check against
    // the hard count covers the two smaller counts as well.
    EXPECT_LE(data.EasyDifficultyStoriesCount, data.RegularDifficultyStoriesCount);
    EXPECT_LE(data.RegularDifficultyStoriesCount, data.HardDifficultyStoriesCount);
}

TEST_F(ShippedExpeditionsData, ArtefactsOfEveryRarityWithSafeLinks) {
    std::set<int> rarities;
    std::set<std::string> ids;
    for (const auto& artefact : data.ListArtefacts) {
        EXPECT_TRUE(ids.insert(artefact.Id).second) << artefact.Id;
        rarities.insert(static_cast<int>(artefact.Rarity));
        ExpectOnlyTokens(artefact.Name, {});
        ExpectOnlyTokens(artefact.Description, {});
        EXPECT_TRUE(artefact.InfoLink.empty() || artefact.HasSafeLink()) << artefact.InfoLink;
    }
    // The set holds distinct values, so its size reaches RARITY_COUNT when that many different
    // rarities occur among the artefacts, however many share one.
    EXPECT_EQ(rarities.size(), static_cast<std::size_t>(ExpeditionArtefact::RARITY_COUNT));
    EXPECT_GT(data.GetTotalDropWeight(), 0);
    EXPECT_GT(data.MaxExposedArtefacts, 0);
}

TEST_F(ShippedExpeditionsData, CrewTextsNamesAndBudgets) {
    ASSERT_FALSE(data.ListPredefinedArcheologists.empty());
    // The first archeologist must need no museum level, so a player with a new museum has someone
    // to hire.
    EXPECT_EQ(data.ListPredefinedArcheologists.front().RequiredMuseumLevel, 0);
    for (const auto& hero : data.ListPredefinedArcheologists) {
        EXPECT_TRUE(hero.IsHeroArcheologist) << hero.Id;
        EXPECT_FALSE(hero.FirstName.empty());
        EXPECT_FALSE(hero.Bio.empty());
        for (const int skill : {hero.HistorySkill, hero.WitSkill, hero.CharismaSkill}) {
            EXPECT_GE(skill, 0);
            EXPECT_LE(skill, 100);
        }
    }
    EXPECT_EQ(data.ListSubtitles.size(), 8u);
    for (const auto& subtitle : data.ListSubtitles)
        ExpectOnlyTokens(subtitle, {"SPORTS"});
    EXPECT_GE(data.ListBios.size(), 5u);
    for (const auto& bio : data.ListBios)
        ExpectOnlyTokens(bio, {"FNAME", "NAME", "UHEA", "HEA", "OWN", "HER"});
    EXPECT_GE(data.ListExpeditionNames.size(), 5u);
    // Names are templates: without the {0} placeholder there is nowhere to insert the variable
    // part.
    for (const auto& name : data.ListExpeditionNames)
        EXPECT_NE(name.find("{0}"), std::string::npos) << name;
    EXPECT_FALSE(data.ExpeditionEgyptListCities.empty());
    // Pointers let one loop run the same checks on both lists without copying them.
    for (const auto* remarks : {&data.ListHighBudgetFlavorMessages, &data.ListLowBudgetFlavorMessages}) {
        EXPECT_FALSE(remarks->empty());
        for (const auto& remark : *remarks)
            ExpectOnlyTokens(remark, {"RANDCHAR"});
    }
    EXPECT_LT(data.ExpeditionMediumBudgetPrice, data.ExpeditionHighBudgetPrice);
    EXPECT_LT(data.ExpeditionMediumBudgetMoraleBonus, data.ExpeditionHighBudgetMoraleBonus);
}

} // namespace
} // namespace xb
