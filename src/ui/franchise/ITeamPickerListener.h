#pragma once
// A screen that receives the club chosen in its team picker.

#include "model/SportsTeam.h"

#include <memory>

namespace xb {

class ITeamPickerListener {
public:
    virtual ~ITeamPickerListener() = default;
    virtual void OnTeamClick(const std::shared_ptr<SportsTeam>& team) = 0;
};

} // namespace xb
