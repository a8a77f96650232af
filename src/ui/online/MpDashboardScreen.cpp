/*
 * Runs the online hub: it draws what is cached, asks the server for fresher data and redraws each
 * part as its answer comes. OnNavigateTo reads the caches, calls UpdateUi, then LoadEntry, and
 * last the popups; OnFrame loads again when the session changes. The Load methods write replies to
 * the shared PellumService cache and to the hub's own fields, and the Update methods draw from
 * those fields alone or from the shared inbox list. Replies may outlive the hub, so their handlers
 * hold a QPointer and test it before touching a widget.
 */
#include "ui/online/MpDashboardScreen.h"

#include "model/GlobalPlayerProfile.h"
#include "model/ListExtensions.h"
#include "model/Strings.h"
#include "online/MpRemoteSwitches.h"
#include "online/PellumService.h"
#include "online/SideBySideLoads.h"
#include "online/VelkornApiHelper.h"
#include "state/AnalyticsSender.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/MpGameTravelDialog.h"
#include "ui/online/MpProfilePopup.h"
#include "ui/online/MpRewardItems.h"
#include "ui/online/MpWeeklyLiveEventPopup.h"
#include "ui/shell/LiveOpsIamPopup.h"

#include <QVariantList>
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace xb {
MpDashboardScreen::MpDashboardScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(TagLabel, "TagLabel", WidgetKind::Text);
    BindWidget(LeagueLetter, "LeagueLetter", WidgetKind::Text);
    BindWidget(LeagueLetterBackground, "LeagueLetterBackground");
    BindWidget(LeagueName, "LeagueName", WidgetKind::Text);
    BindWidget(PointsLabel, "PointsLabel", WidgetKind::Text);
    BindWidget(FranchiseLabel, "FranchiseLabel", WidgetKind::Text);
    BindWidget(RankLogo, "RankLogo");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(RankedLeagueLogo, "RankedLeagueLogo");
    BindWidget(EnergyLabel, "EnergyLabel", WidgetKind::Text);
    BindWidget(EloRankLabels, "EloRankLabels");
    BindWidget(RewardLayout, "RewardLayout");
    BindWidget(InboxUnreadChip, "InboxUnreadChip");
    BindWidget(UnreadNewsChip, "UnreadNewsChip");
    BindWidget(FranchiseCard, "FranchiseCard");
    BindWidget(TournamentCard, "TournamentCard");
    BindWidget(TournamentTitle, "TournamentTitle", WidgetKind::Text);
    BindWidget(RoadCard, "RoadCard");
    BindWidget(LiveEventCard, "LiveEventCard");
    BindWidget(LiveEventName, "LiveEventName", WidgetKind::Text);
    BindWidget(UltimateTeamCard, "UltimateTeamCard");
    BindWidget(WeeklyLiveEventButton, "WeeklyLiveEventButton");
    BindWidget(ActionsLayout, "ActionsLayout");
    BindWidget(EventEndPopup, "EventEndPopup");
    BindWidget(EventEndTitle, "EventEndTitle", WidgetKind::Text);
    BindWidget(EventEndText, "EventEndText", WidgetKind::Text);
    // The bar, the popups and the travel sheet are optional: a view without one leaves its pointer
    // unset, and the methods that use them test for that.
    if (auto* bar = qobject_cast<QQuickItem*>(FindObject("BottomView"))) {
        bottomView = new BottomView(bar, this);
        bottomView->ParentScreen = this;
    }
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("MpProfilePopup")))
        profilePopup = new MpProfilePopup(popup, popup);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("MpGameTravelDialog")))
        travelDialog = new MpGameTravelDialog(sheet, sheet);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("WeeklyLiveEventPopup")))
        weeklyPopup = new MpWeeklyLiveEventPopup(popup, popup);

    ConnectClick("PlayRankedGameButton", [this] { OnPlayRankedGameClick(); });
    ConnectClick("FriendlyGameButton", [this] { OnFriendlyGameClick(); });
    ConnectClick("SaveTeamButton", [this] { OnSaveTeamClick(); });
    ConnectClick("TournamentCard", [this] { OnTournamentClick(); });
    ConnectClick("WorldBestButton", [this] { OnWorldBestClick(); });
    ConnectClick("TowerButton", [this] { OnTowerClick(); });
    ConnectClick("SagaButton", [this] { Open("MP/Saga/MpSagas"); });
    ConnectClick("RoadCard", [this] { OnRoadTripClick(); });
    ConnectClick("LiveEventCard", [this] { Open("MP/LiveEvents/MpLiveEventScreen"); });
    ConnectClick("WeeklyLiveEventButton", [this] { Open("MP/LiveEvents/MpWeeklyLiveEventScreen"); });
    // The popup is hidden before the event's screen opens, so it is not still standing over the
    // hub on the way back.
    ConnectClick("WeeklyPopupValidateButton", [this] {
        if (weeklyPopup) weeklyPopup->Hide();
        Open("MP/LiveEvents/MpWeeklyLiveEventScreen");
    });
    ConnectClick("UltimateTeamCard", [this] { Open("MP/MpUltimateTeam"); });
    ConnectClick("BallparksCard", [this] { Open("MP/MpBallparks"); });
    ConnectClick("SessionGameButton", [this] { Open("Session/SessionLevelSelection"); });
    ConnectClick("FranchiseCard", [this] { Open("MP/MpJoinFranchise"); });
    // The label is clickable even without a franchise, so the click checks for one; UpdateHeader
    // sets isLink by the same test.
    ConnectClick("FranchiseLabel", [this] {
        if (currentMpFranchise)
            Open("MP/MpFranchise", std::make_shared<MpFranchiseArgs>(currentMpFranchise->Id));
    });
    ConnectClick("NewsButton", [this] { OnNewsClick(); });
    ConnectClick("InboxButton", [this] { Open("MP/MpInbox"); });
    ConnectClick("HistoryButton", [this] { Open("MP/MpHistory"); });
    ConnectClick("CalendarButton", [this] { Open("MP/MpCalendar"); });
    ConnectClick("LeaderboardsButton", [this] { Open("MP/MpLeaderboards"); });
    ConnectClick("AccountButton", [this] { Open("MP/Profile/MpAccount"); });
    ConnectClick("FriendsButton", [this] { Open("MP/Profile/MpFriends"); });
    ConnectClick("HelpButton", [this] {
        auto args = std::make_shared<HelpArgs>();
        args->isMp = true;
        Open("More/Help", args);
    });
    ConnectClick("TagButton", [this] { OnTagClick(); });
    ConnectClick("ProfileHeader", [this] { OnMpProfileClick(); });
    ConnectClick("ConsumeItemButton", [this] { OnConsumeItemClick(); });
    ConnectClick("CloseEventEndButton", [this] { AnimationUtils::FadeOut(EventEndPopup); });
}

