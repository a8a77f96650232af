/*
 * Shows one leaderboard tab at a time, from a cache or from the backend. Navigation, tab changes
 * and the consent button all lead to UpdateUi, which chooses between the agreement, cached rows
 * and a new request. Replies return through Listener with their tab index and reach ShowEntries if
 * that tab is still selected. The first such reply also starts the reward lookup, whose item waits
 * in itemToConsume for the claim button.
 */
#include "ui/online/LeaderboardsScreen.h"

#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/LeaderboardCell.h"
#include "ui/online/MpRewardItems.h"

#include <QVariantList>

namespace xb {

// The backend answers whoever asked; a screen closed since hears nothing.
class LeaderboardsScreen::Listener : public PlayfabService::ILeaderboardListener {
public:
    explicit Listener(LeaderboardsScreen* screen) : screen_(screen) {}
    void OnLeaderboardLoaded(int index, const std::vector<PlayfabService::LeaderboardEntry>& entries) override {
        if (screen_) screen_->OnLeaderboardLoaded(index, entries);
    }
    void OnLeaderboardLoadingError(int index) override {
        if (screen_) screen_->OnLeaderboardLoadingError(index);
    }

private:
    // The QPointer turns null when the screen is destroyed, which matters because the listener is
    // shared with the service and can outlive the screen.
    QPointer<LeaderboardsScreen> screen_;
};

LeaderboardsScreen::LeaderboardsScreen(QQuickItem* root)
    : AbstractPlayerScreen(root), listener(std::make_shared<Listener>(this)) {
    BindWidget(Content, "Content");
    BindWidget(LoadingScreen, "LoadingScreen");
    BindWidget(ErrorLayout, "ErrorLayout");
    BindWidget(AgreementLayout, "AgreementLayout");
    BindWidget(RewardLayout, "RewardLayout");
    BindWidget(Tabs, "Tabs");
    ConnectClick("AcceptButton", [this] { OnAcceptClick(); });
    ConnectClick("ConsumeItemButton", [this] { OnConsumeItemClick(); });
    // Gives the root item this object, through which QML can call UpdateTabIndex and OnUserClick.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

LeaderboardsScreen::~LeaderboardsScreen() = default;

void LeaderboardsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the tab and rows as they were, without a new request.
    if (fromBack) return;
    settings = GetGameSettings();
    UpdateUi();
}

void LeaderboardsScreen::UpdateUi() {
    // Settings that could not be had count as no consent, and nothing is requested until there is
    // consent.
    const bool hasConsent = settings && settings->HasEnabledLeaderboards;
    SetVisible(AgreementLayout, !hasConsent);
    if (!hasConsent) {
        SetVisible(Content, false);
        return;
    }
    if (Tabs) Tabs->setProperty("selected", SelectedTabIndex);
    SetVisible(Content, false);
    SetVisible(ErrorLayout, false);
    // The key decides, not the entries, so a tab whose result was empty is not requested again.
    if (const auto cached = mapCacheIndexAndResult.find(SelectedTabIndex); cached != mapCacheIndexAndResult.end()) {
        ShowEntries(cached->second);
        return;
    }
    SetVisible(LoadingScreen, true);
    PlayfabService::GetInstance().LoadLeaderboard(SelectedTabIndex, listener);
}

void LeaderboardsScreen::UpdateTabIndex(int index) {
    if (index < 0 || index >= static_cast<int>(PlayfabService::LEADERBOARD_IDS.size())) return;
    SelectedTabIndex = index;
    UpdateUi();
    // UpdateUi hides Content first, so it is visible here only if rows were put up during that
    // call, as from the cache. Rows that arrive later appear without this fade.
    if (Content && Content->isVisible()) {
        Content->setOpacity(0);
        AnimationUtils::FadeIn(Content, true);
    }
}

void LeaderboardsScreen::OnAcceptClick() {
    if (!settings) return;
    settings->HasEnabledLeaderboards = true;
    SaveGameSettings(settings);
    UpdateUi();
}

void LeaderboardsScreen::OnLeaderboardLoaded(int index, const Entries& entries) {
    SetVisible(LoadingScreen, false);
    // A late result for another tab is not cached either, so choosing that tab again sends a new
    // request.
    if (index != SelectedTabIndex || !Content) return;
    ShowEntries(entries);
    mapCacheIndexAndResult.emplace(index, entries);
    if (hasMadeFirstLoading) return;
    // Set before the lookup starts, so later tabs do not repeat it, even when it finds no item.
    hasMadeFirstLoading = true;
    const QPointer<LeaderboardsScreen> self(this);
    MpRewardItems::LoadPending(this, [self](const MpRewardItems::Item& item) {
        if (!self) return;
        self->itemToConsume = item;
        if (self->RewardLayout) AnimationUtils::FadeIn(self->RewardLayout, true);
    });
}

void LeaderboardsScreen::OnLeaderboardLoadingError(int index) {
    SetVisible(LoadingScreen, false);
    // Errors leave no cache entry, so selecting the tab again retries it.
    if (index == SelectedTabIndex) SetVisible(ErrorLayout, true);
}

void LeaderboardsScreen::ShowEntries(const Entries& entries) {
    // Kept in row order, because OnUserClick gets a row index and looks the entry up here.
    shownEntries = entries;
    const std::string ownTag = PlayfabService::GetInstance().GetGamerTag();
    const auto translate = [this](const std::string& key) { return GetString(key); };
    QVariantList rows;
    for (const auto& entry : shownEntries) rows.push_back(LeaderboardCell::SetLeaderboardEntry(entry, ownTag, translate));
    if (!Content) return;
    Content->setProperty("model", rows);
    Content->setVisible(true);
}

void LeaderboardsScreen::OnUserClick(int index) {
    if (index < 0 || index >= static_cast<int>(shownEntries.size())) return;
    // The entry's position counts, not its row. If the list starts at position 39, a click on row
    // 0 gives no hint.
    if (LeaderboardCell::HasTrophy(shownEntries[static_cast<std::size_t>(index)].position))
        ToastWithTranslation("leaderboards_reward_hint");
}

void LeaderboardsScreen::OnConsumeItemClick() {
    if (!itemToConsume) return;
    SetVisible(RewardLayout, false);
    // The item is dropped once Claim returns true, after which further clicks do nothing; on false
    // it is kept.
    if (MpRewardItems::Claim(*this, *itemToConsume, true)) itemToConsume.reset();
}

} // namespace xb
