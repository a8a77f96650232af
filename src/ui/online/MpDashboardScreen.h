#pragma once
// The home of the online modes: who the user is online (coach, gamer tag,
// league, points, rank, franchise), which modes are open, unread markers, a
// reward to claim and the end of a tower contest. It opens every online mode
// by route and runs its own server actions: the ranked and friendly games,
// the lineup save and the tournament entry (MpDashboardActions.cpp).
//
// Its loads start together without waiting and finish in any order; each
// redraws only what it owns, and the user can tap while they run.

#include "online/LiveEvent.h"
#include "online/MpGameScore.h"
#include "online/MpRoadTrip.h"
#include "online/MpTournament.h"
#include "online/MpTower.h"
#include "online/MpUltimateTeam.h"
#include "online/MpWeeklyLiveEvent.h"
#include "online/PlayfabService.h"
#include "ui/online/AbstractMpScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BottomView;
class LiveOpsIamPopup;
class MpGameTravelDialog;
class MpProfilePopup;
class MpWeeklyLiveEventPopup;

class MpDashboardScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr const char* ELO_RANKS_KEY = "mp_elo_ranks";
    static constexpr int ELO_RANK_LABELS = 4;
    // Unlocked by the account the server sends.
    static constexpr int ACHIEVEMENT_KING = 33;
    static constexpr int ACHIEVEMENT_PLATINUM_LEAGUE = 34;
    static constexpr int ACHIEVEMENT_FRANCHISE = 35;
    static constexpr int PLATINUM_LEAGUE_INDEX = 4;

    explicit MpDashboardScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    // Opened from the bottom bar, the dashboard took the hub's place, so back
    // leads to the hub as the bar's hub tab does; above another screen it closes.
    void OnBackPressed() override;
    // The stack lets no screen at its bottom take the back key; the dashboard
    // standing in for the hub takes it, so the key does what the arrow does.
    void OnFrame() override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_DASHBOARD"; }

    void OnPlayRankedGameClick();
    void OnFriendlyGameClick();
    void OnSaveTeamClick();
    void OnTournamentClick();
    void OnWorldBestClick();
    void OnTowerClick();
    void OnRoadTripClick();
    void OnTagClick();
    void OnMpProfileClick();
    void OnNewsClick();
    void OnConsumeItemClick();
    void StartFriendlyGame(const std::string& gamerTag);

    // Entry `index` of the list, empty outside it.
    static std::string EntryOrEmpty(const std::vector<std::string>& list, int index);

    MpProfilePopup* ProfilePopup() const { return profilePopup; }
    BottomView* BottomBar() const { return bottomView; }
    MpWeeklyLiveEventPopup* WeeklyPopup() const { return weeklyPopup; }
    const std::optional<PlayfabService::InventoryItem>& ItemToConsume() const { return itemToConsume; }

    std::shared_ptr<MpTournament> currentTournament;
    std::shared_ptr<MpRoadTrip> currentRoadTrip;
    std::shared_ptr<MpTower> currentTower;
    std::shared_ptr<MpUltimateTeam> ultimateTeam;
    std::optional<LiveEvent> liveEvent;
    std::shared_ptr<MpWeeklyLiveEvent> weeklyLiveEvent;

    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> TagLabel;
    QPointer<QQuickItem> LeagueLetter;
    QPointer<QQuickItem> LeagueLetterBackground;
    QPointer<QQuickItem> LeagueName;
    QPointer<QQuickItem> PointsLabel;
    QPointer<QQuickItem> FranchiseLabel;
    QPointer<QQuickItem> RankLogo;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> RankedLeagueLogo;
    QPointer<QQuickItem> EnergyLabel;
    QPointer<QQuickItem> EloRankLabels;
    QPointer<QQuickItem> RewardLayout;
    QPointer<QQuickItem> InboxUnreadChip;
    QPointer<QQuickItem> UnreadNewsChip;
    QPointer<QQuickItem> FranchiseCard;
    QPointer<QQuickItem> TournamentCard;
    QPointer<QQuickItem> TournamentTitle;
    QPointer<QQuickItem> RoadCard;
    QPointer<QQuickItem> LiveEventCard;
    QPointer<QQuickItem> LiveEventName;
    QPointer<QQuickItem> UltimateTeamCard;
    QPointer<QQuickItem> WeeklyLiveEventButton;
    QPointer<QQuickItem> ActionsLayout;
    QPointer<QQuickItem> EventEndPopup;
    QPointer<QQuickItem> EventEndTitle;
    QPointer<QQuickItem> EventEndText;

private:
    // Every load of an entry; a return from another screen skips those that
    // only a first entry needs.
    void LoadEntry(bool fromBack);
    void LoadAccount();
    void LoadTournament();
    void LoadRoadTrip();
    void LoadTower();
    void LoadUltimateTeam(bool allowFromCache);
    void LoadWeeklyEvent();
    void LoadInbox();
    void LoadNews();
    void LoadRewardItem();
    void ShowEndOfContest();
    void ShowDueMessage();
    void UnlockAccountAchievements();

    void UpdateUi();
    void UpdateHeader();
    void UpdateFranchiseCard();
    void UpdateTournamentCard();
    void UpdateRoadCard();
    void UpdateLiveEventCard();
    void UpdateUltimateTeamCard();
    void UpdateWeeklyButton();
    void UpdateRankedPanel();
    void UpdateInboxChip();

    // Opens a route with the screen animation; a route not built is logged.
    void Open(const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr);
    void ShowActionLoading(const std::string& message);
    void HideActionLoading();

    // The server actions.
    void PlayGame(bool isRanked, const std::string& gamerTag);
    void OnGamePlayed(bool isRanked, const std::string& gamerTag, int pointsBefore,
                      std::shared_ptr<MpGameScore> score);
    void DisplayMpResultAfterTravel(const std::string& title, std::shared_ptr<MpGameScore> score,
                                    std::function<void()> then);
    void JoinTournament();
    // Writes the coach team off the main thread and sends it as the lineup;
    // `done` learns whether the server took it.
    void SendLineup(std::function<void(bool saved, std::optional<MpApiResponse> reply)> done);

    std::optional<std::vector<std::string>> rankedEloRanks;
    std::optional<PlayfabService::InventoryItem> itemToConsume;
    bool isFranchiseCardShown = false;
    // This visit told the server the tower contest's end was shown.
    bool hasNotifiedTower = false;
    // The session the last entry's loads were sent with.
    std::optional<std::string> loadedSession;
    int actionGeneration_ = 0;

    MpProfilePopup* profilePopup = nullptr;
    BottomView* bottomView = nullptr;
    MpGameTravelDialog* travelDialog = nullptr;
    MpWeeklyLiveEventPopup* weeklyPopup = nullptr;
    // The maker's message shown on this visit, while it is up.
    QPointer<LiveOpsIamPopup> messagePopup;
};

} // namespace xb
