#pragma once
// The user's lineup on the field: one cell per spot with the batter who
// plays it, the team's defence, a replacement sheet per spot and an
// optimiser that hands spots to better defenders who prefer them. Every
// change is saved at once; the batting order is never touched.

#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class FieldPlayerCell;
class FieldReplaceDialog;

class FieldScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // Defence that unlocks each achievement, by position in the packaged list.
    static constexpr int DEFENSE_ACHIEVEMENT = 24;
    static constexpr int DEFENSE_ACHIEVEMENT_MIN = 80;
    static constexpr int PERFECT_DEFENSE_ACHIEVEMENT = 50;
    static constexpr int PERFECT_DEFENSE_ACHIEVEMENT_ABOVE = 99;

    explicit FieldScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_FIELD"; }

    void InitFielders();
    void UpdateUi();
    void OnFieldCellClick(FieldPlayerCell* cell);
    void SwapPlayersPosition(const std::shared_ptr<BaseballBatter>& selectedBatter,
                             const std::shared_ptr<BaseballBatter>& newBatter, bool shouldSaveAndUpdate);
    void OptimizeDefense(bool forceSave);

    const std::vector<FieldPlayerCell*>& ListFieldCells() const { return listFieldCells; }
    FieldReplaceDialog* ReplaceDialog() const { return fieldReplaceDialog; }

    QPointer<QQuickItem> Toolbar;
    QPointer<QQuickItem> DefensePercentage;

private:
    std::vector<FieldPlayerCell*> listFieldCells;
    FieldReplaceDialog* fieldReplaceDialog = nullptr;
};

} // namespace xb
