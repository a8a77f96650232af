/*
 * Finds the player named by the navigation arguments, works out what the user may do with him and
 * fills the card from that. The constructor binds the items and connects the clicks while no
 * player is known yet, which is why the handlers test their pointers first. OnNavigateTo then sets
 * the team, the player and the mode flags, and UpdateUi draws header, chips, stars, awards and
 * menu from them. The roster handlers in PlayerDetailsActions.cpp read and change the same members
 * and call the update methods again. Coming back from a later screen skips the lookup and just
 * redraws.
 */
#include "ui/player/PlayerDetailsScreen.h"

#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "sports/baseball/PlayerCardRules.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "sports/baseball/WorldCupEngine.h"
#include "careers/UniversityEngine.h"
#include "franchise/MirelEngine.h"
#include "sports/baseball/BaseballGoalMetadatas.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "state/DataContainer.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/StatsChip.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/BatterStatsCard.h"
#include "ui/player/ChangePositionDialog.h"
#include "ui/player/PitcherStatsCard.h"
#include "ui/player/PlayerAdvancedStatsDialog.h"
#include "ui/player/PlayerCard.h"
#include "ui/player/PlayerInfoDialog.h"
#include "ui/player/PlayerMessages.h"
#include "ui/player/PlayerRenameDialog.h"
#include "ui/player/TraitsDialog.h"
#include "ui/shell/TutorialView.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

constexpr int ACHIEVEMENT_PRODIGY = 44;
constexpr int ACHIEVEMENT_MVP_DYNASTY = 48;
constexpr int ACHIEVEMENT_FIFTY_HOMERUNS = 51;
// Compared with how often the MVP title occurs in the player's title list: the tenth unlocks the
// achievement, nine do not.
constexpr int MVP_TITLES_FOR_DYNASTY = 10;
constexpr int FIFTY_HOMERUNS = 50;

// A missing object and one that is no visual item both end as null here, since qobject_cast
// accepts null. The dialog pointer then stays null, and the handlers that need it return early.
template <class T> T* MakeSheet(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new T(item, item) : nullptr;
}

GenericStringPickerPopup* MakePicker(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new GenericStringPickerPopup(item, item) : nullptr;
}

} // namespace

