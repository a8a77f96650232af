#include "stadium/StadiumChefData.h"

#include "model/JsonConverter.h"

namespace xb {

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
