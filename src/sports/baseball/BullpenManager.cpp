/*
 * Decides who pitches in relief and keeps the counts behind that decision. CallToBullpen and
 * IncreaseAllowedRuns only store state; GetNextReliever weighs it, picks the pitcher and updates
 * the state for the next call. The current reliever is held by id and looked up again in the list
 * passed to each call, so no pointer to a pitcher is kept between calls.
 */
#include "sports/baseball/BullpenManager.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/PlayerIds.h"

#include <algorithm>

namespace xb {
namespace {

// The inning must be exactly 9, so extra innings do not bring the closer. A lead of 2 and an
// energy of 50 still qualify.
constexpr int CLOSER_INNING = 9;
constexpr int CLOSER_MAX_DIFFERENTIAL = 2;
constexpr int CLOSER_MIN_ENERGY = 50;

// -1 when the list has no such pitcher.
int FindPitcher(BullpenManager::Pitchers list, const std::string& pitcherId) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return SamePlayerId(p->Id, pitcherId); });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

// A missing pitcher looks the same as the first one, and an empty list also gives 0. Use
// GetPitcherById where the difference matters.
int BullpenManager::GetPitcherIndex(Pitchers list, const std::string& pitcherId) {
    return std::max(0, FindPitcher(list, pitcherId));
}

BaseballPitcher* BullpenManager::GetPitcherById(Pitchers list, const std::string& pitcherId) {
    const int index = FindPitcher(list, pitcherId);
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)];
}

int BullpenManager::CurrentIndex(Pitchers list) const {
    if (!currentRelieverId) return -1;
    // The hint is only a shortcut and is checked against the id each time, so a shorter or
    // reordered list costs a search, not a wrong answer. It is not serialized and starts again at
    // 0 after loading.
    if (currentIndexHint_ < list.size() && SamePlayerId(list[currentIndexHint_]->Id, *currentRelieverId)) {
        return static_cast<int>(currentIndexHint_);
    }
    const int index = FindPitcher(list, *currentRelieverId);
    if (index >= 0) currentIndexHint_ = static_cast<std::size_t>(index);
    return index;
}

// No current reliever (-1) counts as standing at the first place, so a bullpen of one is already
// at its last arm. An empty list gives false, which is why callers test for that first.
bool BullpenManager::IsLast(Pitchers list, int index) {
    return std::max(0, index) == static_cast<int>(list.size()) - 1;
}

bool BullpenManager::ShouldChangeRelieverBecauseOfRunsOrEnergy(Pitchers list) const {
    return ChangeDueForRunsOrEnergy(list, CurrentIndex(list));
}

// The last arm is not replaced for runs or fatigue, as nobody follows him. Two runs are tolerated
// and the third makes the change due. Energy is read only when the current reliever is in the
// list.
bool BullpenManager::ChangeDueForRunsOrEnergy(Pitchers list, int index) const {
    if (list.empty() || IsLast(list, index)) return false;
    if (currentRelieverAllowedRuns > RUNS_BEFORE_RELIEVER_CHANGE) return true;
    return index >= 0 && list[static_cast<std::size_t>(index)]->Energy() == 0;
}

bool BullpenManager::ShouldChangeForCloser(Pitchers list, int currentInning, int runsDifferential) const {
    return ChangeDueForCloser(list, CurrentIndex(list), currentInning, runsDifferential);
}

bool BullpenManager::ChangeDueForCloser(Pitchers list, int index, int currentInning,
                                        int runsDifferential) const {
    if (list.empty() || IsLast(list, index)) return false;
    if (runsDifferential > CLOSER_MAX_DIFFERENTIAL || currentInning != CLOSER_INNING) return false;
    // Only the first unused closer is considered: if he is below the energy limit, a second one is
    // not tried.
    const auto closer = GetCloser(list);
    return closer && closer->Energy() >= CLOSER_MIN_ENERGY;
}

BaseballPitcher* BullpenManager::GetCloser(Pitchers list) const {
    for (BaseballPitcher* pitcher : list) {
        // Skipping those who have played also keeps a closer already on the mound from being
        // called again.
        if (pitcher->IsSetAsCloser && !HasRelieverPlayed(*pitcher)) return pitcher;
    }
    return nullptr;
}

