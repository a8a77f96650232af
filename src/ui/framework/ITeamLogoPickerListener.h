#pragma once
// Told the logo the user picked in the team logo picker.

#include <string>

namespace xb {

class ITeamLogoPickerListener {
public:
    virtual ~ITeamLogoPickerListener() = default;
    virtual void onLogoClick(const std::string& logo) = 0;
};

} // namespace xb
