#include "sports/football/FootballDataContainer.h"

namespace xb {

const std::shared_ptr<FootballDataContainer>& FootballDataContainer::Instance() {
    static const auto instance = std::make_shared<FootballDataContainer>();
    return instance;
}

} // namespace xb