// The order counts: items are bound first, then helper objects are built on those found, then the
// dialogs, and the clicks come last. A helper created before its item is bound would never be
// created at all.
PlayerDetailsScreen::PlayerDetailsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TeamHeaderOrionItem, "TeamHeaderOrion");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerPositionTitle, "PlayerPositionTitle", WidgetKind::Text);
    BindWidget(PlayerAgeText, "PlayerAgeText", WidgetKind::Text);
    BindWidget(PlayerHandText, "PlayerHandText", WidgetKind::Text);
    BindWidget(AvatarViewItem, "AvatarView");
    BindWidget(ExtensionButton, "ExtensionButton");
    BindWidget(TrainingBigButton, "TrainingBigButton");
    BindWidget(FreeAgentButton, "FreeAgentButton");
    BindWidget(TradeButton, "TradeButton");
    BindWidget(FreeAgentNextButton, "FreeAgentNextButton");
    BindWidget(FreeAgentPreviousButton, "FreeAgentPreviousButton");
    BindWidget(InfoButton, "InfoButton");
    BindWidget(AdvancedStatsButton, "AdvancedStatsButton");
    BindWidget(MenuButton, "MenuButton");
    BindWidget(StatsChips, "StatsChips");
    BindWidget(TrainingStars, "TrainingStars");
    BindWidget(EpicTrainingStar, "EpicTrainingStar");
    BindWidget(DefenseRating, "DefenseRating", WidgetKind::Text);
    BindWidget(StatsCard, "StatsCard");
    BindWidget(StatsLayout, "StatsLayout");
    BindWidget(PlayerCardItem, "PlayerCard");
    BindWidget(BatterStatsCardItem, "BatterStatsCard");
    BindWidget(PitcherStatsCardItem, "PitcherStatsCard");
    BindWidget(AwardsTitle, "AwardsTitle");
    BindWidget(AwardsContainer, "AwardsContainer");
    // The template is first looked for by name, then taken from the container's "chipTemplate"
    // property. If that is absent or holds something else, value() gives null.
    AwardChipTemplate = qobject_cast<QQmlComponent*>(FindObject("AwardChipTemplate"));
    if (!AwardChipTemplate && AwardsContainer)
        AwardChipTemplate = AwardsContainer->property("chipTemplate").value<QQmlComponent*>();
    BindWidget(SendMinorTeamButton, "SendMinorTeamButton");
    BindWidget(RemoveMinorTeamButton, "RemoveMinorTeamButton");
    BindWidget(TrainingButton, "TrainingButton");
    BindWidget(ChangePositionButton, "ChangePositionButton");
    BindWidget(RenameButton, "RenameButton");
    BindWidget(RetireButton, "RetireButton");
    BindWidget(ConvertToRelieverButton, "ConvertToRelieverButton");
    BindWidget(CloserRoleButton, "CloserRoleButton");
    BindWidget(TradeBlockButton, "TradeBlockButton");
    BindWidget(TradeAroundButton, "TradeAroundButton");
    BindWidget(IndividualStrategyButton, "IndividualStrategyButton");
    BindWidget(AddToWatchlistButton, "AddToWatchlistButton");
    BindWidget(SkillsTreeButton, "SkillsTreeButton");
    BindWidget(FavoritePlayerButton, "FavoritePlayerButton");
    BindWidget(FavoritePlayerButtonText, "FavoritePlayerButtonText", WidgetKind::Text);
    BindWidget(FavoritePlayerHint, "FavoritePlayerHint", WidgetKind::Text);
    BindWidget(RetirePlayerHint, "RetirePlayerHint", WidgetKind::Text);

    if (PlayerCardItem) HeaderCard = new PlayerCard(PlayerCardItem, PlayerCardItem);
    if (BatterStatsCardItem) {
        BatterCard = new BatterStatsCard(BatterStatsCardItem, BatterStatsCardItem);
        // The figures on the statistics cards act as small buttons: a tap shows a related figure
        // in a toast. They belong to the card object, so they can be connected only inside the
        // test for its item.
        ClickRelay::Connect(BatterCard->StatsBattingAverage, [this] { OnSeasonBaClick(); }, this);
        ClickRelay::Connect(BatterCard->StatsWar, [this] { OnSeasonWarClick(); }, this);
    }
    if (PitcherStatsCardItem) {
        PitcherCard = new PitcherStatsCard(PitcherStatsCardItem, PitcherStatsCardItem);
        ClickRelay::Connect(PitcherCard->StatsWins, [this] { OnPitcherWinsClick(); }, this);
        ClickRelay::Connect(PitcherCard->StatsEra, [this] { OnPitcherEraClick(); }, this);
        ClickRelay::Connect(PitcherCard->StatsWar, [this] { OnSeasonWarClick(); }, this);
        ClickRelay::Connect(PitcherCard->CareerStatsEra, [this] { OnCareerEraClick(); }, this);
    }
    if (TeamHeaderOrionItem) TeamHeader = new TeamHeaderOrion(TeamHeaderOrionItem, this);
    if (AvatarViewItem) PlayerAvatar = new AvatarView(AvatarViewItem, this);
    // Collects StatsChip0 to StatsChip3 and leaves out those the layout lacks. The vector can
    // therefore be shorter than four, and UpdateStatsChips checks its size before it uses fixed
    // positions.
    if (StatsChips)
        for (int i = 0; i < 4; ++i)
            if (auto* chip = qobject_cast<QQuickItem*>(
                    ObjectTreeUtils::FindDeepChild(StatsChips, QStringLiteral("StatsChip") + QString::number(i))))
                Chips.push_back(new StatsChip(chip, this));
    Menu = MakeSheet<GameCornerMenu>(FindObject("Menu"));
    RetirePlayerDialog = MakeSheet<GameBottomSheet>(FindObject("RetirePlayerDialog"));
    RenameDialog = MakeSheet<PlayerRenameDialog>(FindObject("PlayerRenameDialog"));
    InfoDialog = MakeSheet<PlayerInfoDialog>(FindObject("PlayerInfoDialog"));
    PositionDialog = MakeSheet<ChangePositionDialog>(FindObject("ChangePositionDialog"));
    AdvancedStatsDialog = MakeSheet<PlayerAdvancedStatsDialog>(FindObject("PlayerAdvancedStatsDialog"));
    TraitsSheet = MakeSheet<TraitsDialog>(FindObject("TraitsDialog"));
    IndividualStrategyPicker = MakePicker(FindObject("IndividualStrategyPicker"));
    // The dialog's buttons are answered here because the answers need the team, the flags and the
    // navigation of this screen. Each handler hides the dialog itself once it is certain to go on.
    if (InfoDialog) {
        InfoDialog->Universities = UniversityEngine::GetInstance().UniversityMetadatas;
        ClickRelay::Connect(InfoDialog->TraitsButton, [this] { OnTraitsClick(); }, this);
        ClickRelay::Connect(InfoDialog->TalkButton, [this] { OnTalkClick(); }, this);
        ClickRelay::Connect(InfoDialog->OfferContractButton, [this] { OnContractOfferClick(); }, this);
    }
    if (RenameDialog) {
        RenameDialog->OnRenamed = [this] { OnRenamed(); };
        // Without this route the callback stays unset, so the sheet is not given a way to a screen
        // that does not exist.
        if (HasRoute("Lineup/AvatarCreator"))
            RenameDialog->OnEditAvatar = [this](const SportsPlayer& player) {
                // The sheet stays open under the creator and takes its portrait on the way back.
                avatarBeforeCreator = DataContainer::Instance().GetPlayerAvatar(player.Id).value_or("");
                // The portrait noted just above is what RefillRenameAvatar compares with on the
                // way back. An empty string means that the player had none, while an unset value
                // means that the creator was not opened from this sheet.
                NavigateToScreen("Lineup/AvatarCreator", std::make_shared<AvatarEditorArgs>(player.Id, player.IsFemale()));
            };
    }
    TradeFinderPopup = MakePicker(FindObject("TradeFinderPopup"));
    FavoritePlayerDialog = MakeSheet<GamePopup>(FindObject("FavoritePlayerDialog"));
    AvatarDetailsDialog = MakeSheet<GamePopup>(FindObject("AvatarDetailsDialog"));
    if (auto* details = qobject_cast<QQuickItem*>(FindObject("DetailsAvatarView")))
        DetailsAvatarView = new AvatarView(details, this);

    ConnectClick("InfoButton", [this] { OnInfoClick(); });
    ConnectClick("StatsHistoryButton", [this] { OnStatsHistoryClick(); });
    ConnectClick("StatsChartsButton", [this] { OnStatsChartsClick(); });
    ConnectClick("AdvancedStatsButton", [this] { OnAdvancedStatsClick(); });
    ConnectClick("MenuButton", [this] { OnMenuClick(); });
    ConnectClick("CloseDialogsButton", [this] { OnCloseDialogsClick(); });
    // The argument is a step through the pool and not a position: -1 goes to the previous player
    // and 1 to the next.
    ConnectClick("FreeAgentPreviousButton", [this] { NavigateToFreeAgentAtIndex(-1); });
    ConnectClick("FreeAgentNextButton", [this] { NavigateToFreeAgentAtIndex(1); });
    // Extension and free agent offers share a handler, which tells the cases apart by the flags.
    // UpdateHeaderUi shows at most one of the two buttons.
    ConnectClick("ExtensionButton", [this] { OnContractOfferClick(); });
    ConnectClick("FreeAgentButton", [this] { OnContractOfferClick(); });
    ConnectClick("TradeButton", [this] { OnTradeClick(); });
    ConnectClick("TrainingBigButton", [this] { OnTrainingClick(); });
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("SendMinorTeamButton", [this] { OnSendMinorTeamClick(); });
    ConnectClick("RemoveMinorTeamButton", [this] { OnRemoveMinorTeamClick(); });
    ConnectClick("ChangePositionButton", [this] { OnChangePositionClick(); });
    ConnectClick("RenameButton", [this] { OnRenameClick(); });
    ConnectClick("RetireButton", [this] { OnRetirePlayerClick(); });
    ConnectClick("RetireValidateButton", [this] { OnRetirePlayerValidateClick(); });
    ConnectClick("ConvertToRelieverButton", [this] { OnConvertToRelieverClick(); });
    ConnectClick("CloserRoleButton", [this] { OnChangeCloserRole(); });
    ConnectClick("TradeBlockButton", [this] { OnAddOrRemoveToTradeBlock(); });
    ConnectClick("TradeAroundButton", [this] { OnTradeAroundClick(); });
    ConnectClick("IndividualStrategyButton", [this] { OnPickStrategyClick(); });
    ConnectClick("AddToWatchlistButton", [this] { OnAddOrRemoveToWatchList(); });
    ConnectClick("SkillsTreeButton", [this] { OnSkillsClick(); });
    ConnectClick("FavoritePlayerButton", [this] { OnFavoritePlayerClick(); });
    ConnectClick("BecomeFavoritePlayerButton", [this] { OnBecomeFavoritePlayerClick(); });
    ConnectClick("CloseFavoritePlayerButton", [this] {
        if (FavoritePlayerDialog) FavoritePlayerDialog->Hide();
    });
    ConnectClick("RankingsButton", [this] { OnRankingsClick(); });
    ConnectClick("AvatarButton", [this] { OnAvatarClick(); });
    ConnectClick("AvatarEditButton", [this] { OnEditAvatarClick(); });
    ConnectClick("CloseAvatarButton", [this] {
        if (AvatarDetailsDialog) AvatarDetailsDialog->Hide();
    });
}

