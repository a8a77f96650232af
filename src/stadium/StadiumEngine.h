#pragma once
// The single stadium engine. Until the ballpark economy is attached it holds
// no container, and nothing asks it for stadiums.

#include "stadium/IStadiumContainer.h"

#include <memory>

namespace xb {

class StadiumEngine {
public:
    static StadiumEngine& GetInstance();

    std::shared_ptr<IStadiumContainer> StadiumContainer;

private:
    StadiumEngine() = default;
};

} // namespace xb
