/*
 * Picks which reliever pitches next and remembers who has already been used. Callers pass the
 * bullpen list on each call; the state kept between calls is the current reliever's id, the ids
 * already used, the run counters and a pending request. GetNextReliever is where a change takes
 * effect: it combines the tiredness and runs test, the closer test and any request left by
 * CallToBullpen, then updates that state. The Should... methods only answer questions, so they can
 * be asked repeatedly without moving anyone.
 */
#include "baseball/BullpenManager.h"

#include "baseball/BaseballPitcher.h"
#include "baseball/PlayerIds.h"
#include "model/Logger.h"

#include <algorithm>

namespace xb {
namespace {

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

// An unknown id gives 0, the same answer as the first pitcher, so use GetPitcherById where the
// difference matters.
int BullpenManager::GetPitcherIndex(Pitchers list, const std::string& pitcherId) {
    return std::max(0, FindPitcher(list, pitcherId));
}

BaseballPitcher* BullpenManager::GetPitcherById(Pitchers list, const std::string& pitcherId) {
    const int index = FindPitcher(list, pitcherId);
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)];
}

// Gives -1 when no reliever is in or he is missing from the list. The remembered index is only a
// shortcut: its id is checked again, so a reordered or shorter list falls through to the search.
int BullpenManager::CurrentIndex(Pitchers list) const {
    if (!currentRelieverId) return -1;
    if (currentIndexHint_ < list.size() && SamePlayerId(list[currentIndexHint_]->Id, *currentRelieverId)) {
        return static_cast<int>(currentIndexHint_);
    }
    const int index = FindPitcher(list, *currentRelieverId);
    if (index >= 0) currentIndexHint_ = static_cast<std::size_t>(index);
    return index;
}

bool BullpenManager::IsCurrentRelieverLast(Pitchers list) const {
    // With nobody in yet, -1 is raised to 0, so a list of one already counts as being at its last
    // arm. An empty list compares 0 with -1 and gives false.
    return std::max(0, CurrentIndex(list)) == static_cast<int>(list.size()) - 1;
}

bool BullpenManager::ShouldChangeRelieverBecauseOfRunsOrEnergy(Pitchers list) const {
    if (list.empty() || IsCurrentRelieverLast(list)) return false;
    // Strictly more: a reliever who has allowed exactly the limit stays in.
    if (currentRelieverAllowedRuns > RUNS_BEFORE_RELIEVER_CHANGE) return true;
    const int index = CurrentIndex(list);
    return index >= 0 && list[static_cast<std::size_t>(index)]->Energy() == 0;
}

bool BullpenManager::ShouldChangeForCloser(Pitchers list, int currentInning, int runsDifferential) const {
    if (list.empty() || IsCurrentRelieverLast(list)) return false;
    // A differential of 2 passes and 3 does not; the inning must be exactly 9.
    if (runsDifferential > CLOSER_MAX_DIFFERENTIAL || currentInning != CLOSER_INNING) return false;
    const auto closer = GetCloser(list);
    return closer && closer->Energy() >= CLOSER_MIN_ENERGY;
}

BaseballPitcher* BullpenManager::GetCloser(Pitchers list) const {
    for (BaseballPitcher* pitcher : list) {
        // A closer who has already pitched is passed over, which also stops ShouldChangeForCloser
        // from calling for him again.
        if (pitcher->IsSetAsCloser && !HasRelieverPlayed(*pitcher)) return pitcher;
    }
    return nullptr;
}

BaseballPitcher* BullpenManager::GetNextReliever(Pitchers list, int currentInning, int runsDifferential) {
    if (list.empty()) return nullptr;
    const bool relieverIn = currentRelieverId.has_value();
    // Before the first reliever this is 0, so the first call brings in the head of the list unless
    // a request or the closer decides otherwise.
    int index = std::max(0, CurrentIndex(list));

    if (ShouldChangeRelieverBecauseOfRunsOrEnergy(list) ||
        ShouldChangeForCloser(list, currentInning, runsDifferential) || isChangedRequested) {
        // A request for someone outside the bullpen counts as a plain request for the next arm.
        const int requested =
            isChangedRequested && requestPitcherId ? FindPitcher(list, *requestPitcherId) : -1;
        // A named pitcher wins over the closer, and the closer over the next in line. With the arm
        // at index 2 out of energy and neither of those applying, index 3 comes in.
        if (requested >= 0) {
            index = requested;
        } else if (ShouldChangeForCloser(list, currentInning, runsDifferential)) {
            Logger::Log("Bring on the closer!");
            // GetCloser cannot be null here, because ShouldChangeForCloser has just returned true
            // for the same list.
            index = FindPitcher(list, GetCloser(list)->Id);
        } else if (relieverIn && index + 1 < static_cast<int>(list.size())) {
            // Needs a reliever already in: otherwise a plain request before the first change would
            // skip index 0. At the end of the list the current arm stays.
            ++index;
        }
        // The request is dropped even if it could not be met, so it cannot trigger another change
        // on the next call.
        requestPitcherId.reset();
        isChangedRequested = false;
    }
    hasBullpenBeenCalled = true;

    BaseballPitcher* reliever = list[static_cast<std::size_t>(index)];
    if (!relieverIn || !SamePlayerId(*currentRelieverId, reliever->Id)) {
        // These runs belong to one man, so they restart at a replacement; bullpenAllowedRuns keeps
        // the total.
        if (relieverIn) currentRelieverAllowedRuns = 0;
        currentRelieverId = reliever->Id;
    }
    if (!HasRelieverPlayed(*reliever)) {
        // Room for the whole bullpen at once rather than a regrowth per arm.
        if (listUsedRelieversId.empty()) listUsedRelieversId.reserve(list.size());
        listUsedRelieversId.push_back(reliever->Id);
        // Restarts only on a pitcher's first appearance, not when the same arm stays in or a used
        // one returns.
        CurrentPitchesCount = 0;
    }
    return reliever;
}

void BullpenManager::IncreaseAllowedRuns() {
    // Runs given up before any reliever came in do not count against the bullpen.
    if (!currentRelieverId) return;
    ++bullpenAllowedRuns;
    ++currentRelieverAllowedRuns;
}

// Only records the wish; the change happens at the next GetNextReliever. A second call before then
// replaces the first.
void BullpenManager::CallToBullpen(const std::string& relieverId) {
    requestPitcherId = relieverId;
    isChangedRequested = true;
}

bool BullpenManager::HasRelieverFinished(Pitchers list, const BaseballPitcher& pitcher) const {
    // Only the reliever on the mound at the end finished the game; a pitcher who
    // is not in the bullpen list, or a game without a reliever, has none.
    const int index = CurrentIndex(list);
    return index >= 0 && SamePlayerId(list[static_cast<std::size_t>(index)]->Id, pitcher.Id);
}

bool BullpenManager::HasRelieverPlayed(const BaseballPitcher& pitcher) const {
    return std::any_of(listUsedRelieversId.begin(), listUsedRelieversId.end(),
                       [&](const std::string& id) { return SamePlayerId(id, pitcher.Id); });
}

} // namespace xb
