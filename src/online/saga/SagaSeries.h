#pragma once
// What one recorded saga game did to its series: still running, won (paying
// the level's tokens, or the boss's for the map's last level, and maybe an
// item) or lost. The wallet is saved when it pays; the caller saves the
// progression with the device's profile.

#include <cstdint>
#include <optional>
#include <string>

namespace xb {

struct MpSagaMap;
struct MpSagaMapLevel;
struct SagaProgression;
class EconomicsEngine;

struct SagaGameOutcome {
    enum class Series { Running, Won, Lost };
    Series series = Series::Running;
    bool isMapCompleted = false;
    // The series score with this game in it.
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int64_t reward = 0;
    std::optional<std::string> droppedItemId;

    std::int32_t Margin() const { return wins - losses; }
};

class SagaSeries {
public:
    static SagaGameOutcome RecordGame(SagaProgression& progression, const MpSagaMap& map,
                                      const MpSagaMapLevel& level, bool isWin, EconomicsEngine& economics);
    // The tokens, and a drop on a d100 roll strictly below the level's chance;
    // the wallet is saved. The dropped item's id, if any.
    static std::optional<std::string> GiveSagaReward(const MpSagaMapLevel& level, std::int64_t reward,
                                                     EconomicsEngine& economics);
};

} // namespace xb
