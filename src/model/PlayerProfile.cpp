/*
 * Updates the user's profile after games, finished session maps, seasons and team changes. The
 * unlock and session-map lists hold a name or id once, because a lookup comes before each append
 * made here.
 */
#include "model/PlayerProfile.h"

#include "model/ListExtensions.h"

#include <algorithm>

namespace xb {
bool PlayerProfile::OnMorvathGamePlayed(std::int32_t reputation, bool hasWon, bool isPlayoffs) {
    // Applied on a loss as well, hence before the early return.
    MorvathReputation = std::max(0, MorvathReputation + reputation);
    if (!hasWon) return false;
    MorvathXp += isPlayoffs ? 3 : 1;
    // Level 1 needs 6 points. Surplus is not carried over: 5 points plus a playoff win make 8,
    // which resets to 0 at level 2.
    if (MorvathXp < MorvathLevel + 5) return false;
    MorvathXp = 0;
    ++MorvathLevel;
    return true;
}

void PlayerProfile::OnDuzevuridiGameEnded(bool hasWon) {
    if (hasWon)
        ++DuzevuridiWins;
    else
        ++DuzevuridiLoses;
    // Cleared on a win or a loss, so each challenge has to be prepared anew.
    IsNextGameDuzevuridiChallenge = false;
}

void PlayerProfile::RetryDuzevuridiChapter() {
    DuzevuridiWins = 0;
    DuzevuridiLoses = 0;
    HasAcceptedToPlayDuzevuridi = true;
}

bool PlayerProfile::HasUnlockedLogo(const TeamName& teamName) const {
    return ListExtensions::Contains(ListUnlockedLogos, teamName.name);
}

void PlayerProfile::UnlockLogo(const TeamName& teamName) {
    if (!HasUnlockedLogo(teamName)) ListUnlockedLogos.push_back(teamName.name);
}

void PlayerProfile::FinishSessionMap(const std::string& metadataId) {
    if (!HasPlayedSessionMap(metadataId)) listSessionMetadataIds.push_back(metadataId);
    // Dropped even when the map was already listed.
    SessionMapState.reset();
}

bool PlayerProfile::HasPlayedSessionMap(const std::string& metadataId) const {
    return ListExtensions::Contains(listSessionMetadataIds, metadataId);
}

void PlayerProfile::UpdateCareerModeReputation(bool isChampion, bool hasReachedPlayoffs,
                                               double winningPercentage) {
    // Working on copies limits only the net result: an owner value of 15 with a title at 0.45 goes
    // 17, then 16, and is stored as 15.
    std::int32_t coach = CoachReputation;
    std::int32_t owner = OwnerReputation;
    if (isChampion) {
        ++coach;
        ++owner;
    }
    if (hasReachedPlayoffs) {
        ++coach;
        ++owner;
    } else {
        --owner;
    }
    // Only the worst band applies.
    if (winningPercentage < 0.3) {
        coach -= 8;
        owner -= 3;
    } else if (winningPercentage < 0.4) {
        coach -= 2;
        owner -= 3;
    } else if (winningPercentage < 0.5) {
        coach -= 1;
        owner -= 1;
    }
    // The coach's value has a floor but no ceiling, unlike the owner's.
    CoachReputation = std::max(MIN_REPUTATION, coach);
    OwnerReputation = std::clamp(owner, MIN_REPUTATION, MAX_OWNER_REPUTATION);
}

// The coach's reputation follows him at a cost of one point, while the owner's and players' values
// restart.
void PlayerProfile::ChangeTeamInCareerMode(const std::string& newTeamId) {
    CoachReputation = std::max(MIN_REPUTATION, CoachReputation - 1);
    OwnerReputation = 4;
    PlayersReputation = 0;
    TeamId = newTeamId;
}

} // namespace xb
