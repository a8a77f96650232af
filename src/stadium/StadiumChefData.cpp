/*
 * Reads the cooking show's tuning from JSON and answers questions about it: a judge by id, a show
 * text with its tokens filled, and the ingredients too few meals hold. from_json fills the fields,
 * which the other methods then read without changing them.
 */
#include "stadium/StadiumChefData.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"

#include <algorithm>

namespace xb {

const StadiumChef* StadiumChefData::GetChefById(const std::string& id) const {
    // Null entries are skipped. The pointer belongs to ListJudges, so it lasts only as long as
    // something keeps that judge alive.
    for (const auto& judge : ListJudges)
        if (judge && judge->Id == id) return judge.get();
    return nullptr;
}

std::string StadiumChefData::ReplaceShowText(std::string text) const {
    text = StringExtensions::ReplaceEvery(std::move(text), "SHOW", ShowName);
    text = StringExtensions::ReplaceEvery(std::move(text), "JUDGESCOUNT", std::to_string(JudgesCount));
    // A catalogue without a host gives empty text in place of HOST.
    return StringExtensions::ReplaceEvery(std::move(text), "HOST", ShowHost ? ShowHost->GetCompleteName() : "");
}

std::vector<StadiumFood::FoodIngredient> StadiumChefData::CheckIngredientData() const {
    std::vector<StadiumFood::FoodIngredient> thin;
    for (int value = 0; value <= StadiumFood::LAST_INGREDIENT; ++value) {
        const auto ingredient = static_cast<StadiumFood::FoodIngredient>(value);
        // Counts meals, not mentions: a meal listing the ingredient twice still adds one.
        const auto meals = std::count_if(ListMeals.begin(), ListMeals.end(), [ingredient](const StadiumMeal& meal) {
            return std::find(meal.ListIngredients.begin(), meal.ListIngredients.end(), ingredient) !=
                   meal.ListIngredients.end();
        });
        // With the threshold at 3, an ingredient in two meals is logged and returned, one in three
        // is not; 3 is also the size of a full contest offer, MEALS_ON_OFFER.
        if (meals >= FEWEST_MEALS_PER_INGREDIENT) continue;
        Logger::Log("Not enough meals for " + StadiumFood::GetIngredientName(ingredient));
        thin.push_back(ingredient);
    }
    return thin;
}

// nlohmann::json finds this function through its argument's namespace, so it must stay in xb
// beside StadiumChefData.
void from_json(const nlohmann::json& json, StadiumChefData& data) {
    JsonRead(json, "ShowName", data.ShowName);
    JsonRead(json, "ChefsInChallenge", data.ChefsInChallenge);
    JsonRead(json, "JudgesCount", data.JudgesCount);
    JsonRead(json, "PriceToRecruit", data.PriceToRecruit);
    JsonRead(json, "ShowRewardTp", data.ShowRewardTp);
    JsonRead(json, "ShowRewardFinalLossTp", data.ShowRewardFinalLossTp);
    JsonRead(json, "ListJudges", data.ListJudges);
    JsonRead(json, "ListChefBios", data.ListChefBios);
    JsonRead(json, "ListMeals", data.ListMeals);
    JsonRead(json, "ListSkinColors", data.ListSkinColors);
    JsonRead(json, "ListHairColors", data.ListHairColors);
    JsonRead(json, "ShowHost", data.ShowHost);
    JsonRead(json, "PunchLineProbability", data.PunchLineProbability);
    JsonRead(json, "ListShowInitTexts", data.ListShowInitTexts);
    JsonRead(json, "ListShowMealIntros", data.ListShowMealIntros);
    JsonRead(json, "ListShowMealSelectionTexts", data.ListShowMealSelectionTexts);
    JsonRead(json, "ListShowResultIntros", data.ListShowResultIntros);
    JsonRead(json, "ListShowResultBad", data.ListShowResultBad);
    JsonRead(json, "ListShowResultMedium", data.ListShowResultMedium);
    JsonRead(json, "ListShowResultHigh", data.ListShowResultHigh);
    JsonRead(json, "ListShowFinalWin", data.ListShowFinalWin);
    JsonRead(json, "ListShowFinalLoss", data.ListShowFinalLoss);
}

} // namespace xb