// Reads a list by an index that comes from server data or a fixed loop, so anything out of range
// gives an empty string instead of undefined behaviour. For a list of three, indexes 0 to 2 give
// entries, while -1 and 3 give nothing.
std::string MpDashboardScreen::EntryOrEmpty(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

void MpDashboardScreen::OnBackPressed() {
    // With no screen below the hub there is nothing to go back to, so back acts as the bottom
    // bar's next-game button. Without a bar the base class decides.
    if (ScreenManager && ScreenManager->Screens().size() <= 1 && bottomView) {
        bottomView->OnNextGameClick();
        return;
    }
    AbstractMpScreen::OnBackPressed();
}

void MpDashboardScreen::OnFrame() {
    // The key press is taken last in the condition, so it is consumed only when the hub is going
    // to handle it itself. The frame ends there, since the handler may have left the hub.
    if (ScreenManager && bottomView && !ScreenManager->CanGoBack() && ScreenManager->TakeBackKeyPress()) {
        OnBackPressed();
        return;
    }
    AbstractMpScreen::OnFrame();
    // Opened before the login came (the game started offline), the hub
    // drew its cache; the session's arrival loads what the server says.
    if (const auto session = GetSessionId(); session && session != loadedSession) LoadEntry(false);
}

// The order matters: caches are read into the fields before UpdateUi draws them, and the requests
// go out after the first drawing, so the hub shows the last known state while it waits.
void MpDashboardScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (bottomView) bottomView->InitScreenManager(ScreenManager);
    if (!fromBack) {
        if (TeamLogo && coachTeam) {
            TeamLogo->setProperty("logo", QString::fromStdString(coachTeam->Logo));
            TeamLogo->setProperty("teamColor", QString::fromStdString(coachTeam->Color));
        }
        liveEvent = PellumService::GetCurrentLiveEvent();
    } else {
        // The user may be coming back from the inbox, and LoadEntry does not load the messages
        // again on a return, so the chip is worked out anew from the shared list.
        UpdateInboxChip();
    }
    // Arguments of this type carry the friend's gamer tag chosen for a practice game; navigating
    // here with them starts that game.
    if (const auto practice = std::dynamic_pointer_cast<MpPracticeResultArgs>(args))
        StartFriendlyGame(practice->GamerTag);
    // Read until it has succeeded once. An absent or unreadable value leaves the ranks unset, so
    // the next navigation tries again.
    if (!rankedEloRanks) {
        const auto text = PlayfabService::GetInstance().GetTitleDataValue(ELO_RANKS_KEY);
        if (text && !text->empty()) {
            // With exceptions switched off, a text that is not JSON yields a discarded value,
            // which is not an array and so ends in the log line below.
            const auto list = nlohmann::json::parse(*text, nullptr, false);
            if (list.is_array()) {
                std::vector<std::string> ranks;
                // An entry that is not a string is kept as an empty one, because UpdateRankedPanel
                // finds the ranks by position and a skipped entry would shift those after it.
                for (const auto& entry : list)
                    ranks.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
                rankedEloRanks = std::move(ranks);
            } else {
                Logger::LogError("The ranked ranks of the title data are not a list");
            }
        }
    }
    currentTournament = PellumService::GetTournamentInfo();
    currentRoadTrip = PellumService::GetRoadTripInfo();
    UpdateUi();
    // The account request is sent before ShowEndOfContest tells the server that the popup was
    // seen. LoadAccount therefore has to put up with an answer that does not know it yet.
    LoadEntry(fromBack);
    if (!fromBack) ShowEndOfContest();
    ShowDueMessage();
}

