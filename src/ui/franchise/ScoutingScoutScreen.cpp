/*
 * Shows one scout picked by index and lets the user train or rename him. OnNavigateTo resolves the
 * scout and his continent, and UpdateUi reads both without checking them, so it runs only once
 * they are set. Training and editing each open a sheet, change the shared Scout object when
 * confirmed, save the scout list and then redraw through UpdateUi. The scout is the engine's own
 * shared object, so a change made here needs no copying back.
 */
#include "ui/franchise/ScoutingScoutScreen.h"

#include "franchise/ScoutStaffRules.h"
#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/ScoutSheets.h"
#include "ui/player/PlayerTrainingDialog.h"

#include <QQuickItem>

namespace xb {
namespace {

// Passed to UnlockAchievement by UpdateUi once the scout's progress reports the top level.
constexpr int MAX_LEVEL_ACHIEVEMENT = 46;

} // namespace

// Looks up the widgets by name and wires the buttons. A sheet missing from the tree leaves its
// dialog pointer null, which is why the handlers test EditDialog and TrainingDialog before using
// them.
ScoutingScoutScreen::ScoutingScoutScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(HeaderImage, "HeaderImage", WidgetKind::Image);
    BindWidget(ScoutName, "ScoutName", WidgetKind::Text);
    BindWidget(ScoutSubtitle, "ScoutSubtitle", WidgetKind::Text);
    BindWidget(ScoutBio, "ScoutBio", WidgetKind::Text);
    BindWidget(StatsScoutedProspects, "StatsScoutedProspects", WidgetKind::Text);
    BindWidget(StatsPickedProspects, "StatsPickedProspects", WidgetKind::Text);
    BindWidget(ProgressBar, "ProgressBar");
    BindWidget(NextLevelProgressBar, "NextLevelProgressBar");
    BindWidget(NextLevelLabel, "NextLevelLabel", WidgetKind::Text);
    BindWidget(LevelUpAvailable, "LevelUpAvailable");
    ListStars = ScoutSheets::BindStars(root);
    BindWidget(EditDialogTitle, "EditDialogTitle", WidgetKind::Text);
    BindWidget(NameField, "NameField");
    BindWidget(NicknameField, "NicknameField");
    BindWidget(BioField, "BioField");
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("EditDialog"))) EditDialog = new GameBottomSheet(sheet, this);
    BindWidget(TrainingButton, "TrainingButton");
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("TrainingDialog"))) {
        // The sheet is passed as both the root and the parent of the dialog, while the edit sheet
        // above gets this screen as its parent.
        TrainingDialog = new PlayerTrainingDialog(sheet, sheet);
        ClickRelay::Connect(TrainingDialog->TrainButton, [this] { OnTrainingValidateClick(); }, this);
    }
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("ValidateEditButton", [this] { OnValidateEditClick(); });
}

