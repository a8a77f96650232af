#pragma once
// The draft staff: the leader, the pitching scout and the batting scout, each
// with his card or an empty chair, and the sheet of scouting instructions.

#include "model/DraftScouts.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>

namespace xb {

class DraftScoutCell;
class GameBottomSheet;
class TeamHeaderOrion;

class DraftScoutsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit DraftScoutsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DRAFT_SCOUTS"; }

    void UpdateUi();
    void OnSeeScoutDetailsClick(DraftScouts::ScoutType job);
    void OnPickScoutClick(DraftScouts::ScoutType job);
    void OnHelpClick();
    void OnDraftInstructionsClick();
    void OnDraftInstructionsValidatedClick();

    std::shared_ptr<DraftScouts> draftScouts;

    QPointer<QQuickItem> InstructionsBattersSpinner;
    QPointer<QQuickItem> InstructionsPitchersSpinner;
    QPointer<QQuickItem> InstructionsAutoScoutSpinner;

private:
    struct JobSlot {
        DraftScouts::ScoutType job;
        DraftScoutCell* card = nullptr;
        QPointer<QQuickItem> emptyCard;
    };

    TeamHeaderOrion* teamHeader_ = nullptr;
    GameBottomSheet* instructionsDialog_ = nullptr;
    std::array<JobSlot, 3> jobs_;
};

} // namespace xb