// The base class goes first, because the lines below read season and coachTeam, which are not set
// here. A fresh visit looks the player up and works out the flags; a return keeps both as they
// were.
void PlayerDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        // Fills the rename sheet, which may still be open, before the card behind it is redrawn.
        // After a failed lookup there is no player and nothing to draw.
        RefillRenameAvatar();
        if (selectedPlayer) UpdateUi();
        return;
    }
    // Null when the arguments are of another type. The lookup is then skipped and the card closes
    // through the test for a missing player.
    detailsArgs = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (detailsArgs && baseballSeason) {
        if (detailsArgs->IsFreeAgents) {
            // The pool of free agents is a team of its own, so TeamId is not used on this path.
            selectedTeam = baseballSeason->GetFreeAgentsTeam();
            isFreeAgent = true;
        } else {
            selectedTeam = baseballSeason->getTeamById(detailsArgs->TeamId);
        }
        // Only the player comes from the farm team. selectedTeam remains the club found by TeamId,
        // which the recall and the card's header need.
        if (detailsArgs->IsMinorTeam) {
            isMinorTeam = true;
            if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>())
                selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(minorTeam->GetPlayerById(detailsArgs->PlayerId));
        } else if (detailsArgs->IsHof) {
            isHof = true;
            // Uses find and not the index operator, which would add an empty entry for a club
            // without hall of famers. The season lookup above must still find the club too, or the
            // card closes.
            if (const auto hall = season->MapHallOfFame.find(detailsArgs->TeamId); hall != season->MapHallOfFame.end())
                for (const auto& member : hall->second)
                    if (member && member->Id == detailsArgs->PlayerId)
                        selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(member);
        } else if (detailsArgs->IsWorldCup || detailsArgs->IsHighSchool) {
            // Replaces the team found above, since the same id has to be looked up in the cup or
            // the school championship.
            FindCupPlayer();
        } else if (selectedTeam) {
            selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(selectedTeam->getPlayerById(detailsArgs->PlayerId));
        }
    }
    // Both are needed, and the player is dropped even when just the team is missing. This gives
    // the rule the handlers rely on: a set selectedPlayer means a set selectedTeam.
    if (!selectedTeam || !selectedPlayer) {
        // A stale record: close without a word, as the screen below expects.
        selectedPlayer.reset();
        // Closing goes through a timer so that Finish runs after this navigation call has returned
        // and not in the middle of it.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    isPlayerTeam = selectedTeam->Id == DataContainer::Instance().getPlayerTeamId();
    // Worked out once per visit, after isPlayerTeam, on which it depends. It is not renewed on the
    // way back, so handlers that must know about a running game ask again.
    isEditable = isPlayerTeam && !HasGameInProgress() && !isHof && !IsInMyPlayerMode();
    // This and the goal count below run on a fresh visit only, before the drawing, so the award
    // chips already show their outcome.
    UnlockAchievements();
    CountFavoriteMvpGoal();
    if (coachTeam) {
        if (TutorialView* tutorial = TutorialOverlay()) {
            // The player is handed over before the tutorial starts, because its texts may refer to
            // him from the first step.
            tutorial->SetContextPlayer(selectedPlayer);
            tutorial->InitIfNeeded(*coachTeam, TutorialView::ScreenName(*this));
        }
    }
    UpdateUi();
}

