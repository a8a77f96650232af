/*
 * Applies a notification switch and, when it is turned off, cancels pending messages by the keys
 * NotificationHelper schedules them under. Turning a switch on schedules nothing here.
 */
#include "state/NotificationSwitches.h"

#include "state/FirebaseHelper.h"
#include "state/GameSettings.h"
#include "state/NotificationHelper.h"

namespace xb {

void NotificationSwitches::SetDailyBonusNotifications(GameSettings& settings, bool enabled) {
    settings.HasEnabledDailyBonusNotifications = enabled;
    if (enabled) return;
    const auto service = NotificationHelper::Service();
    service->Cancel(NotificationHelper::DAILY_BONUS_KEY);
    service->Cancel(NotificationHelper::CHALLENGES_KEY);
}

void NotificationSwitches::SetMpNotifications(GameSettings& settings, IDataSaver& saver, bool enabled) {
    FirebaseHelper::SetMpNotificationsEnabled(settings, saver, enabled);
    // Of the online messages, only the road trip's is scheduled with a wait.
    if (!enabled) NotificationHelper::Service()->Cancel(NotificationHelper::ROAD_TRIP_KEY);
}

} // namespace xb
