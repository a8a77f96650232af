#pragma once
// One commentary line of the live game and the plays it fits: a home run or a
// strikeout, and whether it only suits a rookie or only a seasoned player.

#include "model/JsonConverter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

struct BaseballInGameMessage {
    enum class MessageTrigger : std::int32_t { STRIKEOUT = 0, HOMERUN = 1, ROOKIE = 2, ALL_STAR = 3 };

    bool HasTrigger(MessageTrigger trigger) const {
        return std::find(ListTriggers.begin(), ListTriggers.end(), trigger) != ListTriggers.end();
    }

    std::vector<MessageTrigger> ListTriggers;
    std::string Content;
};

inline void from_json(const nlohmann::json& json, BaseballInGameMessage& record) {
    JsonRead(json, "ListTriggers", record.ListTriggers);
    JsonRead(json, "Content", record.Content);
}

} // namespace xb
