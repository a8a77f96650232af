#pragma once
// What the farm screens share: the widget setters and the slot's farm team.

#include "model/Logger.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"
#include "ui/framework/ItemProperties.h"

#include <exception>
#include <memory>

namespace xb::FarmUi {

// The slot's farm team; none, logged, when the slot cannot give one.
inline std::shared_ptr<BaseballMinorTeam> LoadFarm() {
    try {
        return DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return nullptr;
    }
}

} // namespace xb::FarmUi