void MpDashboardScreen::ShowDueMessage() {
    // A message that came due away from the hub (the ranked season's opening
    // after the first games) is read here before the first online game.
    if (messagePopup) return;
    messagePopup = LiveOpsIamPopup::DisplayDueMessage(*this);
    // While the message is open UpdateWeeklyButton holds the week's popup back, so its destruction
    // calls that method again.
    if (messagePopup) connect(messagePopup, &QObject::destroyed, this, [this] { UpdateWeeklyButton(); });
}

void MpDashboardScreen::LoadEntry(bool fromBack) {
    // Recorded before anything is sent: OnFrame compares it with the current session on each frame
    // and would otherwise start the same loads over and over.
    loadedSession = GetSessionId();
    // The entry's loads only read, so they need not wait for one another;
    // the server actions keep the ordered worker.
    const SideBySideLoads sideBySide;
    if (!fromBack) {
        LoadInbox();
        LoadNews();
    }
    LoadAccount();
    LoadTournament();
    LoadRoadTrip();
    LoadTower();
    // A return to the hub may use the cached ultimate team, a fresh entry may not. The inbox, the
    // news, the reward and the weekly event are not loaded at all on a return.
    LoadUltimateTeam(fromBack);
    if (!fromBack) {
        LoadRewardItem();
        LoadWeeklyEvent();
    }
}

