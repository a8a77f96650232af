#include "sports/football/FootballDataContainer.h"

namespace xb {

const std::shared_ptr<FootballDataContainer>& FootballDataContainer::Instance() {
    static const auto instance = std::make_shared<FootballDataContainer>();
    return instance;
}

const FootballGameStrategies& FootballDataContainer::getGameStrategies() {
    std::lock_guard lock(mutex_);
    if (!gameStrategies_) gameStrategies_ = FootballGameStrategies::Load();
    return *gameStrategies_;
}

const FootballRushingCurve& FootballDataContainer::getRushingCurve() {
    std::lock_guard lock(mutex_);
    if (!rushingCurve_) rushingCurve_ = FootballRushingCurve::Load();
    return *rushingCurve_;
}

} // namespace xb
