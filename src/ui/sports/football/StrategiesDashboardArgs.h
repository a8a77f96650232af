#pragma once
// The team whose play memory the strategies dashboard shows.

#include "ui/framework/NavigationArgs.h"

#include <string>
#include <utility>

namespace xb {

struct StrategiesDashboardArgs : INavigationArgs {
    explicit StrategiesDashboardArgs(std::string teamId) : TeamId(std::move(teamId)) {}
    std::string TeamId;
};

} // namespace xb