void MpDashboardScreen::Open(const std::string& route, std::shared_ptr<INavigationArgs> args) {
    // A route that cannot be opened is logged and the hub stays; without the catch the exception
    // would run out through the click handler.
    try {
        NavigateToScreen(route, std::move(args));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// The loads.

void MpDashboardScreen::LoadAccount() {
    const QPointer<MpDashboardScreen> self(this);
    LoadUserInfo([self](bool loaded) {
        // A failed load changes nothing, so the cached profile stays on screen. A load reported as
        // done is relied on to have set currentMpProfile, which is read without a test below.
        if (!self || !loaded) return;
        // An answer sent before this visit told the server still says the
        // contest's end is unseen; kept, it would show the popup once more.
        if (self->hasNotifiedTower && !self->currentMpProfile->TowerHasNotified) {
            self->currentMpProfile->TowerHasNotified = true;
            PellumService::SaveUserAccount(self->currentMpProfile);
        }
        self->UpdateUi();
        self->UnlockAccountAchievements();
    });
}

void MpDashboardScreen::UnlockAccountAchievements() {
    if (!currentMpProfile) return;
    // Runs after each successful account load and relies on UnlockAchievement to cope with being
    // asked again. A franchise id of 0 or more means membership; a negative one means none.
    if (currentMpProfile->leagueIndex >= PLATINUM_LEAGUE_INDEX) UnlockAchievement(ACHIEVEMENT_PLATINUM_LEAGUE, true);
    if (currentMpProfile->isKing) UnlockAchievement(ACHIEVEMENT_KING, true);
    if (currentMpProfile->franchiseId >= 0) UnlockAchievement(ACHIEVEMENT_FRANCHISE, true);
}

void MpDashboardScreen::LoadTournament() {
    const QPointer<MpDashboardScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetTournamentInfo(
            GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<MpTournament>& task) {
                std::shared_ptr<MpTournament> tournament;
                try {
                    if (auto reply = task.get()) tournament = std::make_shared<MpTournament>(std::move(*reply));
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                // The cache is written before the hub is tested, so an answer that arrives after
                // the user has left still serves the next visit. LoadRoadTrip, LoadTower and
                // LoadWeeklyEvent do the same.
                if (tournament) PellumService::SaveTournamentInfo(tournament);
                if (!self) return;
                if (!tournament) {
                    self->ToastWithTranslation("tournament_load_error");
                    return;
                }
                self->currentTournament = tournament;
                self->UpdateTournamentCard();
            });
    });
    if (!started) ToastWithTranslation("tournament_load_error");
}

void MpDashboardScreen::LoadRoadTrip() {
    const QPointer<MpDashboardScreen> self(this);
    StartRequest([&] {
        VelkornApiHelper::GetRoadTripInfo(
            GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<MpRoadTrip>& task) {
                std::shared_ptr<MpRoadTrip> roadTrip;
                try {
                    if (auto reply = task.get()) roadTrip = std::make_shared<MpRoadTrip>(std::move(*reply));
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                if (roadTrip) PellumService::SaveRoadTripInfo(roadTrip);
                if (!self) return;
                // A failed load keeps the road trip read from the cache and gives no toast; the
                // card is then simply redrawn from it.
                if (roadTrip) self->currentRoadTrip = roadTrip;
                self->UpdateRoadCard();
            });
    });
}

void MpDashboardScreen::LoadTower() {
    const QPointer<MpDashboardScreen> self(this);
    StartRequest([&] {
        VelkornApiHelper::GetTowerData(GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<MpTower>& task) {
            try {
                if (auto reply = task.get()) {
                    auto tower = std::make_shared<MpTower>(std::move(*reply));
                    PellumService::SaveTower(tower);
                    // No Update method follows, because the tower is only looked at when its
                    // button is clicked.
                    if (self) self->currentTower = tower;
                }
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        });
    });
}

