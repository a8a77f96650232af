#pragma once
// The single keeper of the football season and of the packaged football data
// the games read: the play catalogue and the rushing curve, each read once.
// Football is not playable in this build: the container caches no season or
// game yet, so a restart drops nothing.

#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballRushingCurve.h"
#include "state/ISportDataContainer.h"

#include <memory>
#include <mutex>
#include <optional>

namespace xb {

class FootballDataContainer : public ISportDataContainer {
public:
    static const std::shared_ptr<FootballDataContainer>& Instance();

    void RestartGame() override {}

    // Read and checked on the first call; a missing or malformed file throws,
    // and the next call tries again.
    const FootballGameStrategies& getGameStrategies();
    const FootballRushingCurve& getRushingCurve();

private:
    std::mutex mutex_;
    std::optional<FootballGameStrategies> gameStrategies_;
    std::optional<FootballRushingCurve> rushingCurve_;
};

} // namespace xb
