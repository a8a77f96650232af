/*
 * Shows a waiting scout's prospect and hands the user's choice back through a future. Each
 * ShowProspect creates one promise, and Answer completes it exactly once, whichever of a decision,
 * a dismissal, a new prospect or the destructor comes first. Later calls find no promise and do
 * nothing.
 */
#include "ui/franchise/ScoutingTakeDecisionDialog.h"

#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TranslationService.h"

#include <algorithm>

namespace xb {

ScoutingTakeDecisionDialog::ScoutingTakeDecisionDialog(QQuickItem* root, QObject* parent)
    : GameBottomSheet(root, parent) {
    BindWidget(ScoutName, "ScoutName", WidgetKind::Text);
    BindWidget(ProspectName, "ProspectName", WidgetKind::Text);
    BindWidget(ProspectRating, "ProspectRating", WidgetKind::Text);
    for (int i = 0; i < Scout::MAX_LEVEL; ++i)
        ListStars.emplace_back(qobject_cast<QQuickItem*>(FindObject(("Star" + std::to_string(i)).c_str())));
    for (int i = 0; i < 3; ++i)
        ConnectClick(("DecisionButton" + std::to_string(i)).c_str(), [this, i] { OnTakeDecisionClick(i); });
    ConnectClick("CloseButton", [this] { Hide(true); });
    if (ScrimGroup) connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(HideAnimated()));
}

// Completes a pending promise with -1, so that a caller's continuation still runs when the sheet
// is destroyed while open.
ScoutingTakeDecisionDialog::~ScoutingTakeDecisionDialog() {
    Answer(-1);
}

QFuture<int> ScoutingTakeDecisionDialog::ShowProspect(const Scout& scout, const BaseballPlayer* prospect) {
    // An earlier caller must get its -1 before its promise is replaced below.
    Answer(-1);
    selectionTask = std::make_unique<QPromise<int>>();
    selectionTask->start();
    SetText(ScoutName, GetString("international_prospect_details_scout_name", {scout.Name}));
    if (prospect) {
        const std::string position =
            PlayerUiHelper::GetPlayerPositionLabel(*TranslationService::Instance(), prospect);
        SetText(ProspectName,
                GetString("international_prospect_details_name", {prospect->Name, position, prospect->OriginCity}));
        SetText(ProspectRating,
                GetString("international_prospect_details_rating",
                          {std::min(scout.ScoutedPlayerBaseRating, ScoutingEngine::MAX_REPORT_RATING)}));
    }
    // Star i shows when i is below the level, so level 2 lights Star0 and Star1.
    for (std::size_t i = 0; i < ListStars.size(); ++i) SetVisible(ListStars[i], static_cast<int>(i) < scout.Level);
    GameBottomSheet::Show();
    return selectionTask->future();
}

void ScoutingTakeDecisionDialog::OnTakeDecisionClick(int index) {
    if (!selectionTask) return;
    // The base version is called on purpose: this class's own Hide would answer -1 first and the
    // choice would be lost.
    GameBottomSheet::Hide(true);
    Answer(index);
}

// Every dismissal through this override counts as no decision. With no promise pending it just
// hides the sheet.
void ScoutingTakeDecisionDialog::Hide(bool animate) {
    GameBottomSheet::Hide(animate);
    Answer(-1);
}

void ScoutingTakeDecisionDialog::Answer(int index) {
    if (!selectionTask) return;
    // Taken first: a continuation may show the sheet again.
    auto task = std::move(selectionTask);
    task->addResult(index);
    task->finish();
}

} // namespace xb
