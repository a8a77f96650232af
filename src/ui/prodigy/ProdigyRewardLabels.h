#pragma once
// The lines under a chosen answer of the prodigy's story events and summer
// choices: one translated line per reward.

#include "careers/ProdigyRandomEvent.h"

#include <string>

namespace xb {

class VelkornComponent;

namespace ProdigyRewardLabels {

std::string GetRewardLabel(const VelkornComponent& texts, const ProdigyEventReward& reward);
// The consequence, then, when the choice has rewards, a blank line and one
// line per reward.
std::string WithRewards(const VelkornComponent& texts, const std::string& consequence,
                        const ProdigyRandomEventChoice& choice);

} // namespace ProdigyRewardLabels
} // namespace xb