void MpDashboardScreen::LoadUltimateTeam(bool allowFromCache) {
    const QPointer<MpDashboardScreen> self(this);
    StartRequest([&] {
        PellumService::GetUltimateTeam(GetSessionId().value_or(""), allowFromCache,
                                       [self](const VelkornApiHelper::Task<MpUltimateTeam>& task) {
                                           // Unlike the tower or the tournament, nothing is saved
                                           // here when the hub is gone: this handler only fills
                                           // the hub's field and redraws its card.
                                           if (!self) return;
                                           try {
                                               if (auto reply = task.get()) {
                                                   self->ultimateTeam =
                                                       std::make_shared<MpUltimateTeam>(std::move(*reply));
                                                   self->UpdateUltimateTeamCard();
                                               }
                                           } catch (const std::exception& e) {
                                               Logger::LogException(e);
                                           }
                                       });
    });
}

void MpDashboardScreen::LoadWeeklyEvent() {
    const QPointer<MpDashboardScreen> self(this);
    StartRequest([&] {
        VelkornApiHelper::GetWeeklyLiveEvent(
            GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<MpWeeklyLiveEventResponse>& task) {
                std::shared_ptr<MpWeeklyLiveEvent> event;
                try {
                    const auto reply = task.get();
                    // Three things must hold before the event is taken: a reply, its success flag
                    // and an event inside it. Otherwise the event already held stays, and the
                    // button is redrawn from that.
                    if (reply && reply->success && reply->WeeklyLiveEvent) event = reply->WeeklyLiveEvent;
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                if (event) PellumService::SaveWeeklyLiveEvent(event);
                if (!self) return;
                if (event) self->weeklyLiveEvent = event;
                self->UpdateWeeklyButton();
            });
    });
}

void MpDashboardScreen::LoadInbox() {
    if (!InboxUnreadChip) return;
    const QPointer<MpDashboardScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetInboxMessages(
            GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<std::vector<MpInboxMessage>>& task) {
                if (!self) return;
                try {
                    if (auto list = task.get()) {
                        // The list is shared through a static member, so it replaces the one that
                        // the chip is worked out from, both now and on a later return.
                        PellumService::ListInboxMessages =
                            std::make_shared<std::vector<MpInboxMessage>>(std::move(*list));
                        self->UpdateInboxChip();
                        return;
                    }
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                // Reached by an empty reply as well as by an exception, since the good path has
                // returned. Without a fresh list the chip is hidden rather than left claiming
                // unread messages.
                SetVisible(self->InboxUnreadChip, false);
            });
    });
    if (!started) SetVisible(InboxUnreadChip, false);
}

void MpDashboardScreen::LoadNews() {
    const QPointer<MpDashboardScreen> self(this);
    const auto showIfUnread = [self](const std::vector<PlayfabService::NewsItem>& news) {
        // Only the first item is checked, and the chip is only ever switched on here; OnNewsClick
        // switches it off.
        if (self && !news.empty() && !PellumService::HasReadNews(news.front()))
            SetVisible(self->UnreadNewsChip, true);
    };
    // Held news are evaluated at once, as the loaded ones are.
    if (const auto held = PellumService::LoadNews([showIfUnread](bool loaded) {
            if (!loaded) return;
            if (const auto news = PellumService::LoadNews({})) showIfUnread(*news);
        }))
        showIfUnread(*held);
}

void MpDashboardScreen::LoadRewardItem() {
    const QPointer<MpDashboardScreen> self(this);
    MpRewardItems::LoadPending(this, [self](const MpRewardItems::Item& item) {
        if (!self) return;
        // The item is kept until the user claims it: the layout only announces it, and
        // OnConsumeItemClick needs the value itself.
        self->itemToConsume = item;
        if (self->RewardLayout) AnimationUtils::FadeIn(self->RewardLayout, true);
    });
}

