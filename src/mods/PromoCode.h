#pragma once
// One promo code of the packaged list or of the live-operations document:
// training points for the user's team, or a live-event player who joins it.

#include "model/MpEventPlayer.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

struct PromoCode {
    enum class CodeType { TrainingPoints = 0, EventPlayer = 1 };

    static constexpr std::size_t MAX_CODE_LENGTH = 32;
    static constexpr int MAX_TRAINING_POINTS = 10000;

    // Upper case; compared with the typed text upper-cased and trimmed.
    std::string Code;
    CodeType Type = CodeType::TrainingPoints;
    int TrainingPoints = 0;
    MpEventPlayer EventPlayer;
    bool HasBeenUsed = false;
    std::string UsageReason;
};

// Throws std::runtime_error naming what is wrong: a code that is not upper
// case letters and digits, an unknown type, points out of 1..MAX, an event
// player without a name or with a name longer than 40 characters.
void from_json(const nlohmann::json& json, PromoCode& code);

} // namespace xb
