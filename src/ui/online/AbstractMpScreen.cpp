/*
 * Keeps an online screen in step with its services while answers arrive late and in any order.
 * Each frame compares the reachability generation with the one last drawn and touches the strip
 * only when it moved. Requests go out through StartRequest, which turns a failed send into a false
 * return, and their callbacks hold the screen by QPointer, so an answer for a closed screen is
 * dropped. Two counters settle races: one lets only the newest account answer in, the other lets
 * only the newest loading be hidden.
 */
#include "ui/online/AbstractMpScreen.h"

#include "online/GameBackendHttp.h"
#include "online/MakerServer.h"
#include "online/OnlineReachability.h"
#include "online/OnlineRefusal.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/SideBySideLoads.h"
#include "online/VelkornApiHelper.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <atomic>
#include <chrono>
#include <vector>

namespace xb {
namespace {

// How often an offline game asks the services whether they are back.
constexpr std::chrono::seconds OFFLINE_PROBE_INTERVAL{2};

// One probe at a time for the whole game, whichever screen is on show.
void ProbeServicesWhenDue() {
    // Both statics are shared by all online screens. The flag is atomic because the submitted task
    // clears it, while lastProbe is touched only by the caller.
    static std::atomic<bool> probing{false};
    static std::chrono::steady_clock::time_point lastProbe;
    const auto now = std::chrono::steady_clock::now();
    // The interval runs from the start of the last probe: one that takes 5 seconds holds back the
    // next until it ends, and the first frame after that may start another.
    if (probing.load() || now - lastProbe < OFFLINE_PROBE_INTERVAL) return;
    probing = true;
    lastProbe = now;
    try {
        SideBySideLoads::Submit([] {
            OnlineReachability::Probe();
            probing = false;
        });
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // No task was queued to clear the flag, so it is cleared here; lastProbe is already set,
        // which puts the next try 2 seconds away.
        probing = false;
    }
}

} // namespace

AbstractMpScreen::AbstractMpScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
    AddOfflineBanner();
}

void AbstractMpScreen::AddOfflineBanner() {
    QQmlEngine* engine = Root() ? qmlEngine(Root()) : nullptr;
    // Without an engine the screen simply has no strip, which is why the other methods test
    // OfflineBanner before using it.
    if (!engine) return;
    QQmlComponent banner(engine, ScreenRoutes::ModuleLayout(QStringLiteral("online/MpOfflineBanner.qml")),
                         QQmlComponent::PreferSynchronous);
    QQuickItem* root = Root();
    OfflineBanner = banner.isReady() ? ObjectTreeUtils::CreateItem(banner, qmlContext(root),
                                                                   [root](QQuickItem* created) {
                                                                       // Two parents are needed: the QObject parent owns
                                                                       // the strip and deletes it with the screen's root,
                                                                       // the parent item makes it appear in the scene.
                                                                       created->setParent(root);
                                                                       created->setParentItem(root);
                                                                   })
                                     : nullptr;
    if (!OfflineBanner) Logger::LogError("The offline strip did not build: " + banner.errorString().toStdString());
}

bool AbstractMpScreen::IsLeagueOffline() {
    // This server decides alone: when it is unreachable the league counts as offline even for a
    // user who is logged in.
    if (OnlineReachability::IsUnreachable(MakerServer::BaseUrl())) return true;
    // Without the backend's login no online game can be played; once logged
    // in, the league plays on while only the backend is away.
    return OnlineReachability::IsUnreachable(GameBackendHttp::BaseUrl()) && !PlayfabService::GetInstance().IsLoggedIn();
}

