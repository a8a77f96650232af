/*
 * Declares a screen whose state is a shared scout and a borrowed continent, both set when the user
 * navigates to it and then read by the redraw and the click handlers. The public widget pointers
 * are bound by name in the constructor and may be null.
 */
#pragma once
// One international scout: his continent, record and progress toward the
// next level, and the sheet that renames him.

#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class GameBottomSheet;
class PlayerTrainingDialog;
class Scout;
struct Continent;

class ScoutingScoutScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit ScoutingScoutScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SCOUTING_SCOUT"; }

    void UpdateUi();
    void OnTrainingClick();
    void OnTrainingValidateClick();
    void OnEditClick();
    void OnValidateEditClick();

    const std::shared_ptr<Scout>& SelectedScout() const { return scout; }
    GameBottomSheet* EditSheet() const { return EditDialog; }

    QPointer<QQuickItem> HeaderImage;
    QPointer<QQuickItem> ScoutName;
    QPointer<QQuickItem> ScoutSubtitle;
    QPointer<QQuickItem> ScoutBio;
    QPointer<QQuickItem> StatsScoutedProspects;
    QPointer<QQuickItem> StatsPickedProspects;
    QPointer<QQuickItem> ProgressBar;
    QPointer<QQuickItem> NextLevelProgressBar;
    QPointer<QQuickItem> NextLevelLabel;
    QPointer<QQuickItem> LevelUpAvailable;
    std::vector<QPointer<QQuickItem>> ListStars;
    QPointer<QQuickItem> EditDialogTitle;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> NicknameField;
    QPointer<QQuickItem> BioField;
    QPointer<QQuickItem> TrainingButton;
    // Stays null when the screen's tree has no such sheet, as does TrainingDialog.
    GameBottomSheet* EditDialog = nullptr;
    PlayerTrainingDialog* TrainingDialog = nullptr;

private:
    static constexpr int CLOSE_DELAY_MS = 16;
    // Shared with the engine's list, so edits made through it are what SaveListScouts writes.
    std::shared_ptr<Scout> scout;
    // Not owned: it points into the engine's metadata.
    const Continent* continent = nullptr;
};

} // namespace xb