void MpDashboardScreen::OnConsumeItemClick() {
    if (!itemToConsume) return;
    // The layout is hidden before the claim, so the button cannot be pressed again meanwhile. The
    // item is dropped only when Claim returns true.
    SetVisible(RewardLayout, false);
    if (MpRewardItems::Claim(*this, *itemToConsume, false)) itemToConsume.reset();
}

void MpDashboardScreen::ShowEndOfContest() {
    // The switch can hold the popup back only once the remote values are ready; until then the
    // popup is allowed.
    if (MpRemoteSwitches::IsReady() && !MpRemoteSwitches::IsOn(AnalyticsSender::GA_CONFIG_MP_END_NOTIFICATION)) return;
    // A negative last position means there is no finished contest to announce, and
    // TowerHasNotified keeps the popup to one showing per contest result.
    if (!currentMpProfile || currentMpProfile->TowerHasNotified || currentMpProfile->towerLastPosition < 0) return;
    const int position = currentMpProfile->towerLastPosition;
    SetText(EventEndTitle, GetString("tower_title"));
    SetText(EventEndText, GetString("tower_notification_text", {Strings::getOrdinalFor(position)}));
    if (EventEndPopup) AnimationUtils::FadeIn(EventEndPopup, true);
    StartRequest([&] {
        VelkornApiHelper::OnUserNotified(GetSessionId().value_or(""), "tower",
                                         VelkornApiHelper::LogFailure<MpApiResponse>);
    });
    // Both marks are set at once, without waiting for the server. The profile's flag stops the
    // popup for this copy of the account, while hasNotifiedTower outlives a reload and lets
    // LoadAccount correct an older answer.
    currentMpProfile->TowerHasNotified = true;
    hasNotifiedTower = true;
}

// Drawing.

void MpDashboardScreen::UpdateUi() {
    // The energy label stands for the whole hub: while it is missing or not visible nothing is
    // drawn. The franchise card must be updated before the tournament card, which looks at whether
    // it is visible.
    if (!EnergyLabel || !EnergyLabel->isVisible()) return;
    UpdateHeader();
    UpdateFranchiseCard();
    UpdateTournamentCard();
    UpdateRoadCard();
    UpdateLiveEventCard();
    UpdateUltimateTeamCard();
    UpdateWeeklyButton();
    UpdateRankedPanel();
}

void MpDashboardScreen::UpdateHeader() {
    if (coachTeam) SetText(CoachName, coachTeam->CoachName);
    if (!currentMpProfile) return;
    const PellumUser& account = *currentMpProfile;
    const std::string league = EntryOrEmpty(GetStringArray("mp_league_levels"), account.leagueIndex);
    // The letter's badge is the name's first character; the name reads on from its side.
    const QString name = QString::fromStdString(league);
    // For a league named "Gold" the badge shows "G" and the name goes on with "old". The cut is
    // made on a QString because cutting the UTF-8 bytes could split an accented first letter. An
    // empty name clears both labels, so no division number is left standing alone.
    SetText(LeagueLetter, name.left(1).toStdString());
    SetText(LeagueName, name.isEmpty() ? std::string()
                                       : GetString("mp_league_level_format",
                                                   {name.mid(1).toStdString(), account.divisionIndex}));
    const QColor leagueColor = GetLeagueColor(account.leagueIndex);
    if (LeagueLetterBackground) LeagueLetterBackground->setProperty("color", leagueColor);
    if (RankedLeagueLogo) RankedLeagueLogo->setProperty("color", leagueColor);
    SetText(PointsLabel, GetString("mp_rank_formatter", {account.pts}));
    SetText(TagLabel, account.gamerTag);
    if (FranchiseLabel) {
        SetText(FranchiseLabel, currentMpFranchise ? currentMpFranchise->Name : GetString("mp_league_no_franchise"));
        FranchiseLabel->setProperty("clubColor", currentMpFranchise ? ColorUtils::ParseColor(currentMpFranchise->Color)
                                                                    : QColor(Qt::transparent));
        // The label opens the franchise's page once the user has one.
        FranchiseLabel->setProperty("isLink", currentMpFranchise.has_value());
    }
    // Levels count from 1 and the pictures from 0, so level 1 asks for picture 0.
    if (RankLogo) RankLogo->setProperty("picture", RankPicture(RankLogo, account.PlayerLevel - 1));
}

