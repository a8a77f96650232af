#include "baseball/BullpenManager.h"

#include <algorithm>

#include "baseball/BaseballPitcher.h"
#include "model/Logger.h"

namespace xb {
namespace {

constexpr int CLOSER_INNING = 9;
constexpr int CLOSER_MAX_DIFFERENTIAL = 2;
constexpr int CLOSER_MIN_ENERGY = 50;

// -1 when the list has no such pitcher.
int FindPitcher(BullpenManager::Pitchers list, const std::string& pitcherId) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->Id == pitcherId; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

int BullpenManager::GetPitcherIndex(Pitchers list, const std::string& pitcherId) {
    return std::max(0, FindPitcher(list, pitcherId));
}

std::shared_ptr<BaseballPitcher> BullpenManager::GetPitcherById(Pitchers list, const std::string& pitcherId) {
    const int index = FindPitcher(list, pitcherId);
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)];
}

bool BullpenManager::IsCurrentRelieverLast(Pitchers list) const {
    const int index = currentRelieverId ? GetPitcherIndex(list, *currentRelieverId) : 0;
    return index == static_cast<int>(list.size()) - 1;
}

bool BullpenManager::ShouldChangeRelieverBecauseOfRunsOrEnergy(Pitchers list) const {
    if (list.empty() || IsCurrentRelieverLast(list)) return false;
    if (currentRelieverAllowedRuns > RUNS_BEFORE_RELIEVER_CHANGE) return true;
    if (!currentRelieverId) return false;
    const auto reliever = GetPitcherById(list, *currentRelieverId);
    return reliever && reliever->Energy() == 0;
}

bool BullpenManager::ShouldChangeForCloser(Pitchers list, int currentInning, int runsDifferential) const {
    if (list.empty() || IsCurrentRelieverLast(list)) return false;
    if (runsDifferential > CLOSER_MAX_DIFFERENTIAL || currentInning != CLOSER_INNING) return false;
    const auto closer = GetCloser(list);
    return closer && closer->Energy() >= CLOSER_MIN_ENERGY;
}

std::shared_ptr<BaseballPitcher> BullpenManager::GetCloser(Pitchers list) const {
    for (const auto& pitcher : list) {
        if (pitcher->IsSetAsCloser && !HasRelieverPlayed(*pitcher)) return pitcher;
    }
    return nullptr;
}

std::shared_ptr<BaseballPitcher> BullpenManager::GetNextReliever(Pitchers list, int currentInning,
                                                                 int runsDifferential) {
    if (list.empty()) return nullptr;
    const bool relieverIn = currentRelieverId.has_value();
    int index = relieverIn ? GetPitcherIndex(list, *currentRelieverId) : 0;

    if (ShouldChangeRelieverBecauseOfRunsOrEnergy(list) ||
        ShouldChangeForCloser(list, currentInning, runsDifferential) || isChangedRequested) {
        // A request for someone outside the bullpen counts as a plain request for the next arm.
        const int requested = isChangedRequested && requestPitcherId ? FindPitcher(list, *requestPitcherId) : -1;
        if (requested >= 0) {
            index = requested;
        } else if (ShouldChangeForCloser(list, currentInning, runsDifferential)) {
            Logger::Log("Bring on the closer!");
            index = FindPitcher(list, GetCloser(list)->Id);
        } else if (relieverIn && index + 1 < static_cast<int>(list.size())) {
            ++index;
        }
        requestPitcherId.reset();
        isChangedRequested = false;
    }
    hasBullpenBeenCalled = true;

    const std::shared_ptr<BaseballPitcher>& reliever = list[static_cast<std::size_t>(index)];
    if (relieverIn && *currentRelieverId != reliever->Id) currentRelieverAllowedRuns = 0;
    currentRelieverId = reliever->Id;
    if (!HasRelieverPlayed(*reliever)) {
        listUsedRelieversId.push_back(reliever->Id);
        CurrentPitchesCount = 0;
    }
    return reliever;
}

void BullpenManager::IncreaseAllowedRuns() {
    if (!currentRelieverId) return;
    ++bullpenAllowedRuns;
    ++currentRelieverAllowedRuns;
}

void BullpenManager::CallToBullpen(const std::string& relieverId) {
    requestPitcherId = relieverId;
    isChangedRequested = true;
}

bool BullpenManager::HasRelieverFinished(Pitchers list, const BaseballPitcher& pitcher) const {
    // Only the reliever on the mound at the end finished the game; a pitcher who
    // is not in the bullpen list, or a game without a reliever, has none.
    if (!currentRelieverId) return false;
    const int index = FindPitcher(list, *currentRelieverId);
    return index >= 0 && list[static_cast<std::size_t>(index)]->Id == pitcher.Id;
}

bool BullpenManager::HasRelieverPlayed(const BaseballPitcher& pitcher) const {
    return std::find(listUsedRelieversId.begin(), listUsedRelieversId.end(), pitcher.Id) !=
           listUsedRelieversId.end();
}

} // namespace xb
