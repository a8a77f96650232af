#pragma once
// The base of every online screen: the cached online account and the user's
// online franchise, taken on entry so the screen shows them at once, the
// session ticket, a reload of the account from the maker's server, the league
// colours and the two error toasts of the online modes. It also runs the
// layout's loading layer ("LoadingLayout" with "LoadingText"), which always
// ends: hidden 200 ms after the request it covers, on success and on failure.
// While the online league cannot be reached it shows the offline strip, and
// asks the services now and then, so the strip goes once they answer again;
// a login that got no answer is then sent once more.

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "online/MpApiResponse.h"
#include "online/MpFranchises.h"
#include "online/PellumUser.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QColor>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace xb {

class GlobalPlayerProfile;

class AbstractMpScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* DAY_FORMATTER = "{0:hh\\:mm\\:ss}";
    static constexpr const char* WEEK_FORMATTER = "{0:d\\d\\ hh\\:mm\\:ss}";
    static constexpr const char* CURRENCY_SAGA_TOKENS = "ST";
    static constexpr const char* WORLD_LEADERBOARD_ID = "world";
    static constexpr int LOADING_HIDE_DELAY_MS = 200;

    explicit AbstractMpScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    void OnFrame() override;

    static std::optional<std::string> GetSessionId();
    static QColor GetLeagueColor(int leagueLevel);
    // The position in a layout's rank pictures ("pictureCount" of them);
    // outside the list, the last one; -1 without pictures.
    static int RankPicture(QQuickItem* pictures, int position);
    // To the analytics sender and as a player event to the game backend.
    void SendAnalyticsEvent(const std::string& eventName) const;
    // Reloads the account from the server; `done` learns whether it came. A
    // reply that arrives after the screen closed, or after a newer request's
    // reply, changes nothing.
    void LoadUserInfo(std::function<void(bool)> done = {});
    void DisplayNetworkError() const;
    // The server's own message, or the network error when it gave none.
    void DisplayMpError(const std::optional<MpApiResponse>& reply) const;
    // Why a request failed, in the game's words where it has them, else in the
    // server's; the text of `fallbackKey` when nothing said why.
    void DisplayRefusal(const std::exception_ptr& failure, const std::string& fallbackKey) const;
    int GetSagaEnergy() const { return currentMpProfile ? currentMpProfile->SagaEnergy : 0; }

    // Runs `start`, which sends a request; false, logged, when the request
    // could not even be sent (no worker threads), so the caller ends it as a failure.
    static bool StartRequest(const std::function<void()>& start);

    // Sends a request through `send` and, once the server has taken it
    // (`success`), reloads the account: `done` when both came, `failed` on any
    // failure, the request not sent among them. Neither runs after the screen closed.
    void RequestThenReloadAccount(const std::function<void(VelkornApiHelper::Then<MpApiResponse>)>& send,
                                  std::function<void()> done, std::function<void()> failed);

    // Writes the coach team as JSON on the worker pool (in place without
    // one); `then` runs on this screen with the text, or with none when the
    // writing failed, which is logged.
    void WriteCoachTeamJson(std::function<void(std::optional<std::string>)> then);

    void StartLoading(const std::string& message);
    void HideLoading();
    bool IsLoading() const;

    // A packaged asset of the online screens, read once; empty when it cannot be read.
    template <class Asset> static const Asset& PackagedAsset() {
        static const Asset asset = [] {
            try {
                return JsonConverter::FromResFile<Asset>(Asset::RESOURCE);
            } catch (const std::exception& e) {
                Logger::LogException(e);
                return Asset{};
            }
        }();
        return asset;
    }

    std::shared_ptr<PellumUser> currentMpProfile;
    std::optional<MpFranchise> currentMpFranchise;
    std::shared_ptr<GlobalPlayerProfile> globalPlayerProfile;

    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> LoadingText;
    QPointer<QQuickItem> OfflineBanner;

private:
    void AddOfflineBanner();
    void UpdateOfflineBanner();
    // Whether the online league cannot be played: what the strip says.
    static bool IsLeagueOffline();
    // The screen's toolbar, which makes room under its bar for the strip.
    QQuickItem* StripHolder() const;

    // The packaged franchise of the account held, if it has one.
    void TakeFranchise();

    // Counts the loadings started, so that only the last one's end hides the layer.
    int loadingGeneration_ = 0;
    // The reachability last drawn; none before the first frame.
    std::optional<std::uint64_t> shownReachability_;
    // The account requests sent, and the latest of them whose answer is held.
    std::uint64_t accountsAsked_ = 0;
    std::uint64_t accountTaken_ = 0;
};

} // namespace xb
