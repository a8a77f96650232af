#pragma once
// The hub's off-season steps on the season of the current slot, with the
// day's engines gathered as the day end gathers them: one week of the
// off-season, and the start of spring training that ends it.

#include <future>
#include <memory>

namespace xb {

class BaseballSeason;

class OffseasonSteps {
public:
    // The weeks the hub plays before it starts spring training by itself.
    static constexpr int OFFSEASON_WEEKS = 40;

    // One off-season week: the computer teams court free agents and offers
    // go out; the season (without its game days) and the farm team are saved.
    static void AdvanceOffseason(BaseballSeason& season);
    // Clears the slot's stored articles, plays the rest of the off-season,
    // fills every roster and starts spring training; the farm team is saved,
    // and the returned save of the season with its days carries a failure.
    static std::shared_future<void> StartSpringTraining(const std::shared_ptr<BaseballSeason>& season);
};

} // namespace xb