// Searches breadth first through three levels below the root and returns the first item that
// declares a stripHeight property, so the one nearest the root wins. The strip itself is passed
// over. Returns null when no item declares it, and the caller then reserves no room.
QQuickItem* AbstractMpScreen::StripHolder() const {
    std::vector<QQuickItem*> level = {Root()};
    // The toolbar sits at the top of the layout, a level or two down.
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<QQuickItem*> next;
        for (QQuickItem* item : level) {
            if (!item) continue;
            for (QQuickItem* child : item->childItems()) {
                if (child != OfflineBanner && child->metaObject()->indexOfProperty("stripHeight") >= 0) return child;
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

void AbstractMpScreen::OnFrame() {
    AbstractPlayerScreen::OnFrame();
    UpdateOfflineBanner();
}

void AbstractMpScreen::UpdateOfflineBanner() {
    // Read before the offline state: if reachability changes between the two reads, the older
    // number is stored and the next frame draws again.
    const std::uint64_t generation = OnlineReachability::Generation();
    // Must stay ahead of the early return below, because probes have to go on while the generation
    // stands still.
    if (OnlineReachability::IsOffline()) ProbeServicesWhenDue();
    const bool offline = IsLeagueOffline();
    if (shownReachability_ == generation) return;
    shownReachability_ = generation;
    if (OfflineBanner) OfflineBanner->setVisible(offline);
    if (QQuickItem* toolbar = StripHolder())
        toolbar->setProperty("stripHeight", offline && OfflineBanner ? OfflineBanner->height() : 0.0);
    // A game started offline has no session until the services answer again.
    if (!offline) PlayfabService::GetInstance().LoginIfOwed();
}

void AbstractMpScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back with a franchise in hand keeps the profile and account already held; without
    // one, all three are taken again.
    if (fromBack && currentMpFranchise) return;
    globalPlayerProfile = DataContainer::Instance().GetGlobalPlayerProfile();
    currentMpProfile = PellumService::GetUserAccount();
    TakeFranchise();
}

void AbstractMpScreen::TakeFranchise() {
    // Cleared first, so that an account with no known franchise does not keep the one of the
    // account before it.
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
    // Level 0 lands here, as does any number outside 1 to 4.
    default:
        return palette.LeagueRookieColor;
    }
}

int AbstractMpScreen::RankPicture(QQuickItem* pictures, int position) {
    if (!pictures) return -1;
    const int count = pictures->property("pictureCount").toInt();
    if (count <= 0) return -1;
    // With 5 pictures, position 2 gives 2, while 7 and -1 both give 4.
    return position >= 0 && position < count ? position : count - 1;
}

void AbstractMpScreen::SendAnalyticsEvent(const std::string& eventName) const {
    SendEvent(eventName);
    PlayfabService::GetInstance().SendEvent(eventName);
}

// True means only that `start` returned without throwing; a failure of the request itself reaches
// its own callback later.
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
    // The outer lambda may capture by reference because StartRequest runs it before returning. The
    // inner one outlives this call, so it copies the guarded pointer and both callbacks.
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
            // An exception, an empty reply and a refusal by the server all end the same way.
            if (!reply || !reply->success) {
                failed();
                return;
            }
            // The server has already accepted the request here, so a `failed` from this step means
            // only that the fresh account did not come.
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
    // Numbers the request as it is sent. If requests 1 and 2 are out and 2 answers first,
    // accountTaken_ becomes 2 and the late answer 1 is discarded, though its `done` still hears
    // true.
    const std::uint64_t asked = ++accountsAsked_;
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetUserAccount(
            GetSessionId().value_or(""), [self, done, asked](const VelkornApiHelper::Task<PellumUser>& task) {
                if (!self) return;
                bool loaded = false;
                try {
                    if (const auto account = task.get()) {
                        loaded = true;
                        // Side-by-side loads answer in any order: an older
                        // account never draws over a newer one.
                        if (asked > self->accountTaken_) {
                            self->accountTaken_ = asked;
                            self->currentMpProfile = std::make_shared<PellumUser>(*account);
                            PellumService::SaveUserAccount(self->currentMpProfile);
                            // The franchise is derived from the account, so it is taken again
                            // before `done` runs and sees both.
                            self->TakeFranchise();
                        }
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
    const OnlineRefusal refusal = OnlineRefusal::OfMessage(reply->message);
    // A message the game knows is shown through its string key; any other is shown as the server
    // wrote it.
    if (const std::string key = refusal.StringKey(); !key.empty())
        ToastWithTranslation(key);
    else
        Toast(reply->message);
}

void AbstractMpScreen::DisplayRefusal(const std::exception_ptr& failure, const std::string& fallbackKey) const {
    const OnlineRefusal refusal = OnlineRefusal::Of(failure);
    if (const std::string key = refusal.StringKey(); !key.empty())
        ToastWithTranslation(key);
    else if (refusal.kind == OnlineRefusal::Kind::Other)
        Toast(refusal.reason);
    else
        ToastWithTranslation(fallbackKey);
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
        // The text written in place is wrapped in a future too, so both ways reach `then` through
        // the same wait.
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
    // Counting up outdates any hide still waiting, which would otherwise close the layer over this
    // new loading.
    ++loadingGeneration_;
    if (LoadingText) LoadingText->setProperty("text", QString::fromStdString(message));
    AnimationUtils::FadeIn(LoadingLayout, true);
}

void AbstractMpScreen::HideLoading() {
    const int generation = loadingGeneration_;
    UiTasks::Delay(this, LOADING_HIDE_DELAY_MS, [this, generation] {
        // If loading 1 is hidden and loading 2 starts within the delay, the waiting call holds 1,
        // finds 2 and leaves the layer up.
        if (generation == loadingGeneration_) AnimationUtils::FadeOut(LoadingLayout);
    });
}

// Asks the layer itself, so it can still say true during the delay after HideLoading.
bool AbstractMpScreen::IsLoading() const {
    return LoadingLayout && LoadingLayout->isVisible();
}

} // namespace xb
