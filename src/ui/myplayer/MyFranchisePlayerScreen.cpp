/*
 * Binds the QML items of the career hub to pointers, paints them from the loaded career and turns
 * clicks into toasts, popups or navigation. The constructor only wires things up; painting begins
 * in OnNavigateTo, once the base class has run and HasCareer has answered true. UpdateUi is the
 * single entry for a repaint and passes parts of the work to smaller methods, which dereference
 * franchisePlayer and selectedPlayer without checking them and so depend on its guard. Click
 * handlers can run without that guard, so those that touch career pointers test them first.
 * Screens opened by route go through OpenScreen.
 */
#include "ui/myplayer/MyFranchisePlayerScreen.h"

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/DotNetFormat.h"
#include "model/FigureFormat.h"
#include "model/Logger.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/myplayer/MyPlayerTradeRequestDialog.h"

#include <QQmlComponent>

namespace xb {
namespace {

// Wait before the rating rings start to fill, counted from the repaint.
constexpr int FILL_DELAY_MS = 350;
// Ring 0 fills in 750 ms and each later ring takes 200 ms longer, so ring 4 takes 750 + 4 x 200 =
// 1550 ms and comes to rest about 1900 ms after the repaint, delay included.
constexpr int FILL_BASE_MS = 750;
constexpr int FILL_STEP_MS = 200;

// Zero and negative scores become a dash, so "0%" is never shown; 1 gives "1%" and 73 gives "73%".
std::string ApprovalText(int score) {
    return score < 1 ? std::string("-") : std::to_string(score) + "%";
}

} // namespace

// Order matters here: the items are bound first, because the popups and the avatar view below are
// built from the bound pointers.
MyFranchisePlayerScreen::MyFranchisePlayerScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(AvatarContainer, "AvatarContainer");
    BindWidget(AvatarViewItem, "AvatarView");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerPosition, "PlayerPosition", WidgetKind::Text);
    BindWidget(CurrencyLabel, "CurrencyLabel", WidgetKind::Text);
    BindWidget(StrategyPickerItem, "StrategyPicker");
    BindWidget(LeaderboardsButton, "LeaderboardsButton");
    BindWidget(StrategyButton, "StrategyButton");
    // The position in these arrays is the rating's index, shared by ring, value, label, bonus,
    // season caption and upgrade button. Each array needs RATINGS entries; raising that constant
    // without adding names here and in upgradeButtons would make the loops read past the end.
    static const char* const circles[] = {"RatingCircle0", "RatingCircle1", "RatingCircle2", "RatingCircle3", "RatingCircle4"};
    static const char* const values[] = {"RatingValue0", "RatingValue1", "RatingValue2", "RatingValue3", "RatingValue4"};
    static const char* const labels[] = {"RatingLabel0", "RatingLabel1", "RatingLabel2", "RatingLabel3", "RatingLabel4"};
    static const char* const bonuses[] = {"BonusLabel0", "BonusLabel1", "BonusLabel2", "BonusLabel3", "BonusLabel4"};
    static const char* const seasonLabels[] = {"SeasonStatsLabel0", "SeasonStatsLabel1", "SeasonStatsLabel2",
                                               "SeasonStatsLabel3", "SeasonStatsLabel4"};
    for (int i = 0; i < RATINGS; ++i) {
        BindWidget(RatingCircles[i], circles[i]);
        BindWidget(RatingValues[i], values[i], WidgetKind::Text);
        BindWidget(RatingLabels[i], labels[i], WidgetKind::Text);
        BindWidget(BonusLabels[i], bonuses[i], WidgetKind::Text);
        BindWidget(SeasonStatsLabel[i], seasonLabels[i], WidgetKind::Text);
    }
    BindWidget(AvgValue, "AvgValue", WidgetKind::Text);
    BindWidget(OpsValue, "OpsValue", WidgetKind::Text);
    BindWidget(HrValue, "HrValue", WidgetKind::Text);
    BindWidget(RunsValue, "RunsValue", WidgetKind::Text);
    BindWidget(StealsValue, "StealsValue", WidgetKind::Text);
    BindWidget(LastGameLabel, "LastGameLabel", WidgetKind::Text);
    BindWidget(FriendsButton, "FriendsButton");
    BindWidget(FriendsButtonText, "FriendsButtonText", WidgetKind::Text);
    BindWidget(CoachScoreLabel, "CoachScoreLabel", WidgetKind::Text);
    BindWidget(FansScoreLabel, "FansScoreLabel", WidgetKind::Text);
    BindWidget(TeammatesScoreLabel, "TeammatesScoreLabel", WidgetKind::Text);
    BindWidget(FollowersValue, "FollowersValue", WidgetKind::Text);
    BindWidget(BadgesEmpty, "BadgesEmpty");
    BindWidget(LastUnlockedBadgeCell, "LastUnlockedBadgeCell");
    BindWidget(LastUnlockedBadge, "LastUnlockedBadge");
    BindWidget(SponsorHeaderImage, "SponsorHeaderImage");
    BindWidget(SponsorTitle, "SponsorTitle", WidgetKind::Text);
    BindWidget(SponsorSubtitle, "SponsorSubtitle", WidgetKind::Text);
    BindWidget(SponsorsButtonText, "SponsorsButtonText", WidgetKind::Text);
    BindWidget(ItemsTitle, "ItemsTitle", WidgetKind::Text);
    BindWidget(ItemsHint, "ItemsHint", WidgetKind::Text);
    BindWidget(ItemsButtonText, "ItemsButtonText", WidgetKind::Text);
    BindWidget(SkillPointsLabel, "SkillPointsLabel", WidgetKind::Text);
    BindWidget(UpgradeDialogItem, "UpgradeDialog");
    BindWidget(UpgradeHint, "UpgradeHint", WidgetKind::Text);
    BindWidget(UpgradeCurrentSkillLevel, "UpgradeCurrentSkillLevel", WidgetKind::Text);
    BindWidget(UpgradeNextSkillLevel, "UpgradeNextSkillLevel", WidgetKind::Text);
    BindWidget(UpgradeButton, "UpgradeButton");
    BindWidget(ContractNegotiationPopupItem, "ContractNegotiationPopup");
    BindWidget(ContractNegotiationHint, "ContractNegotiationHint", WidgetKind::Text);
    BindWidget(ContractAcceptText, "ContractAcceptText", WidgetKind::Text);
    BindWidget(ContractRaiseText, "ContractRaiseText", WidgetKind::Text);
    BindWidget(RetirementPopupItem, "RetirementPopup");
    // The picker template is a QML component held in a property of the root, not a named item, so
    // BindWidget is not used for it. If the property is absent or holds another type, value()
    // yields null.
    if (root) StringPickerTemplate = root->property("stringPickerTemplate").value<QQmlComponent*>();

    // A layout without one of these items leaves the matching member at its null default, so code
    // that uses a popup must test the pointer first, as the two upgrade dialog clicks below do.
    if (UpgradeDialogItem) upgradeDialog = new ConfirmPopup(UpgradeDialogItem, this);
    if (RetirementPopupItem) retirementPopup = new ConfirmPopup(RetirementPopupItem, this);
    if (ContractNegotiationPopupItem) contractNegotiationPopup = new GamePopup(ContractNegotiationPopupItem, this);
    if (StrategyPickerItem) strategyPicker = new GenericStringPickerPopup(StrategyPickerItem, this);
    if (AvatarViewItem) avatarView = new AvatarView(AvatarViewItem, this);

    static const char* const upgradeButtons[] = {"UpgradeStatButton0", "UpgradeStatButton1", "UpgradeStatButton2",
                                                 "UpgradeStatButton3", "UpgradeStatButton4"};
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    for (int i = 0; i < RATINGS; ++i)
        ConnectClick(upgradeButtons[i], [this, i] { OnUpgradeStatClick(i); });
    ConnectClick("UpgradeQuantity1", [this] { OnUpgradeChangeQuantityClick(1); });
    ConnectClick("UpgradeQuantity5", [this] { OnUpgradeChangeQuantityClick(5); });
    ConnectClick("UpgradeQuantity10", [this] { OnUpgradeChangeQuantityClick(10); });
    ConnectClick("UpgradeButton", [this] { if (upgradeDialog) upgradeDialog->OnConfirmClick(); });
    ConnectClick("UpgradeCancelButton", [this] { if (upgradeDialog) upgradeDialog->Hide(); });
    // The numbers 0 to 3 are the cases of OnApprovalScoreClick; both places must change together.
    ConnectClick("CoachScoreButton", [this] { OnApprovalScoreClick(0); });
    ConnectClick("FansScoreButton", [this] { OnApprovalScoreClick(1); });
    ConnectClick("TeammatesScoreButton", [this] { OnApprovalScoreClick(2); });
    ConnectClick("FollowersButton", [this] { OnApprovalScoreClick(3); });
    ConnectClick("SponsorsButton", [this] { OnSponsorClick(); });
    ConnectClick("ItemsButton", [this] { OnItemsClick(); });
    ConnectClick("StrategyButton", [this] { OnPickStrategyClick(); });
    ConnectClick("TalkWithCoachButton", [this] { OnTalkWithCoachClick(); });
    ConnectClick("AskForTradeButton", [this] { OnAskForTradeClick(); });
    ConnectClick("BuyLegendButton", [this] { OnBuyLegendFranchisePointsClick(); });
    ConnectClick("ContractAcceptButton", [this] { OnAcceptContractClick(); });
    ConnectClick("ContractRaiseButton", [this] { OnAskForContractRaiseClick(); });
    ConnectClick("RetireButton", [this] { OnRetireClick(); });
    ConnectClick("FamousFansButton", [this] { OnFamousFansClick(); });
    ConnectClick("PlayerCardButton", [this] { OnSeePlayerDetailsClick(); });
    ConnectClick("SkillsButton", [this] { OnSkillsClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("LeaderboardsButton", [this] { OnLeaderboardsClick(); });
    ConnectClick("FriendsButton", [this] { OpenScreen("MyPlayer/MyPlayerFriends"); });
    ConnectClick("BadgesButton", [this] { OpenScreen("MyPlayer/MyPlayerBadges"); });
}

// Without a career the screen closes and returns at once, since everything after that point
// dereferences franchisePlayer.
void MyFranchisePlayerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    if (!HasCareer()) {
        CloseForMissingCareer();
        return;
    }
    // Only a return from another screen starts the request; a fresh visit with the flag still set
    // does not.
    if (fromBack && franchisePlayer->IsAskingForATrade) OnAskForTradeClick();
    UpdateUi();
    // Offered on forward entry only, so coming back from a screen opened here does not bring the
    // contract up again. It follows UpdateUi so that the hub is already painted behind it.
    if (!fromBack) ShowContractNegotiationPopup();
}

