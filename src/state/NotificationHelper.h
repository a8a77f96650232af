#pragma once
// The game's local notifications and the one service that shows them: the
// host sets the platform's (desktop notifications where there are some);
// until then, and on a platform without any, nothing is shown.

#include "state/ILocalNotifications.h"

#include <memory>

namespace xb {

struct GameSettings;

class NotificationHelper {
public:
    static constexpr const char* DAILY_BONUS_CHANNEL = "daily_bonus";

    static void SetService(std::shared_ptr<ILocalNotifications> service);
    // Never null: a service that shows nothing while none is set.
    static std::shared_ptr<ILocalNotifications> Service();

    // The reminder of the next daily bonus, 24 hours from now, only while the
    // player keeps these notifications on; turned off, a pending one is cancelled.
    static void ScheduleDailyBonusNotification(const GameSettings& settings, const std::string& title,
                                               const std::string& text);
};

} // namespace xb
