/*
 * Drives the tutorial overlay from the step number saved in the device's profile. A screen calls
 * InitIfNeeded, which may complete the current step because that screen was the goal, then shows
 * the resulting step if the layout lists its Id, or else hides the overlay.
 * OnTutorialConditionComplete handles steps finished by an action and then runs InitIfNeeded again
 * for what follows. Progress is saved after each change, and objectToDisable remembers the one lit
 * cursor so that it can be put out later.
 */
#include "ui/shell/TutorialView.h"

#include "model/Logger.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/TeamVisuals.h"

#include <QQmlProperty>
#include <algorithm>

namespace xb {
namespace {

void ReportStepFinished(int stepId) {
    if (const auto analytics = DataContainer::Instance().AnalyticsSender) analytics->OnTutorialStepFinished(stepId);
}

// Searches depth first through childItems(), the visual tree, and not through QObject children.
// The name alone is not enough: the item must also carry isTutorialCursor, so an ordinary item of
// the same name is passed over. The starting item itself is not tested.
QQuickItem* FindCursorBelow(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name && child->property("isTutorialCursor").toBool()) return child;
        if (QQuickItem* found = FindCursorBelow(child, name)) return found;
    }
    return nullptr;
}

} // namespace

TutorialView* TutorialView::For(QQuickItem* overlay) {
    if (!overlay) return nullptr;
    // Looking at direct children only keeps a controller that belongs to a nested item from being
    // taken for this overlay's own.
    if (auto* existing = overlay->findChild<TutorialView*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    return new TutorialView(overlay, overlay);
}

// Qt's class name includes the namespace: in "xb::LineupScreen" the last "::" is at 2, so four
// characters are erased and "LineupScreen" remains.
std::string TutorialView::ScreenName(const QObject& screen) {
    std::string name = screen.metaObject()->className();
    if (const auto at = name.rfind("::"); at != std::string::npos) name.erase(0, at + 2);
    return name;
}

TutorialView::TutorialView(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(TutorialIcon, "TutorialIcon", WidgetKind::Image);
    BindWidget(TutorialText, "TutorialText", WidgetKind::Text);
    if (!root) return;
    for (const QVariant& id : root->property("stepIds").toList()) ListStepsThatCanBeDisplayed.push_back(id.toInt());
    const QVariant autoInit = root->property("canAutoInit");
    // A layout that does not declare canAutoInit gives an invalid QVariant, which counts as true.
    CanAutoInit = !autoInit.isValid() || autoInit.toBool();
    try {
        Tutorial = TutorialSteps::Packaged();
    } catch (const std::exception& e) {
        // Tutorial stays null after a failed load, and the methods that need the steps test for
        // that.
        Logger::LogException(e);
    }
}

void TutorialView::InitIfNeeded(const SportsTeam& team, const std::string& screenName) {
    // Puts out the cursor of the previous call first, since the step or the screen may have
    // changed since.
    DisableHelpingObject();
    auto& hub = DataContainer::Instance();
    const auto profile = hub.GetGlobalPlayerProfile();
    if (profile && Tutorial && profile->IsTutorialInProgress()) {
        const TutorialStep* step = Tutorial->GetCurrentStep(*profile);
        if (!step) {
            Logger::Log("Conclusion");
            return;
        }
        Logger::Log("Current step is " + std::to_string(step->Id));
        // May complete the step and return its successor, or null when there is none, so the step
        // is tested again below.
        step = CheckIfStepIsOver(*profile, step, screenName);
        const auto& allowed = ListStepsThatCanBeDisplayed;
        if (step && std::find(allowed.begin(), allowed.end(), step->Id) != allowed.end()) {
            ShowTutorialStep(*step, team);
            // The last step asks for nothing more, so showing it is enough to finish the tutorial.
            if (step->IsEndOfTutorial) {
                FinishTutorial(*profile);
                hub.SaveGlobalPlayerProfile();
            }
            if (!step->ObjectToEnable.empty()) {
                if (QQuickItem* cursor = FindCursor(step->ObjectToEnable)) {
                    objectToDisable = cursor;
                    cursor->setVisible(true);
                }
            }
            return;
        }
    }
    // Reached when no tutorial is running or when this layout does not list the current step.
    HideIfNeeded();
}

void TutorialView::OnTutorialConditionComplete(const SportsTeam& team, const std::string& screenName,
                                               TutorialStep::ConditionType conditionType) {
    auto& hub = DataContainer::Instance();
    const auto profile = hub.GetGlobalPlayerProfile();
    if (!profile || !Tutorial || !profile->IsTutorialInProgress()) return;
    const TutorialStep* step = Tutorial->GetCurrentStep(*profile);
    // A report that does not match the current step's condition is ignored, so screens can report
    // an action whenever it happens.
    if (!step || step->Condition != conditionType) return;
    ReportStepFinished(step->Id);
    profile->CompleteTutorialStep();
    hub.SaveGlobalPlayerProfile();
    // Runs after the save, on the updated profile. If the new step waits for this very screen, it
    // is completed in the same call.
    InitIfNeeded(team, screenName);
}

const TutorialStep* TutorialView::CheckIfStepIsOver(GlobalPlayerProfile& profile, const TutorialStep* step,
                                                    const std::string& screenName) {
    // The match is by substring: "Lineup" fits "LineupScreen". A screen step with an empty name
    // therefore matches any screen.
    if (!step || step->Condition != TutorialStep::ConditionType::Screen ||
        screenName.find(step->ConditionScreenName) == std::string::npos)
        return step;
    DisableHelpingObject();
    ReportStepFinished(step->Id);
    profile.CompleteTutorialStep();
    if (step->IsEndOfTutorial) FinishTutorial(profile);
    DataContainer::Instance().SaveGlobalPlayerProfile();
    // Read again from the profile, which has just moved on. The new step is not checked in turn,
    // so one call completes at most one step.
    return Tutorial->GetCurrentStep(profile);
}

void TutorialView::ShowTutorialStep(const TutorialStep& step, const SportsTeam& team) {
    std::string text = step.Text;
    // The engine runs before the names go in, so a coach's or player's name is never treated as a
    // token by it.
    if (const auto engine = DataContainer::Instance().ProceduralTextEngine)
        text = engine->ReplaceAllProceduralText(text);
    text = StringExtensions::ReplaceEvery(std::move(text), "COACH", team.CoachName);
    // Without a context player the word PLAYER stays in the text, so a screen has to call
    // SetContextPlayer before such a step is shown.
    if (contextPlayer) text = StringExtensions::ReplaceEvery(std::move(text), "PLAYER", contextPlayer->Name);
    if (TutorialText) TutorialText->setProperty("text", QString::fromStdString(text));
    if (TutorialIcon) {
        const bool hasIcon = !step.Icon.empty();
        const std::string icon = hasIcon ? step.Icon : (Tutorial ? Tutorial->DefaultIcon : std::string());
        // A step's colour applies only to its own icon; the default icon is always white.
        const QColor color = hasIcon ? ColorUtils::ParseColor(step.IconColor) : QColor(Qt::white);
        TutorialIcon->setProperty("source", TeamVisuals::iconSource(QString::fromStdString(icon), color));
    }
    Show();
}

void TutorialView::FinishTutorial(GlobalPlayerProfile& profile) {
    // Both the showing and the completing of the last step lead here; the flag keeps a finished
    // tutorial from being reported again.
    if (profile.HasFinishedTutorial) return;
    Logger::Log("Tutorial completed");
    profile.FinishTutorial();
    if (const auto analytics = DataContainer::Instance().AnalyticsSender) analytics->OnTutorialCompleted();
}

void TutorialView::DisableHelpingObject() {
    // A QPointer, so it is also null when the cursor was destroyed along with its screen.
    if (!objectToDisable) return;
    objectToDisable->setVisible(false);
    objectToDisable = nullptr;
}

void TutorialView::HideIfNeeded() {
    if (IsShowing()) Hide();
}

// Puts out the cursor as well, so none stays lit without the message that explains it.
void TutorialView::Hide() {
    HideBase();
    DisableHelpingObject();
}

bool TutorialView::IsShowing() const {
    return FadeGroup && FadeGroup->isVisible() && Root() && Root()->isVisible();
}

// Climbs from the overlay through its parent items and takes the first one with a screen
// controller as a direct child, which is the nearest enclosing screen.
AbstractPlayerScreen* TutorialView::HostingScreen() const {
    for (QQuickItem* item = Root(); item; item = item->parentItem()) {
        if (auto* screen = item->findChild<AbstractPlayerScreen*>(QString(), Qt::FindDirectChildrenOnly))
            return screen;
    }
    return nullptr;
}

// Starts at the screen's root, not at the overlay, because the cursors sit among the screen's own
// items. The result is null outside a screen.
QQuickItem* TutorialView::FindCursor(const std::string& name) const {
    AbstractPlayerScreen* screen = HostingScreen();
    return screen ? FindCursorBelow(screen->Root(), QString::fromStdString(name)) : nullptr;
}

} // namespace xb
