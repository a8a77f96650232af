/*
 * Fills the storyline records from parsed JSON, one named key per field. The whole content is
 * mostly lists of the two letter records, whose conversions nlohmann::json finds by argument type,
 * so these functions must stay in the records' namespace with this signature. No range or list
 * size is checked here.
 */
#include "text/NeverendingData.h"

namespace xb {

// Shared by six lists of the content, the rival and challenge letters included, so a renamed key
// must change in all of them.
void from_json(const nlohmann::json& json, NeverendingPlotMessage& record) {
    JsonRead(json, "id", record.id);
    JsonRead(json, "message", record.message);
    JsonRead(json, "subject", record.subject);
    JsonRead(json, "sender", record.sender);
    JsonRead(json, "chapter", record.chapter);
    JsonRead(json, "day", record.day);
    JsonRead(json, "offersReward", record.offersReward);
}

void from_json(const nlohmann::json& json, NeverendingTauntMessage& record) {
    JsonRead(json, "id", record.id);
    JsonRead(json, "message", record.message);
    JsonRead(json, "subject", record.subject);
    JsonRead(json, "level", record.level);
    JsonRead(json, "reputation", record.reputation);
}

void from_json(const nlohmann::json& json, NeverendingData& data) {
    JsonRead(json, "listHiddenPlotMessages", data.listHiddenPlotMessages);
    JsonRead(json, "listRivalMessages", data.listRivalMessages);
    JsonRead(json, "listMorvathArrivalMessages", data.listMorvathArrivalMessages);
    JsonRead(json, "listMorvathFirstYearMessages", data.listMorvathFirstYearMessages);
    JsonRead(json, "listMorvathFiredMessages", data.listMorvathFiredMessages);
    JsonRead(json, "listMorvathTauntMessages", data.listMorvathTauntMessages);
    JsonRead(json, "DuzevuridiChallengeProbability", data.DuzevuridiChallengeProbability);
    JsonRead(json, "DuzevuridiTrainingPointsReward", data.DuzevuridiTrainingPointsReward);
    // Keys are case-sensitive: this list starts with a capital, unlike those above.
    JsonRead(json, "ListDuzevuridiStartMessages", data.ListDuzevuridiStartMessages);
    JsonRead(json, "DuzevuridiFirstDialog", data.DuzevuridiFirstDialog);
    JsonRead(json, "DuzevuridiRandomEvents", data.DuzevuridiRandomEvents);
}

} // namespace xb
