#pragma once
// The job of the front office a coach page or the hiring list is about.

#include "sports/baseball/BaseballCoaches.h"
#include "ui/framework/NavigationArgs.h"

namespace xb {

struct FrontOfficeCoachPickerArgs : INavigationArgs {
    explicit FrontOfficeCoachPickerArgs(BaseballCoaches::CoachType coachType) : CoachType(coachType) {}
    BaseballCoaches::CoachType CoachType;
};

} // namespace xb