// Sets isWorldCup for the cup and the school championship alike; isHighSchool then tells them
// apart. The caller has already made sure that detailsArgs is set.
void PlayerDetailsScreen::FindCupPlayer() {
    isWorldCup = true;
    // School players belong to the school championship, not to the league.
    isHighSchool = detailsArgs->IsHighSchool;
    if (isHighSchool) {
        const auto school = HighSchoolEngine::GetInstance().GetSeason();
        // Without a running championship the team becomes null, then the player below as well, and
        // OnNavigateTo closes the card. The cup branch works the same way.
        selectedTeam = school ? school->GetBaseballTeamById(detailsArgs->TeamId) : nullptr;
    } else {
        const auto cup = WorldCupEngine::GetInstance().GetCurrentWorldCup<BaseballWorldCup>();
        selectedTeam = cup ? cup->GetBaseballTeamById(detailsArgs->TeamId) : nullptr;
    }
    selectedPlayer = selectedTeam ? std::dynamic_pointer_cast<BaseballPlayer>(
                                        selectedTeam->getPlayerById(detailsArgs->PlayerId))
                                  : nullptr;
}

// Does something only after the avatar creator was opened from the rename sheet, which is when
// avatarBeforeCreator holds a value.
void PlayerDetailsScreen::RefillRenameAvatar() {
    if (!avatarBeforeCreator || !RenameDialog || !RenameDialog->AvatarUrlField || !selectedPlayer) return;
    // Takes the note and clears it in one step, so that a later return from some other screen does
    // not touch the field again.
    const std::string before = *std::exchange(avatarBeforeCreator, std::nullopt);
    const std::string stored = DataContainer::Instance().GetPlayerAvatar(selectedPlayer->Id).value_or("");
    QQuickItem* field = RenameDialog->AvatarUrlField;
    // A portrait drawn meanwhile replaces the address typed before; otherwise an
    // empty field takes the stored one, so that confirming never removes it.
    const bool drawn = stored != before;
    // Say "a" was stored before. If "b" is stored now, the field becomes "b" whatever was typed.
    // If "a" is still stored, a typed "x" stays and a blank field becomes "a". With nothing stored
    // the field is left alone.
    if (!stored.empty() && (drawn || field->property("text").toString().trimmed().isEmpty()))
        field->setProperty("text", QString::fromStdString(stored));
}

// Serves as the test for the kind of player as well: null for a pitcher and also when no player is
// set, so callers need no separate check.
std::shared_ptr<BaseballBatter> PlayerDetailsScreen::Batter() const {
    return std::dynamic_pointer_cast<BaseballBatter>(selectedPlayer);
}

std::shared_ptr<BaseballPitcher> PlayerDetailsScreen::Pitcher() const {
    return std::dynamic_pointer_cast<BaseballPitcher>(selectedPlayer);
}

// Looks the route up in the application's table. Buttons and handlers ask here first, so a screen
// that is not registered is not offered.
bool PlayerDetailsScreen::HasRoute(const std::string& route) {
    return ScreenRoutes::App().Find(route) != nullptr;
}

// Without a team this is a default QColor, which Qt treats as invalid, so callers get no made-up
// club colour.
QColor PlayerDetailsScreen::ClubColor() const {
    return selectedTeam ? ColorUtils::ParseColor(selectedTeam->Color) : QColor();
}

std::string PlayerDetailsScreen::PlayerMessage(const std::string& key) const {
    // The full qualification is needed: inside the class the plain name finds this member, which
    // hides the free function with its three arguments.
    return ::xb::PlayerMessage(*this, key, selectedPlayer.get());
}

