#pragma once
// The international scouting hub: one card per continent with its scout, the
// minimum quality of prospects every scout looks for, and the decision sheet
// of a scout who waits for the user.

#include "model/Scout.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class ScoutingCell;
class ScoutingTakeDecisionDialog;

class ScoutingScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit ScoutingScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SCOUTING"; }

    void UpdateUi();
    void UpdateMinSkillLevelUi();
    void OnSelectMinSkillLevel(int level);
    void OnScoutCardClick(int index);

    ScoutingTakeDecisionDialog* DecisionDialog() const { return decisionDialog_; }
    int CardCount() const { return static_cast<int>(cells_.size()); }

    std::vector<QPointer<QQuickItem>> ListSelectionMinLevelButtons;
    QPointer<QQuickItem> MaxLevelLock;
    QPointer<QQuickItem> ListScoutingCells;
    int MinLevelToScoutAllStars = 3;
    std::vector<std::shared_ptr<Scout>> listScouts;

private:
    void BuildCards();
    void SaveScoutsThenRedraw();

    std::vector<ScoutingCell*> cells_;
    ScoutingTakeDecisionDialog* decisionDialog_ = nullptr;
};

} // namespace xb