// This is more than a query: it uses up a pending request and marks the chosen arm as used. With
// arms A, B and C and nobody in yet, the first call returns A. Once A has allowed three runs, the
// next call returns B and the run count restarts.
BaseballPitcher* BullpenManager::GetNextReliever(Pitchers list, int currentInning, int runsDifferential) {
    if (list.empty()) return nullptr;
    const bool relieverIn = currentRelieverId.has_value();
    // Found once: nothing below moves the current reliever before he is replaced.
    const int current = CurrentIndex(list);
    int index = std::max(0, current);
    const bool closerDue = ChangeDueForCloser(list, current, currentInning, runsDifferential);

    if (ChangeDueForRunsOrEnergy(list, current) || closerDue || isChangedRequested) {
        // A request for someone outside the bullpen counts as a plain request for the next arm.
        const int requested =
            isChangedRequested && requestPitcherId ? FindPitcher(list, *requestPitcherId) : -1;
        // The user's choice comes before the closer, and he is accepted even if he has pitched
        // already.
        if (requested >= 0) {
            index = requested;
        } else if (closerDue) {
            Logger::Log("Bring on the closer!");
            // GetCloser cannot be null here, since closerDue was true only because it found
            // someone and no arm has been marked as used since.
            index = FindPitcher(list, GetCloser(list)->Id);
        } else if (relieverIn && index + 1 < static_cast<int>(list.size())) {
            ++index;
        }
        // Both are cleared together, so a request counts once, even when its pitcher was not in
        // the list.
        requestPitcherId.reset();
        isChangedRequested = false;
    }
    hasBullpenBeenCalled = true;

    BaseballPitcher* reliever = list[static_cast<std::size_t>(index)];
    if (!relieverIn || !SamePlayerId(*currentRelieverId, reliever->Id)) {
        // No reset is needed for the first reliever, because IncreaseAllowedRuns counts nothing
        // before he is in.
        if (relieverIn) currentRelieverAllowedRuns = 0;
        currentRelieverId = reliever->Id;
    }
    if (!HasRelieverPlayed(*reliever)) {
        // Room for the whole bullpen at once rather than a regrowth per arm.
        if (listUsedRelieversId.empty()) listUsedRelieversId.reserve(list.size());
        listUsedRelieversId.push_back(reliever->Id);
        CurrentPitchesCount = 0;
    }
    return reliever;
}

// Runs allowed before any reliever came in are not counted. The bullpen total keeps growing, while
// the current reliever's count restarts when he is replaced.
void BullpenManager::IncreaseAllowedRuns() {
    if (!currentRelieverId) return;
    ++bullpenAllowedRuns;
    ++currentRelieverAllowedRuns;
}

// Nothing changes on the mound until GetNextReliever runs. A second call before then replaces the
// first request.
void BullpenManager::CallToBullpen(const std::string& relieverId) {
    requestPitcherId = relieverId;
    isChangedRequested = true;
}

bool BullpenManager::HasRelieverFinished(Pitchers list, const BaseballPitcher& pitcher) const {
    // Only the reliever on the mound at the end finished the game; a pitcher who
    // is not in the bullpen list, or a game without a reliever, has none.
    return IsFinishingReliever(FinishingReliever(list), pitcher);
}

bool BullpenManager::IsFinishingReliever(const BaseballPitcher* finisher, const BaseballPitcher& pitcher) {
    // Comparing ids as well lets a separate object for the same player match.
    return finisher && (finisher == &pitcher || SamePlayerId(finisher->Id, pitcher.Id));
}

const BaseballPitcher* BullpenManager::FinishingReliever(Pitchers list) const {
    const int index = CurrentIndex(list);
    return index >= 0 ? list[static_cast<std::size_t>(index)] : nullptr;
}

bool BullpenManager::HasRelieverPlayed(const BaseballPitcher& pitcher) const {
    return std::any_of(listUsedRelieversId.begin(), listUsedRelieversId.end(),
                       [&](const std::string& id) { return SamePlayerId(id, pitcher.Id); });
}

} // namespace xb
