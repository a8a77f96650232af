#pragma once
// The settings screen's two notification switches. Turning one off takes
// back what it had asked for: the pending reminders, or the online mode's
// push subscription and pending road-trip message. The caller saves the
// settings afterwards.

namespace xb {

class IDataSaver;
struct GameSettings;

class NotificationSwitches {
public:
    static void SetDailyBonusNotifications(GameSettings& settings, bool enabled);
    static void SetMpNotifications(GameSettings& settings, IDataSaver& saver, bool enabled);
};

} // namespace xb
