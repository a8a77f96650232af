#pragma once
// Local notifications of the device, by channel ("daily_bonus", "MP"). A
// scheduled notification replaces the earlier one of its channel.

#include <chrono>
#include <string>

namespace xb {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Schedule(const std::string& channel, const std::string& title, const std::string& text,
                          std::chrono::milliseconds delay) = 0;
    virtual void Cancel(const std::string& channel) = 0;
};

} // namespace xb