// Catches what derives from std::exception; anything else thrown still reaches the caller.
void MyFranchisePlayerScreen::OpenScreen(const std::string& route, std::shared_ptr<INavigationArgs> args) {
    try {
        NavigateToScreen(route, std::move(args));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// Has a visible side effect, so callers put it after their null and cooldown checks: a click that
// would be dropped anyway then shows no toast about the game. OnSkillsClick asks HasGameInProgress
// directly and stays silent.
bool MyFranchisePlayerScreen::RefuseDuringGame() const {
    if (!HasGameInProgress()) return false;
    ToastWithTranslation("game_in_progress_error");
    return true;
}

std::string MyFranchisePlayerScreen::PlayerDisplayName() const {
    return selectedPlayer ? selectedPlayer->Name : std::string();
}

// Can be called again whenever the career changes, but each call empties the rings and replays
// their fill. If the career, team or season is not there it leaves the items as they were.
void MyFranchisePlayerScreen::UpdateUi() {
    if (!HasCareer() || !coachTeam || !season) return;
    auto& engine = MyPlayerEngine::GetInstance();
    // A dark club colour would vanish on the dark cards.
    const QColor teamColor = IsDarkMode() ? TeamUiUtils::GetTeamColor(coachTeam->Color, true)
                                          : ColorUtils::ParseColor(coachTeam->Color);
    PictureCache::ShowIn(TeamLogo, QStringLiteral("my_player_logo/") + QString::fromStdString(coachTeam->Id),
                         TeamUiUtils::GetTeamLogo(*coachTeam));
    // An avatar that exists but is empty counts as none. Exactly one of avatar and team logo is
    // made visible, though the logo is prepared in both cases.
    const auto avatar = DataContainer::Instance().GetPlayerAvatar(selectedPlayer->Id);
    const bool hasAvatar = avatar && !avatar->empty();
    SetVisible(AvatarContainer, hasAvatar);
    SetVisible(TeamLogo, !hasAvatar);
    if (hasAvatar && avatarView) avatarView->SetPlayer(selectedPlayer);

    SetText(PlayerName, selectedPlayer->Name);
    const int score = engine.GetCareerScore(*season, *selectedPlayer, *franchisePlayer);
    SetText(PlayerPosition, GetString(franchisePlayer->IsChallengeMode ? "my_player_end_score_formatter_challenge"
                                                                       : "my_player_end_score_formatter",
                                      {score}));
    // Null when nothing is equipped, in which case all five bonuses below are 0.
    const MyPlayerItem* item = engine.GetCurrentItemWithMeta();
    const int ratings[] = {franchisePlayer->Stat1, franchisePlayer->Stat2, franchisePlayer->Stat3,
                           franchisePlayer->Stat4, franchisePlayer->Stat5};
    const int itemBonuses[] = {item ? item->Stat1Bonus : 0, item ? item->Stat2Bonus : 0, item ? item->Stat3Bonus : 0,
                               item ? item->Stat4Bonus : 0, item ? item->Stat5Bonus : 0};
    // The bonus is passed separately and never added to the rating, so the ring and number show
    // the player's own value and the bonus has its own label.
    for (int i = 0; i < RATINGS; ++i)
        SetRatingUi(i, ratings[i], itemBonuses[i], teamColor);
    SetText(CurrencyLabel, std::to_string(franchisePlayer->FranchisePoints));
    SetVisible(FriendsButton, franchisePlayer->HasFriends());
    SetText(FriendsButtonText, GetString("my_player_friends") + (franchisePlayer->HasNewMessages ? " (*)" : ""));
    SetVisible(LeaderboardsButton, franchisePlayer->IsChallengeMode);
    // Tests for a batter rather than for "not a pitcher", so a player of neither type gets no
    // strategy button.
    SetVisible(StrategyButton, dynamic_cast<const BaseballBatter*>(selectedPlayer.get()) != nullptr);
    SetText(SkillPointsLabel, std::to_string(coachTeam->TrainingPoints()));
    UpdateStatsUi();
    UpdateBadgeUi();
    UpdateSponsorUi();
    UpdateItemsUi();
}

// Paints one rating; index must lie in 0 to RATINGS - 1, as it is used on the arrays unchecked. A
// missing ring skips only the animation, and the texts are still set.
void MyFranchisePlayerScreen::SetRatingUi(int index, int rating, int bonus, const QColor& teamColor) {
    SetText(RatingValues[index], std::to_string(rating));
    if (QQuickItem* circle = RatingCircles[index]) {
        const auto& analytics = DataContainer::Instance().AnalyticsSender;
        const bool isClashUi = analytics && analytics->GetRemoteConfigBool(REMOTE_CLASH_UI_KEY, false);
        // With the remote flag on, or with the dev menu, the ring keeps the colour it already has;
        // otherwise it takes the club's colour.
        if (!isClashUi && !AppConsts::HasDevMenu()) circle->setProperty("color", teamColor);
        // Reset first so that the later tween starts from an empty ring on a repaint too.
        circle->setProperty("fillAmount", 0.0);
        // The QML item may be destroyed during the delay. A QPointer then turns null and the
        // callback does nothing, where a raw pointer would dangle.
        const QPointer<QQuickItem> target(circle);
        // Dividing by 100.0 keeps the fraction: 73 gives 0.73, while integer division would give 0
        // for every rating below 100. The result is not clamped here.
        const double fill = rating / 100.0;
        const int duration = FILL_BASE_MS + FILL_STEP_MS * index;
        UiTasks::Delay(this, FILL_DELAY_MS, [target, fill, duration] {
            if (target)
                AnimationUtils::Tween(target, "fillAmount", fill, duration, QEasingCurve(QEasingCurve::OutCubic));
        });
    }
    // A bonus below 1 writes an empty text, which also clears the label left from an item that is
    // no longer equipped.
    SetText(BonusLabels[index], bonus >= 1 ? "+" + std::to_string(bonus) : std::string());
    const auto names = GetStringArray(dynamic_cast<const BaseballPitcher*>(selectedPlayer.get())
                                          ? "my_player_pitcher_ratings"
                                          : "my_player_batter_ratings");
    // A translation with fewer names than ratings leaves the label blank instead of reading past
    // the array.
    SetText(RatingLabels[index], index < static_cast<int>(names.size()) ? names[index] : std::string());
}

// Pitchers and batters share the same five value items, so a member's name fits only the batter. A
// player of neither type leaves those values untouched, but the approvals and followers at the end
// are still updated.
void MyFranchisePlayerScreen::UpdateStatsUi() {
    const auto& fp = *franchisePlayer;
    auto& engine = MyPlayerEngine::GetInstance();
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(selectedPlayer.get())) {
        // For a pitcher the five items show, in order, ERA, WHIP, and home runs, strikeouts and
        // walks per nine innings. The captions set at the end of this branch must keep that order.
        SetText(AvgValue, FigureFormat::Era(pitcher->SeasonEra()));
        SetText(OpsValue, DotNetFormat::Format("{0:0.000}", {pitcher->SeasonWhip()}));
        SetText(HrValue, DotNetFormat::Format("{0:0.0}", {pitcher->SeasonHr9()}));
        SetText(RunsValue, DotNetFormat::Format("{0:0.0}", {pitcher->SeasonK9()}));
        SetText(StealsValue, DotNetFormat::Format("{0:0.0}", {pitcher->SeasonBb9()}));
        // Built in two steps: the five stored figures become a stat line, which is then placed
        // inside the last game sentence. The first figure is innings pitched and needs its own
        // formatter; the other four go in as stored.
        const std::string line =
            GetString("notable_pitcher_stats", {PlayerUiHelper::FormatInningsPitcher(fp.LastGameStats1),
                                                fp.LastGameStats2, fp.LastGameStats3, fp.LastGameStats4,
                                                fp.LastGameStats5});
        SetText(LastGameLabel, GetString("my_player_stats_last_game_pitcher", {line}));
        const auto labels = GetStringArray("my_player_pitcher_season_stats");
        // Bounded by both the captions received and the items available, so a short translation
        // leaves the remaining captions as they were. The batter branch sets no captions and
        // relies on those already in place.
        for (int i = 0; i < RATINGS && i < static_cast<int>(labels.size()); ++i)
            SetText(SeasonStatsLabel[i], labels[i]);
    } else if (const auto* batter = dynamic_cast<const BaseballBatter*>(selectedPlayer.get())) {
        SetText(AvgValue, FigureFormat::Average(batter->SeasonAverage()));
        SetText(OpsValue, DotNetFormat::Format("{0:0.000}", {batter->SeasonOps()}));
        SetText(HrValue, std::to_string(batter->seasonHomeruns));
        SetText(RunsValue, std::to_string(batter->seasonRuns));
        // The cast cuts the decimals rather than rounding: two steals in three tries give 66.67
        // and show as "66%".
        SetText(StealsValue, std::to_string(static_cast<int>(batter->SeasonStealPercentage() * 100)) + "%");
        // The same five fields as in the pitcher branch, but here all are passed as stored; what
        // each one means depends on the player's type.
        SetText(LastGameLabel, GetString("my_player_stats_last_game", {fp.LastGameStats1, fp.LastGameStats2,
                                                                       fp.LastGameStats3, fp.LastGameStats4,
                                                                       fp.LastGameStats5}));
    }
    SetText(CoachScoreLabel, ApprovalText(engine.GetApprovalCoachScore(*selectedPlayer)));
    SetText(FansScoreLabel, ApprovalText(engine.GetApprovalFansScore(*selectedPlayer)));
    SetText(TeammatesScoreLabel, ApprovalText(engine.GetApprovalTeammatesScore(*selectedPlayer)));
    SetText(FollowersValue, Strings::formatLargeNumber(fp.FollowersCount));
}

// An empty list of unlocked badges and an id that finds no badge end the same way, with the empty
// state shown and the badge hidden. LastUnlockedBadge is therefore not looked up until something
// has been unlocked.
void MyFranchisePlayerScreen::UpdateBadgeUi() {
    const MyPlayerBadge* badge = franchisePlayer->ListUnlockedBadges.empty()
                                     ? nullptr
                                     : GetMetadata().BadgesCategories.GetBadgeById(franchisePlayer->LastUnlockedBadge);
    SetVisible(BadgesEmpty, !badge);
    SetVisible(LastUnlockedBadge, badge != nullptr);
    if (!badge || !LastUnlockedBadgeCell) return;
    // These names must match properties declared by the QML cell. setProperty on an undeclared
    // name only adds a dynamic property, which the cell's bindings never see.
    LastUnlockedBadgeCell->setProperty("badgeName", QString::fromStdString(badge->Name));
    LastUnlockedBadgeCell->setProperty("description", QString::fromStdString(badge->GetCompleteDescription()));
    LastUnlockedBadgeCell->setProperty("difficulty", static_cast<int>(badge->Difficulty));
    LastUnlockedBadgeCell->setProperty("unlocked", true);
}

// The title stands for the whole panel: if it was not bound, nothing here is painted. An unknown
// sponsor id is shown like having no sponsor.
void MyFranchisePlayerScreen::UpdateSponsorUi() {
    if (!SponsorTitle) return;
    const MyPlayerSponsor* sponsor =
        franchisePlayer->SponsorId.empty() ? nullptr : GetMetadata().GetSponsorById(franchisePlayer->SponsorId);
    if (SponsorHeaderImage) {
        // Empty strings are written when there is no sponsor, because the item keeps its values
        // between repaints and would go on showing the previous one.
        SponsorHeaderImage->setProperty("sponsorName", sponsor ? QString::fromStdString(sponsor->Name) : QString());
        SponsorHeaderImage->setProperty("imageName", sponsor ? QString::fromStdString(sponsor->HeaderImage) : QString());
    }
    SetText(SponsorTitle, sponsor ? sponsor->Name : GetString("my_player_sponsors_none"));
    SetText(SponsorSubtitle, GetString(sponsor ? "my_player_sponsors_my" : "my_player_sponsors_none_subtitle"));
    SetText(SponsorsButtonText, GetString(sponsor ? "my_player_sponsors_my_see" : "my_player_sponsor_pick"));
}

// The engine is asked only when an item id is stored. With no item the panel falls back to its
// general title and the button text changes to the shop's.
void MyFranchisePlayerScreen::UpdateItemsUi() {
    if (!ItemsTitle) return;
    const MyPlayerItem* item =
        franchisePlayer->CurrentItemId.empty() ? nullptr : MyPlayerEngine::GetInstance().GetCurrentItemWithMeta();
    SetText(ItemsTitle, item ? item->Name : GetString("my_player_items_my"));
    SetText(ItemsHint, GetString(item ? "my_player_items_my_selected" : "my_player_items_my_subtitle"));
    SetText(ItemsButtonText, GetString(item ? "my_player_items_my" : "my_player_items_shop_short"));
}

// The coach and teammates hints have a separate text for pitchers; fans and followers share one.
// An index outside 0 to 3 does nothing.
void MyFranchisePlayerScreen::OnApprovalScoreClick(int index) {
    const bool isPitcher = dynamic_cast<const BaseballPitcher*>(selectedPlayer.get()) != nullptr;
    switch (index) {
    case 0:
        ToastWithTranslation(isPitcher ? "my_player_approval_coach_hint_pitcher" : "my_player_approval_coach_hint");
        break;
    case 1: ToastWithTranslation("my_player_approval_fans_hint"); break;
    case 2:
        ToastWithTranslation(isPitcher ? "my_player_approval_teammates_hint_pitcher"
                                       : "my_player_approval_teammates_hint");
        break;
    case 3: ToastWithTranslation("my_player_approval_followers_hint"); break;
    default: break;
    }
}

// Blocked while a game is unfinished. After that the stored id decides: empty opens the list of
// sponsors, otherwise the current sponsor's details.
void MyFranchisePlayerScreen::OnSponsorClick() {
    if (!franchisePlayer || RefuseDuringGame()) return;
    OpenScreen(franchisePlayer->SponsorId.empty() ? "MyPlayer/MyPlayerSponsors" : "MyPlayer/MyPlayerSponsorDetails");
}

// Chosen by what the player owns, not by what he wears: with one item owned and none equipped he
// still goes to his own items. Unlike the sponsor click, this stays open during a game.
void MyFranchisePlayerScreen::OnItemsClick() {
    if (!franchisePlayer) return;
    OpenScreen(franchisePlayer->ListOwnedItems.empty() ? "MyPlayer/MyPlayerItemsStore" : "MyPlayer/MyPlayerMyShoes");
}

// The waiting period is checked before the game, so with 2 days left the toast names the coach
// even if a game is also in progress. At 0 days only the unfinished game can refuse the talk.
void MyFranchisePlayerScreen::OnTalkWithCoachClick() {
    if (!franchisePlayer || !coachTeam) return;
    if (franchisePlayer->DaysUntilNextTalk > 0) {
        Toast(GetString("mirel_talk_talked_to_already", {coachTeam->CoachName}));
        return;
    }
    if (RefuseDuringGame()) return;
    OpenScreen("MyPlayer/MyPlayerManagerTalk");
}

// Reached from the button and from OnNavigateTo, and both reuse the one dialog. The pointer is
// tested again after Create because that may yield nothing; the next request then tries once more.
void MyFranchisePlayerScreen::OnAskForTradeClick() {
    if (!HasCareer()) return;
    if (!tradeRequest) tradeRequest = MyPlayerTradeRequestDialog::Create(*this);
    if (tradeRequest) tradeRequest->Start();
}

void MyFranchisePlayerScreen::OnSeePlayerDetailsClick() {
    SeePlayerDetails(coachTeam, selectedPlayer, false);
}

// An unfinished game makes the click do nothing, without a toast.
void MyFranchisePlayerScreen::OnSkillsClick() {
    if (!HasCareer() || !coachTeam || HasGameInProgress()) return;
    OpenScreen("Lineup/PlayerSkillsTree",
               std::make_shared<PlayerDetailsArgs>(coachTeam->Id, selectedPlayer->Id, false, false, false));
}

// The event goes out before the navigation, so the click is counted even when the help screen
// fails to open.
void MyFranchisePlayerScreen::OnHelpClick() {
    SendEvent("EVENT_MY_PLAYER_HELP");
    OpenScreen("More/Help", std::make_shared<HelpArgs>("my_player"));
}

// UpdateUi shows the button that leads here only in challenge mode; the handler itself does not
// check the mode.
void MyFranchisePlayerScreen::OnLeaderboardsClick() {
    OpenScreen("MP/Leaderboards", std::make_shared<MpLeaderboardArgs>("myPlayerScore"));
}

} // namespace xb
