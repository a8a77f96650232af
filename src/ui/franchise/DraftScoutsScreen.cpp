/*
 * Shows the draft scouts by job and edits the accuracy level of each. Entering the screen forward
 * fetches one DraftScouts object, which UpdateUi draws and the instructions sheet reads and
 * changes. The constructor ties each job to its card, its empty card and its buttons, so drawing
 * and clicks both go by job. UpdateUi has to fill the spinners before the sheet opens, since
 * opening it only selects an index in them.
 */
#include "ui/franchise/DraftScoutsScreen.h"

#include "franchise/ScoutStaffRules.h"
#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/franchise/DraftScoutCell.h"

#include <QQuickItem>
#include <QStringList>

namespace xb {
namespace {

using Job = DraftScouts::ScoutType;
using Accuracy = ScoutingReport::ScoutingReportAccuracy;

constexpr int HELP_VISIT_ID = 21;

void FillSpinner(QQuickItem* spinner, const std::vector<std::string>& options) {
    if (!spinner) return;
    QStringList texts;
    for (const auto& option : options) texts << QString::fromStdString(option);
    spinner->setProperty("options", texts);
}

// The enum value serves as the index, so the spinner's options must stand in the order of the
// enum, beginning with the value 0.
void SelectIn(QQuickItem* spinner, Accuracy accuracy) {
    if (spinner) spinner->setProperty("selectedIndex", static_cast<int>(accuracy));
}

// An index outside 0 to HIGH gives the fallback. A missing spinner counts as -1, so a scout whose
// spinner was not found keeps the level he had.
Accuracy SelectedIn(QQuickItem* spinner, Accuracy fallback) {
    const int index = spinner ? spinner->property("selectedIndex").toInt() : -1;
    return index >= 0 && index <= static_cast<int>(Accuracy::HIGH) ? static_cast<Accuracy>(index) : fallback;
}

} // namespace

DraftScoutsScreen::DraftScoutsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")))
        teamHeader_ = new TeamHeaderOrion(header, this);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("ScoutingInstructionsDialog")))
        instructionsDialog_ = new GameBottomSheet(sheet, this);
    BindWidget(InstructionsBattersSpinner, "InstructionsBattersSpinner");
    BindWidget(InstructionsPitchersSpinner, "InstructionsPitchersSpinner");
    BindWidget(InstructionsAutoScoutSpinner, "InstructionsAutoScoutSpinner");
    // The order must match the three name arrays below: index 1 joins PITCHING with
    // PitchingScoutCard, EmptyPitchingCard and PickPitchingButton.
    jobs_ = {{{Job::LEADER, nullptr, {}}, {Job::PITCHING, nullptr, {}}, {Job::BATTING, nullptr, {}}}};
    const char* cards[] = {"LeaderScoutCard", "PitchingScoutCard", "BattingScoutCard"};
    const char* empties[] = {"EmptyLeaderCard", "EmptyPitchingCard", "EmptyBattingCard"};
    const char* picks[] = {"PickLeaderButton", "PickPitchingButton", "PickBattingButton"};
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        if (auto* card = qobject_cast<QQuickItem*>(FindObject(cards[i]))) jobs_[i].card = new DraftScoutCell(card, this);
        BindWidget(jobs_[i].emptyCard, empties[i]);
        // Copied so that the lambdas can capture it by value; they run on clicks, long after the
        // loop has ended.
        const Job job = jobs_[i].job;
        if (jobs_[i].card)
            ClickRelay::Connect(jobs_[i].card->CardButton, [this, job] { OnSeeScoutDetailsClick(job); }, this);
        ConnectClick(picks[i], [this, job] { OnPickScoutClick(job); });
    }
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("InstructionsButton", [this] { OnDraftInstructionsClick(); });
    ConnectClick("ValidateInstructionsButton", [this] { OnDraftInstructionsValidatedClick(); });
}

void DraftScoutsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the DraftScouts object already held. UpdateUi still reads it again, so the
    // cards follow what changed in it meanwhile.
    if (!fromBack) {
        draftScouts = ScoutingEngine::GetInstance().GetDraftScouts();
        if (teamHeader_ && coachTeam) teamHeader_->SetTeam(*coachTeam, false);
    }
    UpdateUi();
}

void DraftScoutsScreen::UpdateUi() {
    if (!draftScouts) return;
    const auto& metadata = ScoutingEngine::GetInstance().Metadata();
    // A job shows either its card or its empty card: with no pitching scout, GetScoutAtJob gives
    // null, the card is hidden and EmptyPitchingCard appears.
    for (const JobSlot& slot : jobs_) {
        const auto scout = draftScouts->GetScoutAtJob(slot.job);
        if (slot.card) {
            SetVisible(slot.card->Root(), scout != nullptr);
            if (scout) {
                slot.card->SetScoutCompactInfo(scout, true, metadata);
                slot.card->SetJobTitle(GetString(ScoutStaffRules::JobTitleKey(slot.job)));
            }
        }
        SetVisible(slot.emptyCard, !scout);
    }
    FillSpinner(InstructionsBattersSpinner, GetStringArray("scouting_accuracy_levels_short"));
    FillSpinner(InstructionsPitchersSpinner, GetStringArray("scouting_accuracy_levels_short"));
    FillSpinner(InstructionsAutoScoutSpinner, GetStringArray("scouting_auto_scout_levels"));
}

void DraftScoutsScreen::OnSeeScoutDetailsClick(Job job) {
    NavigateToScreen("Scouting/DraftScoutDetails", std::make_shared<DraftAvailableScoutsArgs>(job));
}

void DraftScoutsScreen::OnPickScoutClick(Job job) {
    NavigateToScreen("Scouting/DraftAvailableScouts", std::make_shared<DraftAvailableScoutsArgs>(job));
}

void DraftScoutsScreen::OnHelpClick() {
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>(HELP_VISIT_ID));
}

void DraftScoutsScreen::OnDraftInstructionsClick() {
    // The three scouts are dereferenced below without further checks, so the sheet opens only when
    // no job is vacant.
    if (!draftScouts || draftScouts->HasMissingScout()) {
        ToastWithTranslation("draft_scout_instructions_missing");
        return;
    }
    // Selected again at each opening, so choices left unconfirmed last time give way to the levels
    // the scouts really have.
    SelectIn(InstructionsBattersSpinner, draftScouts->BattingScout->ScoutingAccuracy);
    SelectIn(InstructionsPitchersSpinner, draftScouts->PitchingScout->ScoutingAccuracy);
    SelectIn(InstructionsAutoScoutSpinner, draftScouts->LeaderScout->ScoutingAccuracy);
    if (instructionsDialog_) instructionsDialog_->Show();
}

void DraftScoutsScreen::OnDraftInstructionsValidatedClick() {
    if (!draftScouts || draftScouts->HasMissingScout()) return;
    auto& batting = *draftScouts->BattingScout;
    auto& pitching = *draftScouts->PitchingScout;
    auto& leader = *draftScouts->LeaderScout;
    batting.SetAccuracyLevel(SelectedIn(InstructionsBattersSpinner, batting.ScoutingAccuracy));
    pitching.SetAccuracyLevel(SelectedIn(InstructionsPitchersSpinner, pitching.ScoutingAccuracy));
    leader.SetAccuracyLevel(SelectedIn(InstructionsAutoScoutSpinner, leader.ScoutingAccuracy));
    // A failed save is logged and the sheet still closes; the new levels stay set on the scouts in
    // memory.
    try {
        ScoutingEngine::GetInstance().SaveDraftScouts();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    if (instructionsDialog_) instructionsDialog_->Hide(true);
}

} // namespace xb