void MpDashboardScreen::UpdateFranchiseCard() {
    if (!FranchiseCard || !currentMpProfile) return;
    // Members have no use for the invitation to join, so the card goes away and its flag is reset;
    // should they leave their franchise, a new one is drawn.
    if (currentMpProfile->franchiseId >= 0) {
        FranchiseCard->setVisible(false);
        isFranchiseCardShown = false;
        return;
    }
    // The card shows a franchise picked at random. UpdateUi runs on each entry and account load,
    // and without this flag the card would change under the user's eyes.
    if (isFranchiseCardShown) return;
    const auto& franchises = PackagedAsset<MpFranchises>().ListFranchises;
    if (franchises.empty()) return;
    const MpFranchise& shown = ListExtensions::Sample(franchises);
    FranchiseCard->setProperty("cardColor", ColorUtils::ParseColor(shown.Color));
    FranchiseCard->setProperty("logo", QString::fromStdString(shown.AltLogo));
    FranchiseCard->setVisible(true);
    isFranchiseCardShown = true;
}

void MpDashboardScreen::UpdateTournamentCard() {
    // The visible franchise card has precedence, and the tournament card is then left as it
    // stands. Otherwise it is shown even with no open tournament, under the title that says so.
    if (!TournamentCard || (FranchiseCard && FranchiseCard->isVisible())) return;
    TournamentCard->setVisible(true);
    const bool isOpen = currentTournament && currentTournament->isEnabled;
    SetText(TournamentTitle, isOpen ? currentTournament->title : GetString("tournament_title_none"));
}

void MpDashboardScreen::UpdateRoadCard() {
    SetVisible(RoadCard, currentRoadTrip && currentRoadTrip->IsEnabled);
}

void MpDashboardScreen::UpdateLiveEventCard() {
    // With the switch off the card is not touched at all, so it keeps the state the view gave it.
    if (!MpRemoteSwitches::IsOn(AnalyticsSender::GA_CONFIG_LIVE_EVENTS)) return;
    const bool isOpen = liveEvent && !liveEvent->IsFinished();
    SetVisible(LiveEventCard, isOpen);
    if (isOpen) SetText(LiveEventName, liveEvent->Name);
}

void MpDashboardScreen::UpdateUltimateTeamCard() {
    SetVisible(UltimateTeamCard, ultimateTeam && ultimateTeam->IsEnabled);
}

void MpDashboardScreen::UpdateWeeklyButton() {
    if (!WeeklyLiveEventButton) return;
    if (!weeklyLiveEvent || !weeklyLiveEvent->IsEnabled) {
        WeeklyLiveEventButton->setVisible(false);
        return;
    }
    WeeklyLiveEventButton->setVisible(true);
    // The popup comes once per event, by comparing ids: with 12 as the last seen, event 12 shows
    // only the button, while event 13 also opens the popup and is saved as seen.
    if (!globalPlayerProfile || globalPlayerProfile->LastSeenLiveEventId >= weeklyLiveEvent->Id) return;
    // One popup at a time: the week's event waits for the message to close.
    if (messagePopup) return;
    if (weeklyPopup) weeklyPopup->SetEvent(this, *weeklyLiveEvent);
    globalPlayerProfile->OnNewLiveEventLoaded(weeklyLiveEvent->Id);
    DataContainer::Instance().SaveGlobalPlayerProfile();
}

