/*
 * Runs the scouting hub, where cards, scouts and continents are matched by position. OnNavigateTo
 * loads the scouts, builds the cards once per fresh visit and fills them through UpdateUi. A tap
 * on a card opens the scout's own screen or, if he waits for a decision, the decision sheet, whose
 * answer goes to the engine before the scouts are saved and the cards redrawn. The buttons for the
 * minimum level follow a separate path that refreshes only themselves and the lock.
 */
#include "ui/franchise/ScoutingScreen.h"

#include "franchise/ScoutStaffRules.h"
#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballScouting.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/ScoutingCell.h"
#include "ui/franchise/ScoutingTakeDecisionDialog.h"

#include <QQuickItem>
#include <algorithm>

namespace xb {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

} // namespace

// The three level buttons are found by numbered names, MinLevelButton0 to MinLevelButton2. A
// missing one is stored as null to keep the others at their own index.
ScoutingScreen::ScoutingScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = "MinLevelButton" + std::to_string(i);
        ListSelectionMinLevelButtons.emplace_back(qobject_cast<QQuickItem*>(FindObject(name.c_str())));
        ConnectClick(name.c_str(), [this, i] { OnSelectMinSkillLevel(i); });
    }
    BindWidget(MaxLevelLock, "MaxLevelLock");
    BindWidget(ListScoutingCells, "ListScoutingCells");
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("ScoutingTakeDecisionDialog")))
        decisionDialog_ = new ScoutingTakeDecisionDialog(sheet, this);
}

// Coming back skips the loading and card building and only redraws, which picks up changes made to
// the same shared scouts on another screen.
void ScoutingScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        auto& scouting = ScoutingEngine::GetInstance();
        try {
            // Scouts are generated only when the engine has none, so existing ones are not
            // replaced. The list is copied before the prospects load, so a failure in
            // LoadProspects still leaves scouts to show.
            if (scouting.GetListScouts().empty()) scouting.GenerateListScouts();
            listScouts = scouting.GetListScouts();
            scouting.LoadProspects();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        BuildCards();
    }
    UpdateUi();
}

void ScoutingScreen::BuildCards() {
    const auto& continents = ScoutingEngine::GetInstance().Metadata().ListContinents;
    // As many cards as there are continents and scouts, whichever is fewer.
    const int count = static_cast<int>(std::min(continents.size(), listScouts.size()));
    // Emptied before the early return, so without a container UpdateUi has no cells to fill.
    cells_.clear();
    if (!ListScoutingCells) return;
    // The cards are looked up by name right after the model is set, so the model has to come
    // first.
    ListScoutingCells->setProperty("model", count);
    for (int i = 0; i < count; ++i) {
        auto* card = qobject_cast<QQuickItem*>(FindObject(("ScoutingCell_" + std::to_string(i)).c_str()));
        // Stopping at the first missing card keeps cell i paired with scout i and continent i.
        // Skipping it instead would shift every later cell to the wrong scout.
        if (!card) break;
        auto* cell = new ScoutingCell(card, this);
        cells_.push_back(cell);
        ClickRelay::Connect(cell->CardButton, [this, i] { OnScoutCardClick(i); }, cell);
    }
}

// Indexing both lists by cell is within range because BuildCards makes no more cells than the
// shorter list has entries: 6 continents and 5 scouts give at most 5 cells.
void ScoutingScreen::UpdateUi() {
    const auto& metadata = ScoutingEngine::GetInstance().Metadata();
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->SetContinentAndScout(metadata.ListContinents[i], *listScouts[i], metadata);
    UpdateMinSkillLevelUi();
}