// Redraws everything from the present state and can be called as often as needed, since the award
// chips are cleared before they are built again. The menu comes last because for cup players it
// hides buttons the header may just have shown.
void PlayerDetailsScreen::UpdateUi() {
    if (!selectedPlayer) return;
    UpdateHeaderUi();
    UpdateStatsChips();
    UpdateTrainingStarsUi();
    UpdateAwardsUi();
    SetGameMenuOptions();
}

// Also called alone after a rename and a change of the closer role, where the rest of the card
// stays the same.
void PlayerDetailsScreen::UpdateHeaderUi() {
    if (!selectedPlayer || !selectedTeam) return;
    if (TeamHeader) TeamHeader->SetTeam(*selectedTeam, false);
    std::string name = selectedPlayer->Name;
    // A player named Lee with the nickname Ace is shown as Lee "Ace". The text is built in a copy,
    // so the stored name keeps its form.
    if (!selectedPlayer->Nickname.empty()) name += " \"" + selectedPlayer->Nickname + "\"";
    SetText(PlayerName, name);
    const IStringProvider& texts = *TranslationService::Instance();
    if (HeaderCard) HeaderCard->SetPlayer(*selectedTeam, selectedPlayer, ClubColor(), isFreeAgent);
    SetText(PlayerPositionTitle, PlayerUiHelper::GetLevelAndPositionLabel(texts, *selectedPlayer));
    SetText(PlayerAgeText, GetString("player_card_age", {selectedPlayer->Age}));
    SetText(PlayerHandText, GetString(Batter() ? "player_card_bats" : "player_card_throws",
                                      {PlayerUiHelper::GetHandLabelRegularAcronym(texts, *selectedPlayer)}));

    // All four are hidden first and at most one is shown again below. Without this step the button
    // of an earlier state would stay, for example after the trades have closed.
    for (QQuickItem* button : {ExtensionButton.data(), TrainingBigButton.data(), FreeAgentButton.data(),
                               TradeButton.data()})
        SetVisible(button, false);
    // A hall of fame card and the my-player mode get no main button. For the user's club an
    // expiring contract in the off-season goes before training; other players get the offer or the
    // trade button.
    if (!isHof && !IsInMyPlayerMode()) {
        QQuickItem* chosen = nullptr;
        if (isPlayerTeam) {
            if (season->IsOffseason && selectedPlayer->IsContractSoonExpiring() && !IsCollegeMode())
                chosen = ExtensionButton;
            else if (isEditable && HasRoute("Lineup/PlayerTraining"))
                chosen = TrainingBigButton;
        } else if (isFreeAgent) {
            chosen = FreeAgentButton;
        } else if (season->AreTradesOpen() && !IsCollegeMode() && HasRoute("Clubhouse/TradesScreen")) {
            chosen = TradeButton;
        }
        // chosen is still null when no case applies, for instance another club's player while
        // trades are closed; no button is shown then.
        SetVisible(chosen, true);
    }
    SetText(FavoritePlayerHint,
            StringExtensions::FromHtml(GetString("favorite_player_hint", selectedPlayer->Name)));
    if (PlayerAvatar) PlayerAvatar->SetPlayer(selectedPlayer);
    // The arrows are meaningful only in the pool, and NavigateToFreeAgentAtIndex returns at once
    // for other players.
    SetVisible(FreeAgentNextButton, isFreeAgent);
    SetVisible(FreeAgentPreviousButton, isFreeAgent);
}

// The first three chips depend on whether he bats or pitches, the fourth is common to both. The
// size test guards the fixed positions 0 to 3.
void PlayerDetailsScreen::UpdateStatsChips() {
    if (Chips.size() < 4 || !selectedPlayer) return;
    if (const auto batter = Batter()) {
        Chips[0]->SetDetails(GetString("draft_hitting"), BaseballRatingHelper::GetHittingRating(*batter), false);
        Chips[1]->SetDetails(GetString("draft_power"), BaseballRatingHelper::GetPowerRating(*batter), false);
        Chips[2]->SetDetails(GetString("draft_speed"), BaseballRatingHelper::GetSpeedRating(*batter), false);
    } else if (const auto pitcher = Pitcher()) {
        Chips[0]->SetDetails(GetString("draft_era"), BaseballRatingHelper::GetEraRating(*pitcher), false);
        Chips[1]->SetDetails(GetString("draft_command"), BaseballRatingHelper::GetCommandRating(*pitcher), false);
        Chips[2]->SetDetails(GetString("draft_strikeouts"), BaseballRatingHelper::GetStrikeoutsRating(*pitcher), false);
    }
    Chips[3]->SetDetails(GetString("draft_defense"), BaseballRatingHelper::GetDefenseRating(*selectedPlayer), false);
    DisplaySeasonStats();
    DisplayCareerStats();
    UpdateDefenseLabel();
    // Follows the calls that fill the cards, because SeasonStats() returns a block inside the card
    // in use. A free agent has no club this season, so this block is hidden for him.
    SetVisible(SeasonStats(), !isFreeAgent);
    // DisplayCareerStats hides the career block for a rookie and the line above hides the season
    // block for a free agent. A rookie in the pool would be left with an empty frame, so the whole
    // card goes.
    SetVisible(StatsCard, !(isFreeAgent && selectedPlayer->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE));
}

