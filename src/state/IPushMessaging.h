#pragma once
// The platform's push-message service: topics a device listens to, and the
// token that addresses this device.

#include <string>

namespace xb {

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    // Throw when the service refuses.
    virtual void SubscribeToTopic(const std::string& topic) = 0;
    virtual void UnsubscribeFromTopic(const std::string& topic) = 0;
};

} // namespace xb
