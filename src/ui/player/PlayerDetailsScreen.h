#pragma once
// The player card: everything about one baseball player of any club, the
// free agents or the user's minor team (header, rating chips, season and
// career statistics, defence, training stars and titles), with the roster
// actions the user may take on him from its corner menu and header buttons.
// The actions live in PlayerDetailsActions.cpp.

#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/player/GameCornerMenu.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class AvatarView;
class BatterStatsCard;
class ChangePositionDialog;
class GameBottomSheet;
class GamePopup;
class GenericStringPickerPopup;
class PitcherStatsCard;
class PlayerAdvancedStatsDialog;
class PlayerCard;
class PlayerInfoDialog;
class PlayerRenameDialog;
class TraitsDialog;
class StatsChip;
class TeamHeaderOrion;

class PlayerDetailsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;
    static constexpr int TRAINING_STARS = 5;

    explicit PlayerDetailsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_DETAILS"; }

    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateStatsChips();
    void UpdateTrainingStarsUi();
    void UpdateAwardsUi();
    void DisplaySeasonStats();
    void DisplayCareerStats();
    void UpdateDefenseLabel();
    std::vector<std::string> GetListTitlesToDisplay() const;
    void UnlockAchievements();
    // The favourite's MVP goal counts each opening of his card while he holds the title.
    void CountFavoriteMvpGoal();
    void NavigateToFreeAgentAtIndex(int modifier);
    void OnInfoClick();
    void OnAdvancedStatsClick();
    void OnTraitsClick();
    // A player talked to lately toasts instead of opening the talk.
    void OnTalkClick();
    void OnCloseDialogsClick();
    // The figures that explain themselves when tapped.
    void OnCareerEraClick();
    void OnSeasonBaClick();
    void OnSeasonWarClick();
    void OnPitcherWinsClick();
    void OnPitcherEraClick();
    void OnStatsHistoryClick();
    void OnStatsChartsClick();
    void OnRankingsClick();
    // The portrait in large, with the way to the avatar creator.
    void OnAvatarClick();

    // The corner menu and the actions (PlayerDetailsActions.cpp).
    void SetGameMenuOptions();
    void OnMenuClick();
    void OnContractOfferClick();
    void OnTradeClick();
    void OnTrainingClick();
    void OnPickStrategyClick();
    void OnChangePositionClick();
    void OnChangePositionPicked(const std::string& position);
    void OnRenameClick();
    void OnRenamed();
    void OnRetirePlayerClick();
    void OnRetirePlayerValidateClick();
    void OnSendMinorTeamClick();
    void OnRemoveMinorTeamClick();
    void OnConvertToRelieverClick();
    void SetRelieverRole(const std::shared_ptr<BaseballPitcher>& pitcher, bool isReliever);
    void OnChangeCloserRole();
    void OnAddOrRemoveToWatchList();
    void OnAddOrRemoveToTradeBlock();
    void OnTradeAroundClick();
    void OnSkillsClick();
    void OnFavoritePlayerClick();
    void OnBecomeFavoritePlayerClick();
    void OnEditAvatarClick();

    const std::shared_ptr<BaseballTeam>& SelectedTeam() const { return selectedTeam; }
    const std::shared_ptr<BaseballPlayer>& SelectedPlayer() const { return selectedPlayer; }
    bool IsEditable() const { return isEditable; }
    bool IsMinorTeam() const { return isMinorTeam; }
    bool IsWorldCup() const { return isWorldCup; }

    // Header.
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TeamHeaderOrionItem;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerPositionTitle;
    QPointer<QQuickItem> PlayerAgeText;
    QPointer<QQuickItem> PlayerHandText;
    QPointer<QQuickItem> AvatarViewItem;
    QPointer<QQuickItem> ExtensionButton;
    QPointer<QQuickItem> TrainingBigButton;
    QPointer<QQuickItem> FreeAgentButton;
    QPointer<QQuickItem> TradeButton;
    QPointer<QQuickItem> FreeAgentNextButton;
    QPointer<QQuickItem> FreeAgentPreviousButton;
    QPointer<QQuickItem> InfoButton;
    QPointer<QQuickItem> AdvancedStatsButton;
    QPointer<QQuickItem> MenuButton;
    // Ratings, training and statistics.
    QPointer<QQuickItem> StatsChips;
    QPointer<QQuickItem> TrainingStars;
    QPointer<QQuickItem> EpicTrainingStar;
    QPointer<QQuickItem> DefenseRating;
    QPointer<QQuickItem> StatsCard;
    QPointer<QQuickItem> StatsLayout;
    QPointer<QQuickItem> PlayerCardItem;
    QPointer<QQuickItem> BatterStatsCardItem;
    QPointer<QQuickItem> PitcherStatsCardItem;
    QPointer<QQuickItem> AwardsTitle;
    QPointer<QQuickItem> AwardsContainer;
    QPointer<QQmlComponent> AwardChipTemplate;
    // The corner menu's actions.
    QPointer<QQuickItem> SendMinorTeamButton;
    QPointer<QQuickItem> RemoveMinorTeamButton;
    QPointer<QQuickItem> TrainingButton;
    QPointer<QQuickItem> ChangePositionButton;
    QPointer<QQuickItem> RenameButton;
    QPointer<QQuickItem> RetireButton;
    QPointer<QQuickItem> ConvertToRelieverButton;
    QPointer<QQuickItem> CloserRoleButton;
    QPointer<QQuickItem> TradeBlockButton;
    QPointer<QQuickItem> TradeAroundButton;
    QPointer<QQuickItem> IndividualStrategyButton;
    QPointer<QQuickItem> AddToWatchlistButton;
    QPointer<QQuickItem> SkillsTreeButton;
    QPointer<QQuickItem> FavoritePlayerButton;
    QPointer<QQuickItem> FavoritePlayerButtonText;
    QPointer<QQuickItem> FavoritePlayerHint;
    QPointer<QQuickItem> RetirePlayerHint;

    TeamHeaderOrion* TeamHeader = nullptr;
    AvatarView* PlayerAvatar = nullptr;
    PlayerCard* HeaderCard = nullptr;
    BatterStatsCard* BatterCard = nullptr;
    PitcherStatsCard* PitcherCard = nullptr;
    std::vector<StatsChip*> Chips;
    GameCornerMenu* Menu = nullptr;
    GameBottomSheet* RetirePlayerDialog = nullptr;
    ::xb::PlayerRenameDialog* RenameDialog = nullptr;
    ::xb::PlayerInfoDialog* InfoDialog = nullptr;
    ::xb::ChangePositionDialog* PositionDialog = nullptr;
    PlayerAdvancedStatsDialog* AdvancedStatsDialog = nullptr;
    ::xb::TraitsDialog* TraitsSheet = nullptr;
    GenericStringPickerPopup* IndividualStrategyPicker = nullptr;
    GenericStringPickerPopup* TradeFinderPopup = nullptr;
    GamePopup* FavoritePlayerDialog = nullptr;
    GamePopup* AvatarDetailsDialog = nullptr;
    AvatarView* DetailsAvatarView = nullptr;

