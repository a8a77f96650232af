/*
 * Declares a screen that keeps its four jobs in one array, so that a redraw is a loop over slots
 * instead of four separate blocks. The public click handlers are thin: each one fixes a job and
 * passes it to LaunchCoachDetails or LaunchCoachPicker.
 */
#pragma once
// The front office's staff: one card per job with its coach or an empty
// chair, leading to a coach's page or to the hiring list for the job.

#include "sports/baseball/BaseballCoaches.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>

namespace xb {

class FrontOfficeCoachCell;
class TeamHeaderOrion;

class FrontOfficeCoachesScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit FrontOfficeCoachesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_COACHES"; }

    void UpdateUi();
    void OnSeeLeaderScoutDetailsClick() { LaunchCoachDetails(BaseballCoaches::CoachType::LEADER); }
    void OnSeeBattingScoutDetailsClick() { LaunchCoachDetails(BaseballCoaches::CoachType::BATTING); }
    void OnSeePitchingScoutDetailsClick() { LaunchCoachDetails(BaseballCoaches::CoachType::PITCHING); }
    void OnSeeDefenseScoutDetailsClick() { LaunchCoachDetails(BaseballCoaches::CoachType::DEFENSE); }
    void OnPickLeaderClick() { LaunchCoachPicker(BaseballCoaches::CoachType::LEADER); }
    void OnPickBattingClick() { LaunchCoachPicker(BaseballCoaches::CoachType::BATTING); }
    void OnPickPitchingClick() { LaunchCoachPicker(BaseballCoaches::CoachType::PITCHING); }
    void OnPickDefenseClick() { LaunchCoachPicker(BaseballCoaches::CoachType::DEFENSE); }
    void OnHelpClick();

    // Null until the first forward navigation; UpdateUi does nothing as long as it is.
    std::shared_ptr<BaseballCoaches> baseballCoaches;

private:
    // What the screen knows about one job: its key for the title, and the two items that take
    // turns on the page.
    struct JobSlot {
        BaseballCoaches::CoachType job;
        const char* titleKey;
        // Stays null when the layout has no such card; the job then shows only its empty chair.
        FrontOfficeCoachCell* card = nullptr;
        QPointer<QQuickItem> emptyCard;
    };

    void LaunchCoachDetails(BaseballCoaches::CoachType job);
    void LaunchCoachPicker(BaseballCoaches::CoachType job);
    void UpdateScoutCardUi(const JobSlot& slot);

    TeamHeaderOrion* teamHeader_ = nullptr;
    // Filled in the constructor in the order leader, pitching, batting, defense, which its table
    // of layout names follows.
    std::array<JobSlot, 4> jobs_;
};

} // namespace xb