// The setting is read from the first scout and stands for the whole staff. The button whose index
// equals it fades to full opacity and the others to half.
void ScoutingScreen::UpdateMinSkillLevelUi() {
    if (listScouts.empty()) return;
    const int level = static_cast<int>(listScouts.front()->MinPlayerSkillLevel);
    for (std::size_t i = 0; i < ListSelectionMinLevelButtons.size(); ++i)
        if (ListSelectionMinLevelButtons[i])
            AnimationUtils::Tween(ListSelectionMinLevelButtons[i], "opacity",
                                  static_cast<int>(i) == level ? 1.0 : 0.5,
                                  AnimationUtils::MEDIUM_ANIMATION_TIME_MS, AnimationUtils::GetShowEase());
    // One scout at the required level is enough to lift the lock. With the default of 3, a best
    // level of 2 shows it and a best level of 3 hides it.
    SetVisible(MaxLevelLock, ScoutStaffRules::HighestLevel(listScouts) < MinLevelToScoutAllStars);
}

// The button's index is cast straight to the enum, so the order of the buttons must match the
// order of its values. A level the staff may not choose yet gives a toast and changes nothing.
void ScoutingScreen::OnSelectMinSkillLevel(int level) {
    const auto chosen = static_cast<Scout::MinPlayerLevel>(level);
    if (!ScoutStaffRules::IsMinLevelAllowed(chosen, listScouts, MinLevelToScoutAllStars)) {
        ToastWithTranslation("international_hint_selection_level_level_needed");
        return;
    }
    // Two failures are caught separately: the outer block handles an exception thrown while
    // starting the change, the inner one an exception carried by the future. After the inner one
    // the buttons are still redrawn from the scout's actual setting.
    try {
        const auto saved = ScoutingEngine::GetInstance().SetMinSkillLevel(chosen, *VornEngine::TaskPool());
        UiTasks::WhenReady<void>(this, saved, [this](const std::shared_future<void>& done) {
            try {
                done.get();
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
            UpdateMinSkillLevelUi();
        });
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void ScoutingScreen::OnScoutCardClick(int index) {
    if (index < 0 || index >= static_cast<int>(listScouts.size())) return;
    const auto scout = listScouts[static_cast<std::size_t>(index)];
    // A scout with no pending decision opens his own screen, which receives the same index into
    // the scout list.
    if (!scout->IsWaitingADecision) {
        NavigateToScreen("Scouting/ScoutingScout", std::make_shared<ScoutArgs>(index));
        return;
    }
    auto& scouting = ScoutingEngine::GetInstance();
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    const auto prospect = BaseballScouting::GetScoutProspect(scouting, *scout);
    if (!prospect) {
        // The prospect is gone: the scout closes his file without a report.
        scouting.SetScoutingDecision(GameType::Baseball, *coachTeam, *scout, Accuracy::LOW, postman.get());
        SaveScoutsThenRedraw();
        return;
    }
    if (!decisionDialog_) return;
    // Bound to no context: the sheet may answer from its destructor, after this screen.
    QPointer<ScoutingScreen> self(this);
    decisionDialog_->ShowProspect(*scout, prospect.get()).then([self, scout](int decision) {
        // A negative answer means no choice was made, so the scout goes on waiting and nothing is
        // saved. The screen and the team are checked here because the answer comes long after the
        // tap.
        if (!self || decision < 0 || !self->coachTeam) return;
        // The answer is used directly as the accuracy, so 2 becomes HIGH. The captured shared
        // pointer keeps the scout alive while the sheet is open.
        ScoutingEngine::GetInstance().SetScoutingDecision(GameType::Baseball, *self->coachTeam, *scout,
                                                          static_cast<Accuracy>(decision),
                                                          DataContainer::Instance().GetPostmanEngine().get());
        self->SaveScoutsThenRedraw();
    });
}

// Redraws only after the save has ended, whether it worked or not, because the decision has
// already changed the scout in memory.
void ScoutingScreen::SaveScoutsThenRedraw() {
    UiTasks::WhenReady<void>(this, ScoutingEngine::GetInstance().SaveListScouts(),
                             [this](const std::shared_future<void>& done) {
                                 try {
                                     done.get();
                                 } catch (const std::exception& e) {
                                     Logger::LogException(e);
                                 }
                                 UpdateUi();
                             });
}

} // namespace xb
