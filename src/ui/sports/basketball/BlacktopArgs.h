#pragma once
// The street team a street game is played against, by its template's id.

#include "ui/framework/NavigationArgs.h"

namespace xb {

struct BlacktopArgs : INavigationArgs {
    explicit BlacktopArgs(int teamId) : TeamId(teamId) {}
    int TeamId = 0;
};

} // namespace xb
