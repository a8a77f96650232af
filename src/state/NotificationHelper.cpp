#include "state/NotificationHelper.h"

#include "model/GlobalPlayerProfile.h"
#include "state/GameSettings.h"

#include <mutex>

namespace xb {
namespace {

class SilentNotifications : public ILocalNotifications {
public:
    void Schedule(const std::string&, const std::string&, const std::string&,
                  std::chrono::milliseconds) override {}
    void Cancel(const std::string&) override {}
};

std::mutex& ServiceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ILocalNotifications>& CurrentService() {
    static std::shared_ptr<ILocalNotifications> service;
    return service;
}

} // namespace

void NotificationHelper::SetService(std::shared_ptr<ILocalNotifications> service) {
    std::lock_guard lock(ServiceMutex());
    CurrentService() = std::move(service);
}

std::shared_ptr<ILocalNotifications> NotificationHelper::Service() {
    std::lock_guard lock(ServiceMutex());
    if (!CurrentService()) CurrentService() = std::make_shared<SilentNotifications>();
    return CurrentService();
}

void NotificationHelper::ScheduleDailyBonusNotification(const GameSettings& settings,
                                                        const std::string& title, const std::string& text) {
    const auto service = Service();
    if (!settings.HasEnabledDailyBonusNotifications) {
        service->Cancel(DAILY_BONUS_CHANNEL);
        return;
    }
    service->Schedule(
        DAILY_BONUS_CHANNEL, title, text,
        std::chrono::milliseconds(static_cast<long long>(GlobalPlayerProfile::DAILY_BONUS_DELAY_MS)));
}

} // namespace xb
