#pragma once
// The first-steps tutorial as an overlay of the screens that take part. Its
// progress is the device's, so it runs once per device: the overlay shows
// the current step when this screen may show it, completes a step whose
// screen has been reached or whose action the screen reports, and lights
// the cursor the step points at. The overlay never takes a tap: the user
// does what it says on the screen below.
//
// A layout holds it as   TutorialView { objectName: "TutorialView"; stepIds: [1, 3] }
// and marks its cursors as   TutorialCursor { objectName: "LineupCursor" }.

#include "ui/framework/GamePopup.h"
#include "ui/shell/TutorialSteps.h"

#include <memory>
#include <vector>

namespace xb {

class AbstractPlayerScreen;
class SportsPlayer;
class SportsTeam;

class TutorialView : public GamePopup {
    Q_OBJECT

public:
    // The overlay's controller, made on first use and living with it.
    static TutorialView* For(QQuickItem* overlay);
    // The screen object's name that steps are matched against ("LineupScreen").
    static std::string ScreenName(const QObject& screen);

    TutorialView(QQuickItem* root, QObject* parent);

    void InitIfNeeded(const SportsTeam& team, const std::string& screenName);
    void OnTutorialConditionComplete(const SportsTeam& team, const std::string& screenName,
                                     TutorialStep::ConditionType conditionType);
    void SetContextPlayer(std::shared_ptr<SportsPlayer> player) { contextPlayer = std::move(player); }

    const TutorialStep* CheckIfStepIsOver(GlobalPlayerProfile& profile, const TutorialStep* step,
                                          const std::string& screenName);
    void ShowTutorialStep(const TutorialStep& step, const SportsTeam& team);
    static void FinishTutorial(GlobalPlayerProfile& profile);
    void DisableHelpingObject();
    void HideIfNeeded();
    void Hide() override;
    bool IsShowing() const;

    QPointer<QQuickItem> TutorialIcon;
    QPointer<QQuickItem> TutorialText;
    std::shared_ptr<const TutorialSteps> Tutorial;
    std::vector<int> ListStepsThatCanBeDisplayed;
    bool CanAutoInit = true;

private:
    AbstractPlayerScreen* HostingScreen() const;
    QQuickItem* FindCursor(const std::string& name) const;

    std::shared_ptr<SportsPlayer> contextPlayer;
    QPointer<QQuickItem> objectToDisable;
};

} // namespace xb