// A fresh visit reads the scout's index from ScoutArgs and checks it against the current list. A
// wrong argument type, a negative index or one past the end selects no scout.
void ScoutingScoutScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        // On the way back the arguments are not read again: the scout chosen on the first visit is
        // kept and only the widgets are refreshed.
        if (scout) UpdateUi();
        return;
    }
    const auto record = std::dynamic_pointer_cast<ScoutArgs>(args);
    auto& scouting = ScoutingEngine::GetInstance();
    const auto scouts = scouting.GetListScouts();
    if (record && record->ScoutIndex >= 0 && record->ScoutIndex < static_cast<int>(scouts.size()))
        scout = scouts[static_cast<std::size_t>(record->ScoutIndex)];
    const auto& continents = scouting.Metadata().ListContinents;
    // The continent id doubles as an index into the metadata list, so id 2 means the third entry.
    // An id out of range, such as -1, selects no continent. The result points into the engine's
    // list and is valid only while that list stays in place.
    if (scout && scout->CurrentContinentId >= 0 && scout->CurrentContinentId < static_cast<int>(continents.size()))
        continent = &continents[static_cast<std::size_t>(scout->CurrentContinentId)];
    if (!scout || !continent) {
        Logger::Log("No scout to show");
        // The close is delayed so that this navigation call returns before the screen finishes.
        // The return below keeps UpdateUi from reading a scout or continent that was not found.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

// Redraws everything from the scout's present state, so each handler that changes him can simply
// call it afterwards.
void ScoutingScoutScreen::UpdateUi() {
    // The nickname goes in quotes after the name: Joe with nickname Ace reads Joe "Ace".
    SetText(ScoutName, scout->Name + " \"" + scout->Nickname + "\"");
    SetText(ScoutSubtitle, continent->Name);
    if (HeaderImage)
        HeaderImage->setProperty("source", QStringLiteral("image://xb/gfx/continents/") +
                                               QString::fromStdString(continent->Image));
    SetText(ScoutBio, scout->Bio);
    SetText(StatsScoutedProspects, GetString("international_scout_stats_scouted", {scout->ScoutedPlayers}));
    SetText(StatsPickedProspects, GetString("international_scout_stats_picked", {scout->DraftedPlayers}));
    const auto progress = ScoutStaffRules::InternationalProgress(*scout, ScoutingEngine::GetInstance().Metadata());
    ScoutSheets::ShowProgress(this, progress, ProgressBar, NextLevelProgressBar, LevelUpAvailable);
    // This runs on every redraw at the top level, not just on the step up to it, so a scout who
    // was already there also triggers the call.
    if (progress.IsAtMaxLevel) UnlockAchievement(MAX_LEVEL_ACHIEVEMENT, true);
    // The text names what is still missing, so it is written only when a next level exists and its
    // conditions are not yet met. Otherwise the label is left as it was.
    if (!progress.CanLevelUp && !progress.IsAtMaxLevel)
        SetText(NextLevelLabel, GetString("international_scout_next_level_needed",
                                          {progress.ProspectsNeeded, progress.PicksNeeded, scout->Name}));
    ScoutSheets::ShowStars(ListStars, scout->Level);
    // The price table ends at the top level.
    SetVisible(TrainingButton, !scout->HasReachedMaxLevel());
}

// Does nothing without a dialog or a team to pay, or at the top level. The dialog is filled again
// on each opening, so it reflects the scout's current level.
void ScoutingScoutScreen::OnTrainingClick() {
    if (!TrainingDialog || !coachTeam || scout->HasReachedMaxLevel()) return;
    TrainingDialog->SetScout(*scout, *coachTeam, ScoutingEngine::GetInstance().Metadata());
    TrainingDialog->Show();
}

void ScoutingScoutScreen::OnTrainingValidateClick() {
    if (!coachTeam) return;
    auto& scouting = ScoutingEngine::GetInstance();
    // When the payment is refused, nothing is saved and the sheet stays open.
    if (!ScoutSheets::PayForLevelUp(*scout, *coachTeam, scouting.Metadata(), "scouting")) return;
    // The level-up involves both the team and the scout, so the scout list is saved along with the
    // season. The sound, the closing of the sheet and the redraw wait in the second callback.
    SaveSeasonWithThen([] { ScoutingEngine::GetInstance().SaveListScouts(); }, [this] {
        FxManager::Play(FxManager::SUCCESS);
        if (TrainingDialog) TrainingDialog->Hide(true);
        UpdateUi();
        SendEvent("EVENT_SCOUTING_LEVEL_UP");
    });
}

// Fills the fields from the scout at each opening, so text left over from an abandoned edit does
// not come back.
void ScoutingScoutScreen::OnEditClick() {
    SetText(EditDialogTitle, scout->Name);
    SetText(NameField, scout->Name);
    SetText(NicknameField, scout->Nickname);
    SetText(BioField, scout->Bio);
    if (EditDialog) EditDialog->Show();
}

void ScoutingScoutScreen::OnValidateEditClick() {
    // The name is checked before anything is assigned, so a refused name leaves all three of the
    // scout's texts untouched and the sheet open.
    const auto name = ScoutSheets::ValidName(NameField);
    if (!name) {
        ToastWithTranslation("international_scout_rename_error");
        return;
    }
    scout->Name = *name;
    scout->Nickname = ScoutSheets::TrimmedField(NicknameField);
    scout->Bio = ScoutSheets::TrimmedField(BioField);
    // The scout is already changed in memory at this point. A failed save is only logged, and the
    // sheet still closes and shows the new texts.
    UiTasks::WhenReady<void>(this, ScoutingEngine::GetInstance().SaveListScouts(),
                             [this](const std::shared_future<void>& done) {
                                 try {
                                     // Calling get() is what rethrows an exception stored by the
                                     // save; without it the failure would go unnoticed.
                                     done.get();
                                 } catch (const std::exception& e) {
                                     Logger::LogException(e);
                                 }
                                 if (EditDialog) EditDialog->Hide(true);
                                 UpdateUi();
                             });
}

} // namespace xb