private:
    QColor ClubColor() const;
    std::shared_ptr<BaseballBatter> Batter() const;
    std::shared_ptr<BaseballPitcher> Pitcher() const;
    // A screen this card opens is only offered when the game has it.
    static bool HasRoute(const std::string& route);
    void CloseMenu();
    bool IsOnTradeBlock() const;
    bool IsOnWatchList() const;
    bool IsFavoritePlayer() const;
    // Editable with skills on, or the franchise player himself outside a game.
    bool MayOpenSkillsTree() const;
    // The portrait the avatar creator stored while the rename sheet waited goes into its field.
    void RefillRenameAvatar();
    // The player of the current world cup or of the school championship.
    void FindCupPlayer();
    // The key's text with the player's gender words and his name as {0}.
    std::string PlayerMessage(const std::string& key) const;
    // The season and career sections of the card on show.
    QQuickItem* SeasonStats() const;
    QQuickItem* CareerStats() const;

    std::shared_ptr<BaseballTeam> selectedTeam;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    std::shared_ptr<PlayerDetailsArgs> detailsArgs;
    bool isPlayerTeam = false;
    bool isFreeAgent = false;
    bool isEditable = false;
    bool isMinorTeam = false;
    bool isHof = false;
    // Set while the avatar creator, opened from the rename sheet, is on top:
    // the portrait stored when it opened.
    std::optional<std::string> avatarBeforeCreator;
    bool isWorldCup = false;
    bool isHighSchool = false;
};

} // namespace xb
