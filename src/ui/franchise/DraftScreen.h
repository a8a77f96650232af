#pragma once
// The amateur draft. Before the draft it lists the class for scouting: a tap
// marks a prospect for the draft scouts, the lead scout may mark them all.
// While the draft is open it runs the live draft: the computer clubs pick one
// after another at a watchable pace, and the loop stops on each of the
// user's picks until he drafts a prospect from the details sheet or lets the
// lead scout pick. The last pick ends the draft: the picks are signed and
// the screen closes. The pick loop and its end are BaseballLiveDraft's.

#include "sports/baseball/BaseballLiveDraft.h"
#include "sports/baseball/DraftProspectQuery.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/franchise/DraftPlayerCell.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xb {

class DraftDetailsDialog;
class DraftFilterSheet;
class DraftProspectListModel;
class GenericStringPickerPopup;

class DraftScreen : public AbstractPlayerScreen, public IDraftPlayerCellListener {
    Q_OBJECT

public:
    // One computer pick every this many milliseconds (48 in the franchise-player career).
    static constexpr int COMPUTER_PICK_MS = 350;
    static constexpr int MY_PLAYER_PICK_MS = 48;
    // More revealed prospects than this unlock the scouting achievement.
    static constexpr int REVEALED_FOR_ACHIEVEMENT = 9;

    explicit DraftScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_NEXT_GAME"; }
    // The draft cannot be left while it is held.
    void OnBackPressed() override;

    void OnPlayerClick(const std::shared_ptr<BaseballPlayer>& player) override;
    void OnFavoriteClick(const std::shared_ptr<BaseballPlayer>& player) override;
    void OnUniversityClick(const std::shared_ptr<BaseballPlayer>& player) override;
    void OnStartDraftDayClick();
    void OnDraftPlayerClick();
    void OnAutoPickClick();
    void OnAutoScoutClick();
    void OnRevealPlayerClick();
    void OnListPicksClick();
    // Opens or closes the menu of the lead scout's choices.
    void OnMenuClick();
    void OnBattersClick();
    void OnPitchersClick();
    void OnFilterApplied();
    void CloseDetailsDialog();
    // A row of the list was made or moved: it shows the prospect now at `index`.
    Q_INVOKABLE void BindRow(QQuickItem* row, int index);

    bool IsDraftDay() const { return isDraftDay; }
    bool IsUsersTurn() const { return isUsersTurn; }
    const BaseballLiveDraft* Draft() const { return draft.get(); }
    const std::shared_ptr<BaseballDraftClass>& Class() const { return draftClass; }
    const DraftProspectListModel* ListModel() const { return listModel; }
    DraftFilterSheet* FilterSheet() const { return filterSheet; }

    QPointer<QQuickItem> DraftHint;
    QPointer<QQuickItem> DraftTitle;
    QPointer<QQuickItem> PlayersList;
    QPointer<QQuickItem> DraftDayHint;
    QPointer<QQuickItem> CoachDraftTurnLabel;
    QPointer<QQuickItem> EmptyListCard;
    QPointer<QQuickItem> BottomBar;
    QPointer<QQuickItem> LoadingScreen;
    QPointer<QQuickItem> LoadingTitle;
    QPointer<QQuickItem> LoadingImage;
    QPointer<QQuickItem> DraftYourTurnLayout;
    QPointer<QQuickItem> AutoPickButtonMenu;
    QPointer<QQuickItem> AutoScoutButtonMenu;
    QPointer<QQuickItem> FiltersButton;
    QPointer<QQuickItem> ScoutsButton;
    QPointer<QQuickItem> ListPicksButton;
    QPointer<QQuickItem> MenuButton;
    QPointer<QQuickItem> DraftMenu;
    // Restarted for each computer pick outside the franchise-player career.
    QPointer<QObject> LoadingImageTween;
    QPointer<QObject> LoadingImageSecondTween;
    DraftDetailsDialog* DetailsDialog = nullptr;
    DraftPlayerCell* DraftDetailsPlayerCell = nullptr;
    DraftFilterSheet* filterSheet = nullptr;
    GenericStringPickerPopup* ListPicksPopup = nullptr;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    BaseballLiveDraft::Engines Engines() const;
    void PlayDraft();
    void GeneratePick();
    void DraftPlayer(const std::shared_ptr<BaseballPlayer>& player);
    void FinishDraft();
    // The list of the kind shown; the query runs on the worker pool and an
    // answer a newer query overtook is dropped.
    void DisplayPlayersList();
    void ShowPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players);
    void DisplayDraftDialog(const std::shared_ptr<BaseballPlayer>& player);
    void FillDetails();
    void UpdateDraftTurnLabel();
    void SaveClass();
    // The menu's entries are offered or not; the button shows while one is.
    void OfferMenuEntry(QQuickItem* entry, bool isOffered);

    std::shared_ptr<BaseballDraftClass> draftClass;
    std::unique_ptr<BaseballLiveDraft> draft;
    DraftProspectListModel* listModel = nullptr;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    std::uint64_t listGeneration = 0;
    bool isDraftDay = false;
    bool isShowingBatters = true;
    bool hasStartedPicking = false;
    bool isUsersTurn = false;
    bool isAutoScoutOffered = false;
    bool isAutoPickOffered = false;
};

} // namespace xb
