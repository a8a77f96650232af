/*
 * Reads one challenge template from JSON and tells what it pays and which kind it is. from_json
 * checks the id and the type as it goes, so a template it finishes reading has a non-empty id and
 * a known type. GetReward and the static type tests then work from those fields.
 */
#include "franchise/ChallengeModel.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

#include <stdexcept>

namespace xb {

ChallengeModel::ChallengeModel() : Id(RandomExtension::GenerateShortId()) {}

int ChallengeModel::GetReward(int x) const {
    if (Type == ChallengeType::STARTER) return STARTER_REWARD;
    // The product is cut to a whole number: an XFactor of 0.5 and a target of 5 make 2.5, which
    // pays 2.
    return static_cast<int>(XFactor * static_cast<float>(x));
}

bool ChallengeModel::IsTiedToMp(ChallengeType type) {
    switch (type) {
    case ChallengeType::PLAY_MP_GAMES:
    case ChallengeType::PLAY_SAGA_MODE:
    case ChallengeType::PLAY_CONTEST_GAMES:
    case ChallengeType::PLAY_ROAD_GAMES:
    case ChallengeType::SUMMER_GAMES:
        return true;
    default:
        return false;
    }
}

bool ChallengeModel::IsStadiumRelated(ChallengeType type) {
    return type == ChallengeType::STADIUM_EVENT || type == ChallengeType::STADIUM_MENU;
}

void from_json(const nlohmann::json& json, ChallengeModel& model) {
    JsonRead(json, "Id", model.Id);
    // The id is checked first because the type error below names the template by it.
    if (model.Id.empty()) throw std::invalid_argument("A challenge template needs an id");
    JsonRead(json, "Title", model.Title);
    JsonRead(json, "Description", model.Description);
    int type = 0;
    JsonRead(json, "Type", type);
    // TYPES is 27, so 26 is the last number accepted; the cast below would take any int.
    if (type < 0 || type >= ChallengeModel::TYPES)
        throw std::invalid_argument("Unknown challenge type " + std::to_string(type) + " in " + model.Id);
    model.Type = static_cast<ChallengeModel::ChallengeType>(type);
    JsonRead(json, "XFactor", model.XFactor);
    JsonRead(json, "XMinValue", model.XMinValue);
    JsonRead(json, "XMaxValue", model.XMaxValue);
    JsonRead(json, "IsDaily", model.IsDaily);
    JsonRead(json, "IsWeekly", model.IsWeekly);
    JsonRead(json, "StarterId", model.StarterId);
    JsonRead(json, "UnlockedChallengeId", model.UnlockedChallengeId);
    JsonRead(json, "IsLastStarterChallenge", model.IsLastStarterChallenge);
    JsonRead(json, "IsEligibleForMyPlayer", model.IsEligibleForMyPlayer);
    JsonRead(json, "IsEligibleForPlayerProcedural", model.IsEligibleForPlayerProcedural);
    JsonRead(json, "PlayerProceduralMessage", model.PlayerProceduralMessage);
}

} // namespace xb
