/*
 * Fills in a sponsor's condition label: "Play X games" with 20 becomes "Play 20 games".
 */
#include "careers/MyPlayerSponsor.h"

#include "model/StringExtensions.h"

namespace xb {

std::string MyPlayerSponsor::GetUnlockConditionCompleteLabel() const {
    return StringExtensions::ReplaceEvery(UnlockConditionLabel, "X", std::to_string(UnlockConditionValue));
}

} // namespace xb