// Picks the block by the kind of player before it looks at the card. A batter whose card is
// missing gives null and not the pitcher's block.
QQuickItem* PlayerDetailsScreen::SeasonStats() const {
    if (Batter()) return BatterCard ? BatterCard->SeasonStats.data() : nullptr;
    return PitcherCard ? PitcherCard->SeasonStats.data() : nullptr;
}

QQuickItem* PlayerDetailsScreen::CareerStats() const {
    if (Batter()) return BatterCard ? BatterCard->CareerStats.data() : nullptr;
    return PitcherCard ? PitcherCard->CareerStats.data() : nullptr;
}

// Shows the card that fits and hides the other before the season is tested. The figures need a
// baseball season, the visibility does not.
void PlayerDetailsScreen::DisplaySeasonStats() {
    const auto league = std::dynamic_pointer_cast<BaseballSeason>(season);
    const auto batter = Batter();
    const auto pitcher = Pitcher();
    SetVisible(BatterStatsCardItem, batter != nullptr);
    SetVisible(PitcherStatsCardItem, pitcher != nullptr);
    if (!league) return;
    if (batter && BatterCard) BatterCard->SetPlayer(*league, *batter);
    if (pitcher && PitcherCard) PitcherCard->SetPlayer(*league, *pitcher);
}

void PlayerDetailsScreen::DisplayCareerStats() {
    // A rookie has no career behind him yet.
    SetVisible(CareerStats(), selectedPlayer->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE);
}

void PlayerDetailsScreen::UpdateDefenseLabel() {
    if (!DefenseRating || !selectedPlayer) return;
    const int rating = BaseballRatingHelper::GetDefenseRating(*selectedPlayer);
    // Integer division cuts the rating down to its tens, while the colour below uses the full
    // number. A rating of 67 is written as 6 in yellow, 70 as 7 in green and 29 as 2 in red.
    SetText(DefenseRating, GetString("defense_formatter", {rating / 10}));
    const ColorUtils& colors = ColorUtils::Instance();
    const QColor color = rating >= 70   ? colors.GreenChipColor
                         : rating >= 50 ? colors.YellowChipColor
                         : rating >= 30 ? colors.OrangeChipColor
                                        : colors.RedChipColor;
    DefenseRating->setProperty("color", color);
}

void PlayerDetailsScreen::UpdateTrainingStarsUi() {
    if (!TrainingStars || !selectedPlayer) return;
    // A bonus of 3 lights the stars 0, 1 and 2 and dims the others to 0.4; a bonus of 0 dims them
    // all. The extra star depends on its own test and not on this count.
    for (int i = 0; i < TRAINING_STARS; ++i)
        if (auto* star = qobject_cast<QQuickItem*>(
                ObjectTreeUtils::FindDeepChild(TrainingStars, QStringLiteral("TrainingStar") + QString::number(i))))
            star->setOpacity(i < selectedPlayer->TrainingBonus ? 1.0 : 0.4);
    SetVisible(EpicTrainingStar, selectedPlayer->HasReceivedSixthStarTraining());
}

// Returns the chip texts in the order in which they appear. selectedPlayer must be set, as it is
// dereferenced at once; UpdateAwardsUi checks it before the call.
std::vector<std::string> PlayerDetailsScreen::GetListTitlesToDisplay() const {
    std::vector<std::string> titles;
    const SportsPlayer& player = *selectedPlayer;
    if (player.IsLegendary()) {
        titles.push_back(GetString("legendary_player_title"));
        if (player.IsShiny) titles.push_back(GetString("legendary_player_shiny_title"));
    }
    if (!player.EventId.empty()) titles.push_back(GetString("event_player_title"));
    if (player.IsBestPlayerOfAllTime) titles.push_back(GetString("best_player_all_time"));
    if (isHof) titles.push_back(GetString("hof_title"));
    if (player.DraftRound > 0)
        titles.push_back(GetString("player_draft_pick_badge", {Strings::getOrdinalFor(player.DraftRound)}));
    const std::string position = PlayerUiHelper::GetPlayerPositionLabel(*TranslationService::Instance(), &player);
    // The wording is chosen by the kind of player, since batters and pitchers have title lists of
    // their own. The vector returned is a temporary that lives until the loop ends, so its strings
    // can be moved out instead of copied.
    for (std::string& chip : PlayerCardRules::TitleChips(player.ListTitles,
                                                         GetStringArray(Batter() ? "batter_titles" : "pitcher_titles"),
                                                         "{0}*{1}", position))
        titles.push_back(std::move(chip));
    if (player.IsXbCoverAthlete) titles.push_back(GetString("xb_cover_athlete"));
    if (selectedPlayer->IsProdigy) titles.push_back(GetString("prodigy_title"));
    if (PlayerGoalsEngine::GetInstance().GetPlayerCurrentLevel(player) > 0)
        titles.push_back(GetString("favorite_player_award"));
    return titles;
}

