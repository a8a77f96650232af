#include "ui/online/AbstractMpScreen.h"

#include "baseball/BaseballTeamJson.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "state/WorkerPool.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/UiTasks.h"

namespace xb {

AbstractMpScreen::AbstractMpScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
}

void AbstractMpScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack && currentMpFranchise) return;
    globalPlayerProfile = DataContainer::Instance().GetGlobalPlayerProfile();
    currentMpProfile = PellumService::GetUserAccount();
    TakeFranchise();
}

void AbstractMpScreen::TakeFranchise() {
    currentMpFranchise.reset();
    if (!currentMpProfile) return;
    if (const MpFranchise* franchise =
            PackagedAsset<MpFranchises>().GetFranchiseById(currentMpProfile->franchiseId))
        currentMpFranchise = *franchise;
}

std::optional<std::string> AbstractMpScreen::GetSessionId() {
    return PlayfabService::GetInstance().GetSessionId();
}

QColor AbstractMpScreen::GetLeagueColor(int leagueLevel) {
    const ColorUtils& palette = ColorUtils::Instance();
    switch (leagueLevel) {
    case 1:
        return palette.LeagueMediumColor;
    case 2:
        return palette.LeagueEliteColor;
    case 3:
        return palette.LeagueGoldColor;
    case 4:
        return palette.LeaguePlatiniumColor;
    default:
        return palette.LeagueRookieColor;
    }
}

int AbstractMpScreen::RankPicture(QQuickItem* pictures, int position) {
    if (!pictures) return -1;
    const int count = pictures->property("pictureCount").toInt();
    if (count <= 0) return -1;
    return position >= 0 && position < count ? position : count - 1;
}

void AbstractMpScreen::SendAnalyticsEvent(const std::string& eventName) const {
    SendEvent(eventName);
    PlayfabService::GetInstance().SendEvent(eventName);
}

bool AbstractMpScreen::StartRequest(const std::function<void()>& start) {
    try {
        start();
        return true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return false;
    }
}

void AbstractMpScreen::RequestThenReloadAccount(
    const std::function<void(VelkornApiHelper::Then<MpApiResponse>)>& send, std::function<void()> done,
    std::function<void()> failed) {
    const QPointer<AbstractMpScreen> self(this);
    const bool started = StartRequest([&] {
        send([self, done, failed](const VelkornApiHelper::Task<MpApiResponse>& task) {
            if (!self) return;
            std::optional<MpApiResponse> reply;
            try {
                reply = task.get();
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
            if (!reply || !reply->success) {
                failed();
                return;
            }
            self->LoadUserInfo([self, done, failed](bool loaded) {
                if (!self) return;
                if (loaded)
                    done();
                else
                    failed();
            });
        });
    });
    if (!started) failed();
}

void AbstractMpScreen::LoadUserInfo(std::function<void(bool)> done) {
    const QPointer<AbstractMpScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetUserAccount(
            GetSessionId().value_or(""), [self, done](const VelkornApiHelper::Task<PellumUser>& task) {
                if (!self) return;
                bool loaded = false;
                try {
                    if (const auto account = task.get()) {
                        self->currentMpProfile = std::make_shared<PellumUser>(*account);
                        PellumService::SaveUserAccount(self->currentMpProfile);
                        self->TakeFranchise();
                        loaded = true;
                    }
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                if (done) done(loaded);
            });
    });
    if (!started && done) done(false);
}

void AbstractMpScreen::DisplayNetworkError() const {
    ToastWithTranslation("mp_network_error");
}

void AbstractMpScreen::DisplayMpError(const std::optional<MpApiResponse>& reply) const {
    if (!reply || reply->message.empty()) {
        DisplayNetworkError();
        return;
    }
    Toast(reply->message);
}

void AbstractMpScreen::WriteCoachTeamJson(std::function<void(std::optional<std::string>)> then) {
    // The team is read off the main thread; the online screens cover the
    // career, so nothing changes it meanwhile.
    const auto team = coachTeam;
    auto write = [team] { return team ? nlohmann::json(*team).dump() : std::string(); };
    std::shared_future<std::string> json;
    try {
        json = VornEngine::TaskPool()->Submit(write).share();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        std::promise<std::string> written;
        try {
            written.set_value(write());
        } catch (...) {
            written.set_exception(std::current_exception());
        }
        json = written.get_future().share();
    }
    UiTasks::WhenReady<std::string>(this, json, [then](const std::shared_future<std::string>& done) {
        std::optional<std::string> text;
        try {
            text = done.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        then(std::move(text));
    });
}

void AbstractMpScreen::StartLoading(const std::string& message) {
    ++loadingGeneration_;
    if (LoadingText) LoadingText->setProperty("text", QString::fromStdString(message));
    AnimationUtils::FadeIn(LoadingLayout, true);
}

void AbstractMpScreen::HideLoading() {
    const int generation = loadingGeneration_;
    UiTasks::Delay(this, LOADING_HIDE_DELAY_MS, [this, generation] {
        if (generation == loadingGeneration_) AnimationUtils::FadeOut(LoadingLayout);
    });
}

bool AbstractMpScreen::IsLoading() const {
    return LoadingLayout && LoadingLayout->isVisible();
}

} // namespace xb
