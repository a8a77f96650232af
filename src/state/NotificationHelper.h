#pragma once
// The game's local notifications and the one service that shows them: the
// host sets the platform's (desktop notifications where there are some);
// until then, and on a platform without any, each call is only logged.
//
// Reminders, the road trip's arrival among them, go on the "daily_bonus"
// channel; the online mode's messages on "MP".

#include "state/ILocalNotifications.h"

#include <memory>
#include <string>

namespace xb {

struct GameSettings;
class IStringProvider;

class NotificationHelper {
public:
    static constexpr const char* CHANNEL_ID = "daily_bonus";
    static constexpr const char* MP_CHANNEL_ID = "MP";
    static constexpr const char* DAILY_BONUS_KEY = "daily_bonus";
    static constexpr const char* CHALLENGES_KEY = "challenges";
    static constexpr const char* ROAD_TRIP_KEY = "road_trip";
    // The online mode's game-start message, which always takes id 1 so that
    // a new one replaces the last.
    static constexpr const char* PLAY_BALL_TITLE = "Play ball!";
    static constexpr long long ONE_DAY_MS = 86'400'000;

    static void SetService(std::shared_ptr<ILocalNotifications> service);
    // Never null: a service that logs and shows nothing while none is set.
    static std::shared_ptr<ILocalNotifications> Service();

    // The reminder of the next daily bonus, one day from now, while the player
    // keeps reminders on; turned off, a pending one is cancelled.
    static void ScheduleDailyBonusNotification(const GameSettings& settings, const IStringProvider& strings);
    // The reminder of the next challenges, one day from now, by the same setting.
    static void ScheduleChallengesNotification(const GameSettings& settings, const IStringProvider& strings);
    // The arrival of a road trip `minutes` from now, while the player keeps the
    // online mode's notifications on.
    static void ScheduleRoadTripNotification(const GameSettings& settings, const IStringProvider& strings,
                                             int minutes);
    // Shown at once on the online channel; "Play ball!" takes id 1, any other
    // title the id `roll` (a d100 the caller draws).
    static void SendMpNotification(const GameSettings& settings, const IStringProvider& strings,
                                   const std::string& title, const std::string& message, int roll);
    static int MpNotificationId(const std::string& title, int roll);

private:
    static void RegisterReminderChannel(ILocalNotifications& service, const IStringProvider& strings);
    static void RegisterMpChannel(ILocalNotifications& service, const IStringProvider& strings);
};

} // namespace xb