void PlayerDetailsScreen::UpdateAwardsUi() {
    if (!AwardsContainer || !selectedPlayer) return;
    // childItems() returns a list of its own, so taking children away does not disturb the loop.
    // Each chip leaves the container at once but is deleted later, because it may be the very one
    // whose click is still being handled.
    for (QQuickItem* child : AwardsContainer->childItems()) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    const auto titles = GetListTitlesToDisplay();
    SetVisible(AwardsTitle, !titles.empty());
    // Chips are recognised by their translated text, so these two must use the same keys as
    // GetListTitlesToDisplay. The chip for a shiny legend has another text and is not treated as
    // legendary here.
    const std::string legendary = GetString("legendary_player_title");
    const std::string eventPlayer = GetString("event_player_title");
    for (const std::string& text : titles) {
        QQuickItem* chip = InstantiateTemplate(AwardChipTemplate, AwardsContainer, true);
        if (!chip) continue;
        chip->setProperty("text", QString::fromStdString(text));
        chip->setProperty("chipColor", ClubColor());
        chip->setProperty("isLegendary", text == legendary);
        // The legends' and the event players' collections open from their chips.
        const char* collection = text == legendary     ? "Clubhouse/LegendsCollection"
                                 : text == eventPlayer ? "MP/LiveEvents/MpEventPlayersCollection"
                                                       : nullptr;
        // The lambda keeps just the pointer, which stays valid because it points to a string
        // literal. The chip itself is passed as the last argument, so the connection does not
        // outlive it when the awards are built again.
        if (collection && HasRoute(collection))
            ClickRelay::Connect(
                chip,
                [this, collection] {
                    FxManager::Play(FxManager::CLICK);
                    NavigateToScreen(collection);
                },
                chip);
    }
}

// Counts for players of the user's own club only; looking at another club's star unlocks nothing.
void PlayerDetailsScreen::UnlockAchievements() {
    if (!isPlayerTeam || !selectedPlayer) return;
    if (selectedPlayer->IsProdigy) UnlockAchievement(ACHIEVEMENT_PRODIGY, true);
    if (selectedPlayer->IsMvp()) {
        // Batters and pitchers have separate numbers for the MVP title, so the right one must be
        // chosen before counting.
        const int mvpTitle = Batter() ? BaseballBatter::BATTER_TITLE_MVP : BaseballPitcher::PITCHER_TITLE_MVP;
        if (std::count(selectedPlayer->ListTitles.begin(), selectedPlayer->ListTitles.end(), mvpTitle) >=
            MVP_TITLES_FOR_DYNASTY)
            UnlockAchievement(ACHIEVEMENT_MVP_DYNASTY, true);
    }
    // A batter with 50 home runs this season qualifies, one with 49 does not; for a pitcher the
    // cast gives null and the test ends there.
    if (const auto batter = Batter(); batter && batter->seasonHomeruns >= FIFTY_HOMERUNS)
        UnlockAchievement(ACHIEVEMENT_FIFTY_HOMERUNS, true);
}

// Opens the neighbour in the pool as a new card instead of exchanging the player here. Batters
// step through batters and pitchers through pitchers, in the order of the team's lists.
void PlayerDetailsScreen::NavigateToFreeAgentAtIndex(int modifier) {
    if (!isFreeAgent || !selectedTeam || !selectedPlayer) return;
    std::vector<std::shared_ptr<BaseballPlayer>> list;
    if (Batter())
        list.assign(selectedTeam->listBatters.begin(), selectedTeam->listBatters.end());
    else
        list.assign(selectedTeam->listPitchers.begin(), selectedTeam->listPitchers.end());
    if (list.empty()) return;
    // Compares pointers and not ids, so it finds this very object. If he is no longer in the pool
    // the count starts at 0, and a step forward leads to position 1.
    const auto found = std::find(list.begin(), list.end(), selectedPlayer);
    long index = (found == list.end() ? 0 : found - list.begin()) + modifier;
    // Wraps round at both ends. With five players, 4 plus 1 is 5 and becomes 0, while 0 minus 1 is
    // -1 and becomes 4. With a single player both directions load him again.
    if (index >= static_cast<long>(list.size())) index = 0;
    if (index < 0) index = static_cast<long>(list.size()) - 1;
    // The ids and the screen manager are copied before Finish, since the members should not be
    // read once this screen is closing.
    const std::string teamId = selectedTeam->Id;
    const std::string playerId = list[static_cast<std::size_t>(index)]->Id;
    auto* screens = ScreenManager.data();
    Finish(false);
    if (screens)
        screens->LoadScreen("Lineup/PlayerDetails",
                            std::make_shared<PlayerDetailsArgs>(teamId, playerId, true, false, false), true);
}

void PlayerDetailsScreen::OnInfoClick() {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!InfoDialog || !selectedPlayer || !selectedTeam || !baseballSeason) return;
    InfoDialog->Show(*baseballSeason, *selectedPlayer, *selectedTeam, isPlayerTeam);
}

void PlayerDetailsScreen::OnAdvancedStatsClick() {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!AdvancedStatsDialog || !selectedPlayer || !selectedTeam || !baseballSeason) return;
    AdvancedStatsDialog->SetPlayer(*baseballSeason, *selectedTeam, *selectedPlayer, isHof);
}

void PlayerDetailsScreen::OnTraitsClick() {
    if (!TraitsSheet || !selectedPlayer) return;
    // Hidden first, because the traits are opened from this dialog and two sheets would otherwise
    // lie on top of each other.
    if (InfoDialog) InfoDialog->Hide(false);
    TraitsSheet->Show(*selectedPlayer);
}

