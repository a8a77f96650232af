/*
 * Loads the shipped stadium catalogue from the assets folder and checks that its contents keep the
 * rules the game relies on. The fixture reads the data anew for each test, and the tests then go
 * through shops, foods, events, visitors, guests, monuments and the cooking show. They look for
 * unique ids, values within range, references that lead somewhere, and texts whose capitalised
 * words are tokens known for that kind of text. An addition to the catalogue that breaks a rule
 * fails with the name or id of the entry in most checks, so the data can be corrected without a
 * debugger.
 */
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"
#include "support/TestEnvironment.h"
#include "text/ContentChecks.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::UpperCaseWords;

// Every capitalised word of each text is one of the tokens its rule replaces.
void ExpectOnlyTokens(const std::vector<std::string>& texts, const std::set<std::string>& tokens,
                      const std::string& list) {
    // An empty token set means that a text may hold no capitalised word at all. An empty list of
    // texts passes, so callers that need at least one text check that themselves.
    for (const auto& text : texts) {
        EXPECT_FALSE(text.empty()) << list;
        for (const auto& word : UpperCaseWords(text))
            EXPECT_TRUE(tokens.contains(word)) << list << ": " << text;
    }
}

// Expects six digits in either case without a leading sign: FFAA00 passes, while #FFAA00 fails on
// its length of seven.
bool IsHexColour(const std::string& text) {
    return text.size() == 6 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

// The coefficient must be above 1 and not merely positive, since a price multiplied by 1 never
// grows and one multiplied by less would fall with each purchase.
bool IsPositiveCurve(const IdleGenerator& generator) {
    return generator.initialCost > 0 && generator.initialRevenue > 0 && generator.coefficient > 1;
}

class ShippedStadiumData : public ::testing::Test {
protected:
    ShippedStadiumData() {
        // The root has to be set before the load, because the resource path is looked up beneath
        // it.
        Resources::SetRoot(test::AssetsDir());
        data = JsonConverter::FromResFile<StadiumData>(StadiumData::RESOURCE_PATH);
    }
    StadiumData data;
};

TEST_F(ShippedStadiumData, ShopsCoverEveryLevelOfTheGenerators) {
    const int highest = data.GetHighestShopLevel();
    ASSERT_GE(highest, 0);
    // Generators are indexed by shop level starting at 0, so a highest level of 3 needs exactly
    // four of them.
    ASSERT_EQ(data.ListGenerators.size(), static_cast<std::size_t>(highest + 1));
    for (const auto& generator : data.ListGenerators)
        EXPECT_TRUE(IsPositiveCurve(generator));
    EXPECT_TRUE(IsPositiveCurve(data.MonumentGenerator));

    std::set<int> ids;
    std::set<int> shopLevels;
    int decorations = 0;
    for (const auto& shop : data.ListShops) {
        // The second part of the result of insert is false when the id was already there, which is
        // how duplicates are found here and in the other tests.
        EXPECT_TRUE(ids.insert(shop.Id).second) << shop.Id;
        EXPECT_FALSE(shop.Name.empty());
        EXPECT_FALSE(shop.Description.empty()) << shop.Name;
        // The fan text may contain PARK, while the tourist text may have no token.
        ExpectOnlyTokens({shop.PersonaText}, {"PARK"}, shop.Name);
        ExpectOnlyTokens({shop.TouristText}, {}, shop.Name);
        EXPECT_GT(shop.Price, 0) << shop.Name;
        EXPECT_GE(shop.Level, 0) << shop.Name;
        // The range starts at -1 and ends one below the largest stadium size.
        EXPECT_GE(shop.SizeRequired, -1) << shop.Name;
        EXPECT_LE(shop.SizeRequired, Stadium::MAX_SIZE - 1) << shop.Name;
        // A scoped enum can hold a number that none of its members has, so the value is compared
        // with the last member. A type added after that one needs this bound moved.
        EXPECT_LE(static_cast<int>(shop.Type), static_cast<int>(StadiumShop::ShopType::TYPE_DECORATIONS));
        // Decorations are counted apart and don't fill a level, so a level that has nothing but
        // decorations counts as missing below.
        if (shop.IsDecoration())
            ++decorations;
        else
            shopLevels.insert(shop.Level);
        // Each food a shop unlocks must exist. The food test checks the opposite direction, that
        // each food is unlocked by some shop.
        for (const int food : shop.ListUnlockedFoods)
            EXPECT_TRUE(data.GetFoodById(food)) << shop.Name;
    }
    // Counts distinct levels, so a gap shows up: levels 0, 1 and 3 give a size of 3 where a
    // highest level of 3 asks for 4.
    EXPECT_EQ(shopLevels.size(), static_cast<std::size_t>(highest + 1));
    EXPECT_GE(decorations, 5);
}

TEST_F(ShippedStadiumData, EveryFoodIsInRangeAndSomeShopServesIt) {
    // The menu must be fillable from the catalogue, so there are at least as many foods as it has
    // places.
    ASSERT_GE(data.ListStadiumFood.size(), static_cast<std::size_t>(StadiumFood::MAX_FOOD_ON_MENU));
    // Collected from all shops before the loop, because a food may be served by a shop anywhere in
    // the list.
    std::set<int> served;
    for (const auto& shop : data.ListShops)
        served.insert(shop.ListUnlockedFoods.begin(), shop.ListUnlockedFoods.end());
    std::set<int> ids;
    for (const auto& food : data.ListStadiumFood) {
        EXPECT_TRUE(ids.insert(food.Id).second) << food.Id;
        EXPECT_FALSE(food.Name.empty());
        EXPECT_FALSE(food.Icon.empty()) << food.Name;
        EXPECT_LE(static_cast<int>(food.SuperCategory),
                  static_cast<int>(StadiumFood::FoodSuperCategory::Dessert));
        EXPECT_LE(static_cast<int>(food.Category), static_cast<int>(StadiumFood::FoodCategory::Misc));
        for (const int value : {food.FansValue, food.FamilyValue, food.TouristValue}) {
            EXPECT_GE(value, 0) << food.Name;
            EXPECT_LE(value, 10) << food.Name;
        }
        EXPECT_TRUE(served.contains(food.Id)) << food.Name;
    }
}

TEST_F(ShippedStadiumData, EventsAreBookableWithFiveFanMessages) {
    ASSERT_GE(data.ListEvents.size(), 5u);
    std::set<int> ids;
    std::set<StadiumEvent::EventType> types;
    for (const auto& event : data.ListEvents) {
        EXPECT_TRUE(ids.insert(event.Id).second) << event.Id;
        types.insert(event.type);
        EXPECT_FALSE(event.Name.empty());
        EXPECT_FALSE(event.Description.empty()) << event.Name;
        EXPECT_FALSE(event.EventAttractionName.empty()) << event.Name;
        EXPECT_GT(event.Price, 0) << event.Name;
        EXPECT_GE(event.Bonus, 1) << event.Name;
        EXPECT_LE(event.Bonus, 10) << event.Name;
        EXPECT_GE(event.FansPoints, 0) << event.Name;
        EXPECT_GE(event.FamilyPoints, 0) << event.Name;
        EXPECT_GE(event.personaTexts.size(), test::MIN_VARIANTS) << event.Name;
        ExpectOnlyTokens(event.personaTexts, {"EVENT", "PARK"}, event.Name);
        // Advanced customization requires the event to be customizable and to have both kinds of
        // text. A customizable event without the advanced part is fine and isn't checked further.
        if (event.HasAdvancedCustomization) {
            EXPECT_TRUE(event.IsCustomizable()) << event.Name;
            EXPECT_FALSE(event.AdvancedCustomizationIntroText.empty()) << event.Name;
            EXPECT_FALSE(event.AdvancedCustomizationConclusionTexts.empty()) << event.Name;
        }
    }
    // An exact count, so the test fails when a type loses its last event and also when events of a
    // sixth type are added.
    EXPECT_EQ(types.size(), 5u);
}

TEST_F(ShippedStadiumData, TouristsWantSomethingOfEveryKind) {
    // Looked up by a fixed id, so the tourists must keep that id even when other visitor groups
    // are added.
    const auto* tourists = data.GetPopulationMetaById(StadiumPopulationMetadata::POPULATION_TOURIST_ID);
    ASSERT_TRUE(tourists);
    std::set<int> ids;
    for (const auto& population : data.ListStadiumPopulationMetadatas) {
        EXPECT_TRUE(ids.insert(population.Id).second) << population.Id;
        EXPECT_FALSE(population.Name.empty());
        EXPECT_FALSE(population.Description.empty()) << population.Name;
        EXPECT_GT(population.ShopNeedsPerLevel, 0) << population.Name;
        EXPECT_GT(population.MonumentsNeedsPerLevel, 0) << population.Name;
        EXPECT_GT(population.FoodNeedPerLevel, 0) << population.Name;
        EXPECT_GE(population.DaysBeforeEventNeedLapses, 0) << population.Name;
        EXPECT_GT(population.EventNeedDecreasePerDay, 0) << population.Name;
        // A factor scales a value between nothing and double, so 0 and 2 are both allowed.
        for (const float factor : {population.DefaultFoodFactor, population.FoodTrendTrendyFactor,
                                   population.FoodTrendUntrendyFactor, population.FoodLassitudeFactor}) {
            EXPECT_GE(factor, 0) << population.Name;
            EXPECT_LE(factor, 2) << population.Name;
        }
        // Strictly greater, because with equal factors a food's being in fashion would make no
        // difference.
        EXPECT_GT(population.FoodTrendTrendyFactor, population.FoodTrendUntrendyFactor) << population.Name;
        // The loop goes over pointers so that the message lists aren't copied. These messages are
        // shown without replacing tokens, so none is allowed.
        for (const auto* list :
             {&population.ListMessagesFoodMissing, &population.ListMessagesMemorabiliaMissing,
              &population.ListMessagesMonumentsMissing, &population.ListMessagesEventsMissing,
              &population.ListMessagesAllNeedsFilled}) {
            EXPECT_FALSE(list->empty()) << population.Name;
            ExpectOnlyTokens(*list, {}, population.Name);
        }
        // A group that doesn't need a chef may leave these messages empty.
        if (population.RequireAChef) {
            EXPECT_FALSE(population.ListMessagesMissingChef.empty()) << population.Name;
        }
    }
}

TEST_F(ShippedStadiumData, GuestsBringEveryBonusOnTheirDays) {
    EXPECT_GE(data.seasonDayForSpecialGuest, 1);
    // Together with its neighbours this gives the order 1 <= first day < second day < days in a
    // season, so the two visits never share a day.
    EXPECT_GT(data.seasonDay2ForSpecialGuest, data.seasonDayForSpecialGuest);
    EXPECT_LT(data.seasonDay2ForSpecialGuest, BaseballSeason::DAYS_IN_SEASON);
    std::set<std::string> ids;
    std::set<StadiumGuest::StadiumGuestBonusType> bonuses;
    for (const auto& guest : data.ListPotentialGuests) {
        ASSERT_TRUE(guest);
        EXPECT_TRUE(ids.insert(guest->Id).second) << guest->Id;
        EXPECT_FALSE(guest->FirstName.empty()) << guest->Id;
        EXPECT_FALSE(guest->Name.empty()) << guest->Id;
        EXPECT_FALSE(guest->Bio.empty()) << guest->Id;
        EXPECT_TRUE(guest->Gender == Npc::GENDER_FEMALE || guest->Gender == Npc::GENDER_MALE) << guest->Id;
        bonuses.insert(guest->BonusType);
        // An attendance bonus is a number of people, up to 10000, while the other bonuses are at
        // most 1. A value of 0.25 fits any type, but 25 passes for attendance alone.
        const bool isHeadcount = guest->BonusType == StadiumGuest::StadiumGuestBonusType::ATTENDANCE;
        EXPECT_GT(guest->BonusValue, 0) << guest->Id;
        EXPECT_LE(guest->BonusValue, isHeadcount ? 10000.0f : 1.0f) << guest->Id;
        // Compares pointers, so the lookup must return the catalogue's own guest and not a copy or
        // another guest with the same id.
        EXPECT_EQ(data.GetGuestById(guest->Id), guest);
    }
    // Exactly eight distinct types must occur, so each new bonus type needs a guest and a higher
    // count here.
    EXPECT_EQ(bonuses.size(), 8u);
}

TEST_F(ShippedStadiumData, EveryHonourAndMonumentHasItsCardAndTexts) {
    // Walks the enum by number, which relies on its values having no gaps and on RANDOM_EVENT
    // being the last.
    for (int type = 0; type <= static_cast<int>(Souvenir::SouvenirType::RANDOM_EVENT); ++type) {
        const auto* metadata = data.GetSouvenirMetadataByType(static_cast<Souvenir::SouvenirType>(type));
        ASSERT_TRUE(metadata) << type;
        EXPECT_FALSE(metadata->Label.empty()) << type;
        EXPECT_FALSE(metadata->Image.empty()) << type;
        // Here the colour carries a leading sign, unlike the cooking show's colours. The length is
        // tested first, so the index and the substring are reached only when the text is long
        // enough.
        EXPECT_TRUE(metadata->Color.size() == 7 && metadata->Color[0] == '#' &&
                    IsHexColour(metadata->Color.substr(1)))
            << metadata->Color;
        EXPECT_GT(metadata->Price, 0) << type;
        EXPECT_FALSE(metadata->ListCompatibleTypes.empty()) << type;
        for (const auto monument : metadata->ListCompatibleTypes)
            EXPECT_LE(static_cast<int>(monument), StadiumSouvenir::LAST_MONUMENT_TYPE) << type;
    }
    for (int type = 0; type <= StadiumSouvenir::LAST_MONUMENT_TYPE; ++type) {
        const auto* texts = data.GetRandomSouvenirTextMetadataByType(
            static_cast<StadiumSouvenir::SouvenirMonumentType>(type));
        ASSERT_TRUE(texts) << type;
        // Asserted and not just expected, since the loop below would pass without checking
        // anything on an empty list.
        ASSERT_FALSE(texts->Descriptions.empty()) << type;
        for (const auto& description : texts->Descriptions) {
            // A description has to name its subject and contain a paragraph tag. The token check
            // below can't find a missing NAME, as it only rejects unknown words.
            EXPECT_NE(description.find("NAME"), std::string::npos) << description;
            EXPECT_NE(description.find("<p>"), std::string::npos) << description;
        }
        ExpectOnlyTokens(texts->Descriptions, {"NAME", "SECTION", "POSITION", "ALL_STAR"}, "descriptions");
        // Each list has its own tokens. AS is accepted in the all-star sentences but would be
        // reported in the descriptions, which use ALL_STAR.
        ExpectOnlyTokens(texts->ListAllStarSections, {"NAME", "AS"}, "all-star sentences");
        ExpectOnlyTokens(texts->ListMvpSections, {"NAME"}, "MVP sentences");
        ExpectOnlyTokens(texts->ListPlayerAndDefenderYearSections, {"NAME", "POSITIONYEAR", "DEFENDER"},
                         "award sentences");
        EXPECT_FALSE(texts->ListAllStarSections.empty());
        EXPECT_FALSE(texts->ListMvpSections.empty());
        EXPECT_FALSE(texts->ListPlayerAndDefenderYearSections.empty());
    }
}

TEST_F(ShippedStadiumData, TheCookingShowHasItsCastTextsAndMeals) {
    const auto& show = data.StadiumChefData;
    EXPECT_FALSE(show.ShowName.empty());
    EXPECT_GE(show.ChefsInChallenge, 2);
    EXPECT_LE(show.ChefsInChallenge, 30);
    EXPECT_GE(show.JudgesCount, 1);
    // There may be more judges than one show needs, but never fewer.
    EXPECT_GE(show.ListJudges.size(), static_cast<std::size_t>(show.JudgesCount));
    EXPECT_GT(show.PriceToRecruit, 0);
    // Strictly greater, so winning the final pays more than losing it. The loser's reward may be 0
    // but not negative.
    EXPECT_GT(show.ShowRewardTp, show.ShowRewardFinalLossTp);
    EXPECT_GE(show.ShowRewardFinalLossTp, 0);
    EXPECT_GE(show.PunchLineProbability, 0);
    EXPECT_LE(show.PunchLineProbability, 100);
    ASSERT_TRUE(show.ShowHost);

    // A copy, so the host can be added and go through the same checks without becoming a judge in
    // the loaded data.
    auto cast = show.ListJudges;
    cast.push_back(show.ShowHost);
    for (const auto& chef : cast) {
        ASSERT_TRUE(chef);
        EXPECT_FALSE(chef->FirstName.empty());
        EXPECT_FALSE(chef->RestaurantName.empty()) << chef->Name;
        EXPECT_TRUE(IsHexColour(chef->SkinColor) && IsHexColour(chef->HairColor)) << chef->Name;
        EXPECT_GT(chef->RetirementAge, chef->Age) << chef->Name;
        for (const int skill : {chef->StarterSkill, chef->MainDishSkill, chef->DessertSkill}) {
            EXPECT_GE(skill, 0) << chef->Name;
            EXPECT_LE(skill, 100) << chef->Name;
        }
    }
    // Goes over the judges again without the host, who needs no punch lines.
    for (const auto& judge : show.ListJudges) {
        EXPECT_FALSE(judge->ShowPositivePunchLine.empty()) << judge->Name;
        EXPECT_FALSE(judge->ShowNegativePunchLine.empty()) << judge->Name;
    }

    EXPECT_GE(show.ListChefBios.size(), test::MIN_VARIANTS);
    ExpectOnlyTokens(
        show.ListChefBios,
        {"OCITY", "CRESTAURANT", "NICKNAME", "FNAME", "NAME", "AGE", "UHEA", "HEA", "OWN", "HER"},
        "chef bios");
    // There must be an opening text for each round at the least. The loop below asks for
    // MIN_VARIANTS as well, so the larger of the two numbers decides.
    ASSERT_GE(show.ListShowInitTexts.size(), static_cast<std::size_t>(StadiumChefData::ROUNDS));
    for (const auto* list :
         {&show.ListShowInitTexts, &show.ListShowMealIntros, &show.ListShowMealSelectionTexts,
          &show.ListShowResultIntros, &show.ListShowResultBad, &show.ListShowResultMedium,
          &show.ListShowResultHigh, &show.ListShowFinalWin, &show.ListShowFinalLoss}) {
        EXPECT_GE(list->size(), test::MIN_VARIANTS);
        ExpectOnlyTokens(*list, {"SHOW"}, "show texts");
    }
    EXPECT_FALSE(show.ListSkinColors.empty());
    EXPECT_FALSE(show.ListHairColors.empty());
    // An empty palette would pass this loop unnoticed, hence the two checks before it.
    for (const auto* palette : {&show.ListSkinColors, &show.ListHairColors})
        for (const auto& colour : *palette)
            EXPECT_TRUE(IsHexColour(colour)) << colour;

    std::set<std::string> mealIds;
    ASSERT_GE(show.ListMeals.size(), 10u);
    for (const auto& meal : show.ListMeals) {
        EXPECT_TRUE(mealIds.insert(meal.Id).second) << meal.Id;
        EXPECT_FALSE(meal.Name.empty());
        EXPECT_LE(static_cast<int>(meal.Difficulty), static_cast<int>(StadiumMeal::MealDifficulty::Hard));
        EXPECT_LE(static_cast<int>(meal.Category), static_cast<int>(StadiumFood::FoodCategory::Misc));
        EXPECT_FALSE(meal.ListIngredients.empty()) << meal.Name;
        // The ingredient is compared as a number with the last known one, so a meal can't refer to
        // one beyond the enum.
        for (const auto ingredient : meal.ListIngredients)
            EXPECT_LE(static_cast<int>(ingredient), StadiumFood::LAST_INGREDIENT) << meal.Name;
    }
}

} // namespace
} // namespace xb

namespace xb {
namespace {

// An unnamed namespace opened again in the same source file is the same namespace, so the fixture
// declared above can be used here.
TEST_F(ShippedStadiumData, EveryIngredientIsInAtLeastThreeMealsAndEveryJudgeHasTastes) {
    // The check returns what it objects to, so an empty result means that all ingredients passed.
    EXPECT_TRUE(data.StadiumChefData.CheckIngredientData().empty());
    for (const auto& judge : data.StadiumChefData.ListJudges) {
        EXPECT_FALSE(judge->ListSpecialtyIngredients.empty()) << judge->Name;
        EXPECT_FALSE(judge->ListUnskilledIngredients.empty()) << judge->Name;
    }
    // Goes through all the text entries and demands MIN_VARIANTS of each list. The monument test
    // above looks at one entry per type and asks only that its lists aren't empty.
    for (const auto& texts : data.ListSouvenirTextMetadatas)
        for (const auto* list : {&texts.Descriptions, &texts.ListAllStarSections, &texts.ListMvpSections,
                                 &texts.ListPlayerAndDefenderYearSections})
            EXPECT_GE(list->size(), test::MIN_VARIANTS);
}

} // namespace
} // namespace xb
