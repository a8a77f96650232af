/*
 * Keeps the agreed length in duration and counts down a separate remainingDuration, which
 * minor-team contracts neither lose nor expire by.
 */
#include "model/SportsContract.h"

namespace xb {

// A negative or NaN amount is stored as 0, since neither is greater than 0.
SportsContract::SportsContract(int duration, double money, bool isExtension, bool isMinorTeam)
    : duration(duration), money(money > 0 ? money : 0), isExtension(isExtension), isMinorTeam(isMinorTeam),
      remainingDuration(duration) {}

SportsContract::SportsContract(int duration, double money, bool isExtension, bool isMinorTeam,
                               const std::string& teamId, int fanFactor)
    : SportsContract(duration, money, isExtension, isMinorTeam) {
    this->teamId = teamId;
    this->fanFactor = fanFactor;
}

bool SportsContract::isExpired() const {
    return remainingDuration <= 0 && !isMinorTeam;
}

void SportsContract::addOneYear() {
    // A year gone by is one taken off what remains.
    if (!isMinorTeam) --remainingDuration;
}

bool SportsContract::ExpiresFaStatus() {
    if (!IsRestrictedByFa) return false;
    IsRestrictedByFa = false;
    return true;
}

} // namespace xb
