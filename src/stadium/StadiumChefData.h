#pragma once
// The cooking show's tuning in the stadium catalogue: its name and sizes, the
// chef's hiring price and rewards, the judges and host, the texts of generated
// chefs and of the show, its meals and the portrait palettes.

#include "stadium/StadiumChef.h"
#include "stadium/StadiumMeal.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class StadiumChefData {
public:
    // One opening text per round.
    static constexpr int ROUNDS = 5;
    // Fewer meals than this holding one ingredient leave some rounds thin.
    static constexpr int FEWEST_MEALS_PER_INGREDIENT = 3;

    // The judge of that id; none when the catalogue has none.
    const StadiumChef* GetChefById(const std::string& id) const;
    // SHOW, JUDGESCOUNT and HOST.
    std::string ReplaceShowText(std::string text) const;
    // The ingredients at most two meals hold, each logged for the catalogue's authors.
    std::vector<StadiumFood::FoodIngredient> CheckIngredientData() const;

    std::string ShowName;
    std::int32_t ChefsInChallenge = 10;
    std::int32_t JudgesCount = 3;
    // Training points, before the chef's own skills are added.
    std::int32_t PriceToRecruit = 750;
    std::int32_t ShowRewardTp = 0;
    std::int32_t ShowRewardFinalLossTp = 0;
    std::vector<std::shared_ptr<StadiumChef>> ListJudges;
    std::vector<std::string> ListChefBios;
    std::vector<StadiumMeal> ListMeals;
    std::vector<std::string> ListSkinColors;
    std::vector<std::string> ListHairColors;
    std::shared_ptr<StadiumChef> ShowHost;
    // Percent chance that a judge's own line replaces the generic verdict.
    std::int32_t PunchLineProbability = 0;
    std::vector<std::string> ListShowInitTexts;
    std::vector<std::string> ListShowMealIntros;
    std::vector<std::string> ListShowMealSelectionTexts;
    std::vector<std::string> ListShowResultIntros;
    std::vector<std::string> ListShowResultBad;
    std::vector<std::string> ListShowResultMedium;
    std::vector<std::string> ListShowResultHigh;
    std::vector<std::string> ListShowFinalWin;
    std::vector<std::string> ListShowFinalLoss;
};

void from_json(const nlohmann::json& json, StadiumChefData& data);

} // namespace xb