void PlayerDetailsScreen::OnTalkClick() {
    if (!selectedPlayer || !selectedTeam) return;
    auto& mirel = MirelEngine::GetInstance();
    // A player nobody has talked to has no personality yet and may be talked to.
    const auto personality = mirel.GetNpcPersonnality(*selectedPlayer, false);
    // The refusal comes before the dialog is hidden, so the user stays where he tapped. Past this
    // point the dialog closes and the talk screen opens.
    if (personality && personality->HasBeenTalkedToRecently(mirel.Metadata())) {
        Toast(PlayerMessage("mirel_talk_talked_to_already"));
        return;
    }
    if (InfoDialog) InfoDialog->Hide(false);
    NavigateToScreen("Lineup/PlayerTalk",
                     std::make_shared<PlayerDetailsArgs>(selectedTeam->Id, selectedPlayer->Id, false, false, false));
}

// Adds one step to the favourite's goal if that goal is of the MVP type and he holds the title. A
// finished goal is left alone, so its counter does not run on.
void PlayerDetailsScreen::CountFavoriteMvpGoal() {
    if (!isPlayerTeam || !selectedPlayer || !selectedPlayer->IsMvp()) return;
    auto& goals = PlayerGoalsEngine::GetInstance();
    // OnNavigateTo calls this before it draws the card. An exception from the goal data is
    // therefore logged and kept here, or the card would stay empty.
    try {
        if (goals.GetFavoritePlayerId() != selectedPlayer->Id || goals.HasReachedMaxLevel(*selectedPlayer)) return;
        const PlayerGoal* goal = goals.GetPlayerGoal(*selectedPlayer);
        const BaseballPlayerGoalMetadata* metadata = goal ? BaseballGoalMetadataOf(goals, *goal) : nullptr;
        if (metadata && metadata->Type == BaseballPlayerGoalMetadata::GoalType::MVP && !goal->IsFinished())
            goals.IncrementGoalCounter(*selectedPlayer, 1);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void PlayerDetailsScreen::OnCareerEraClick() {
    if (const auto pitcher = Pitcher()) Toast(DotNetFormat::Format("Opp. BA: {0:0.000}", {pitcher->OppAverage()}));
}

void PlayerDetailsScreen::OnSeasonBaClick() {
    // Rounded to three decimals: 0.3456 is shown as "wOBA: 0.346".
    if (const auto batter = Batter()) Toast(DotNetFormat::Format("wOBA: {0:0.000}", {batter->SeasonWoba()}));
}

void PlayerDetailsScreen::OnSeasonWarClick() {
    // A projection needs three seasons behind it.
    if (selectedPlayer && selectedPlayer->ListSeasonWars.size() > 2)
        Toast(DotNetFormat::Format("Projected WAR: {0:0.0}", {selectedPlayer->GetProjectedWar()}));
}

void PlayerDetailsScreen::OnPitcherWinsClick() {
    if (const auto pitcher = Pitcher())
        Toast(GetString("quality_starts_formatter", {pitcher->SeasonQualityStartsCount}));
}

void PlayerDetailsScreen::OnPitcherEraClick() {
    if (const auto pitcher = Pitcher()) Toast(GetString("last_gamescore_formatter", {pitcher->LastGameScore()}));
}

void PlayerDetailsScreen::OnStatsHistoryClick() {
    FxManager::Play(FxManager::CLICK);
    // Passes on the arguments this card was opened with, so the next screen receives the same ids
    // and flags and needs no new set.
    NavigateToScreen("Lineup/PlayerHistory", detailsArgs);
}

void PlayerDetailsScreen::OnStatsChartsClick() {
    FxManager::Play(FxManager::CLICK);
    NavigateToScreen("Lineup/PlayerAdvancedStats", detailsArgs);
}

void PlayerDetailsScreen::OnRankingsClick() {
    if (!selectedPlayer || !HasRoute("Lineup/Rankings")) return;
    FxManager::Play(FxManager::CLICK);
    // Tells the rankings whether to open for batters or for pitchers, according to the player on
    // the card.
    NavigateToScreen("Lineup/Rankings", std::make_shared<RankingsArgs>(Batter() != nullptr));
}

void PlayerDetailsScreen::OnAvatarClick() {
    if (!AvatarDetailsDialog || !selectedPlayer) return;
    // The large portrait is set when the popup opens and is not part of UpdateUi, so it shows the
    // player's present look each time.
    if (DetailsAvatarView) DetailsAvatarView->SetPlayer(selectedPlayer);
    AvatarDetailsDialog->Show();
}

// One handler closes whichever dialogs are open, so it need not know which of them the tap came
// from. The list's type is spelled out because the sheets are of different classes and are used
// here through their common base.
void PlayerDetailsScreen::OnCloseDialogsClick() {
    for (GameBottomSheet* sheet : std::initializer_list<GameBottomSheet*>{InfoDialog, RetirePlayerDialog, RenameDialog,
                                                                          PositionDialog, AdvancedStatsDialog, TraitsSheet})
        if (sheet) sheet->Hide(true);
    // This popup is told that nothing was picked instead of simply being hidden, because
    // OnTradeAroundClick is waiting for its answer.
    if (TradeFinderPopup) TradeFinderPopup->OnNothingSelected();
    if (Menu) Menu->Hide(false);
}

} // namespace xb