void MpDashboardScreen::UpdateRankedPanel() {
    if (currentMpProfile) SetText(EnergyLabel, GetString("mp_energy_label", {currentMpProfile->energy}));
    QVariantList labels;
    for (int i = 0; i < ELO_RANK_LABELS; ++i)
        labels.push_back(QString::fromStdString(rankedEloRanks ? EntryOrEmpty(*rankedEloRanks, i + 1) : std::string()));
    if (EloRankLabels) EloRankLabels->setProperty("labels", labels);
}

void MpDashboardScreen::UpdateInboxChip() {
    if (!InboxUnreadChip) return;
    const auto& messages = PellumService::ListInboxMessages;
    // A list that has not been loaded yet is null and counts as having nothing unread.
    InboxUnreadChip->setVisible(messages && std::any_of(messages->begin(), messages->end(),
                                                        [](const MpInboxMessage& message) { return !message.IsRead; }));
}

// Buttons.

void MpDashboardScreen::OnFriendlyGameClick() {
    // No game starts here; that happens when the hub is navigated to with an MpPracticeResultArgs.
    Open("Mp/MpPractice");
}

void MpDashboardScreen::OnWorldBestClick() {
    Open("MP/MpPlayfabLeaderboard", std::make_shared<MpLeaderboardArgs>(WORLD_LEADERBOARD_ID));
}

void MpDashboardScreen::OnTowerClick() {
    // The tower comes only from LoadTower's reply, so until that arrives the click answers as if
    // the tower were closed.
    if (currentTower && currentTower->IsEnabled)
        Open("MP/MpTower");
    else
        ToastWithTranslation("tower_closed");
}

void MpDashboardScreen::OnRoadTripClick() {
    // The trip and its switch are checked before the franchise, so a user is not told to join one
    // for a road trip that is not running.
    if (!currentRoadTrip || !MpRemoteSwitches::IsOn(AnalyticsSender::GA_CONFIG_ROAD)) {
        Toast("Coming soon");
        return;
    }
    if (currentMpFranchise)
        Open("MP/Road/MpRoadTrip");
    else
        ToastWithTranslation("mp_franchise_required");
}

void MpDashboardScreen::OnTagClick() {
    if (!currentMpProfile) return;
    ToastWithTranslation("mp_gamer_tag_hint");
    OsTaskHelper::CopyToClipboard(currentMpProfile->gamerTag);
}

void MpDashboardScreen::OnMpProfileClick() {
    if (!profilePopup || !currentMpProfile) return;
    profilePopup->Show(*currentMpProfile, false);
    if (FxManager::Instance()) FxManager::Instance()->PlaySound(FxManager::MENU_CLICK);
}

void MpDashboardScreen::OnNewsClick() {
    // The chip goes out on the click itself; the next fresh entry lights it again if the first
    // news item is still unread.
    SetVisible(UnreadNewsChip, false);
    Open("MP/MpNews");
}

// The loading layer of the server actions covers the actions, which come back once it is gone.

void MpDashboardScreen::ShowActionLoading(const std::string& message) {
    // Each new action makes the fade-in still pending from an earlier one out of date.
    // HideActionLoading compares against this number.
    ++actionGeneration_;
    StartLoading(message);
    AnimationUtils::FadeOut(ActionsLayout);
}

void MpDashboardScreen::HideActionLoading() {
    HideLoading();
    // The actions return after a delay, and another action may begin in between. If this hide
    // noted 3 and a new action has raised the count to 4, the delayed step finds them different
    // and leaves the actions covered.
    const int generation = actionGeneration_;
    UiTasks::Delay(this, LOADING_HIDE_DELAY_MS, [this, generation] {
        if (generation == actionGeneration_ && ActionsLayout) AnimationUtils::FadeIn(ActionsLayout, true);
    });
}

} // namespace xb
