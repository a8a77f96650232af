#pragma once
// One team's bullpen during one game: the relievers who have pitched, the one
// on the mound and the runs he allowed, the pitch count since the current
// pitcher came in, and a pitching change the user asked for.

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace xb {

class BaseballPitcher;

class BullpenManager {
public:
    // The bullpen in order; the team owns the pitchers.
    using Pitchers = std::span<BaseballPitcher* const>;

    static constexpr int RUNS_BEFORE_RELIEVER_CHANGE = 2;

    // The reliever who pitches now: the current one unless a change is due, then
    // the one the user asked for, a fresh closer in a close ninth, or the next in
    // order. None for an empty list.
    BaseballPitcher* GetNextReliever(Pitchers listBullpenPitchers, int currentInning, int runsDifferential);

    // 0 when the list has no such pitcher.
    static int GetPitcherIndex(Pitchers list, const std::string& pitcherId);
    static BaseballPitcher* GetPitcherById(Pitchers list, const std::string& pitcherId);

    bool ShouldChangeRelieverBecauseOfRunsOrEnergy(Pitchers list) const;
    bool ShouldChangeForCloser(Pitchers list, int currentInning, int runsDifferential) const;
    // The first closer of the list who has not pitched in this game, or none.
    BaseballPitcher* GetCloser(Pitchers list) const;

    void IncreaseAllowedRuns();
    void CallToBullpen(const std::string& relieverId);
    // Whether the pitcher is the reliever of the list who was on the mound last.
    bool HasRelieverFinished(Pitchers list, const BaseballPitcher& pitcher) const;
    // That reliever, or none when no reliever of the list came in; the test for
    // one pitcher against him, for callers that ask about a whole staff.
    const BaseballPitcher* FinishingReliever(Pitchers list) const;
    static bool IsFinishingReliever(const BaseballPitcher* finisher, const BaseballPitcher& pitcher);
    bool HasRelieverPlayed(const BaseballPitcher& pitcher) const;
    void AddPitchesToCount(int pitches) { CurrentPitchesCount += pitches; }
    bool HasCalledForPitchingChange() const { return isChangedRequested; }
    bool HasBullpenBeenCalled() const { return hasBullpenBeenCalled; }

    // Pitches thrown since the current pitcher came in.
    int CurrentPitchesCount = 0;
    std::optional<std::string> currentRelieverId;
    int bullpenAllowedRuns = 0;
    int currentRelieverAllowedRuns = 0;
    std::vector<std::string> listUsedRelieversId;
    bool isChangedRequested = false;
    std::optional<std::string> requestPitcherId;
    bool hasBullpenBeenCalled = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(CurrentPitchesCount, currentRelieverId, bullpenAllowedRuns, currentRelieverAllowedRuns,
           listUsedRelieversId, isChangedRequested, requestPitcherId, hasBullpenBeenCalled);
    }

private:
    // Where the current reliever stands in the list, or -1; remembers the place
    // so that the lookups of every half-inning take one comparison.
    int CurrentIndex(Pitchers list) const;
    // The tests for a current reliever at that index (-1 for none).
    static bool IsLast(Pitchers list, int index);
    bool ChangeDueForRunsOrEnergy(Pitchers list, int index) const;
    bool ChangeDueForCloser(Pitchers list, int index, int currentInning, int runsDifferential) const;

    mutable std::size_t currentIndexHint_ = 0;
};

} // namespace xb
