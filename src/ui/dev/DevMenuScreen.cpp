/*
 * Runs the developer shortcuts on the loaded baseball season and shows its phase, day and team.
 * The day jumps and the playoff skip share one path: a handler checks the season, sets the busy
 * flag, and PlayDays plays a day, waits for its future and calls itself for the next, ending in
 * Save. The busy flag keeps a second action from starting and the screen from closing until the
 * callback clears it. A successful jump closes the screen, while a failed one leaves it open.
 */
#include "ui/dev/DevMenuScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/AnalyticsSender.h"
#include "state/DataContainer.h"
#include "state/DevMenuRules.h"
#include "state/VornEngine.h"
#include "ui/framework/UiTasks.h"

#include <algorithm>
#include <limits>

namespace xb {

DevMenuScreen::DevMenuScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(StatusLabel, "StatusLabel", WidgetKind::Text);
    BindWidget(TeamLabel, "TeamLabel", WidgetKind::Text);
    ConnectClick("AdvanceTenDaysButton", [this] { OnAdvanceTenDaysClick(); });
    ConnectClick("AdvanceToPlayoffsButton", [this] { OnAdvanceToPlayoffsClick(); });
    ConnectClick("AdvanceToDraftButton", [this] { OnAdvanceToDraftClick(); });
    ConnectClick("SkipPlayoffsButton", [this] { OnSkipPlayoffsClick(); });
    ConnectClick("AddTrainingPointsButton", [this] { OnAddTrainingPoints(); });
    ConnectClick("TakeBestTeamButton", [this] { TakeOwnershipOfBestTeam(); });
    ConnectClick("ResetChallengesButton", [this] { ResetChallenges(); });
    ConnectClick("CloseButton", [this] { OnCloseClick(); });
}

// Gives null when no season is loaded or when it is not a baseball one, so the handlers test the
// result before they start anything.
std::shared_ptr<BaseballSeason> DevMenuScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void DevMenuScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void DevMenuScreen::UpdateUi() {
    const auto current = Season();
    if (StatusLabel && current) {
        // The flags are tested in this order and the first match wins, so a season marked as both
        // offseason and preseason reads as offseason. A regular day is what remains when none of
        // them holds.
        const std::string phase = current->IsOffseason      ? GetString("dev_menu_phase_offseason")
                                  : current->IsInPlayoffs() ? GetString("dev_menu_phase_playoffs")
                                  : current->IsPreseason    ? GetString("dev_menu_phase_preseason")
                                                            : GetString("dev_menu_phase_regular");
        // CurrentDay counts from zero and the label from one: CurrentDay 0 is shown as day 1.
        StatusLabel->setProperty(
            "text", QString::fromStdString(GetString(
                        "dev_menu_status", {phase, current->CurrentDay + 1, current->DaysInSeason()})));
    }
    if (TeamLabel && coachTeam)
        TeamLabel->setProperty(
            "text", QString::fromStdString(GetString(
                        "dev_menu_team", {coachTeam->City, coachTeam->Name, coachTeam->TrainingPoints()})));
}

void DevMenuScreen::SetBusy(bool busy) {
    isBusy_ = busy;
    if (Root()) Root()->setProperty("busy", busy);
    UpdateUi();
}

void DevMenuScreen::OnAdvanceTenDaysClick() {
    AdvanceXDaysInSeason(DevMenuRules::TEN_DAYS);
}

void DevMenuScreen::OnAdvanceToPlayoffsClick() {
    // Asks for the length of a whole season whatever the current day is; AdvanceXDaysInSeason
    // passes the request through DevMenuRules::DaysToPlay, which gives the number to play.
    if (const auto current = Season()) AdvanceXDaysInSeason(current->DaysInSeason());
}

void DevMenuScreen::OnAdvanceToDraftClick() {
    if (const auto current = Season()) AdvanceXDaysInSeason(DevMenuRules::DaysToDraft(*current));
}

void DevMenuScreen::AdvanceXDaysInSeason(int days) {
    const auto current = Season();
    // A tap during a running jump is dropped here, since two chains of days would otherwise
    // advance the same season at once.
    if (isBusy_ || !current) return;
    if (current->IsOffseason) {
        Logger::Log("You're in offseason");
        ToastWithTranslation("dev_menu_offseason");
        return;
    }
    // Nothing left to play still saves, as a jump always ends with the save.
    const int toPlay = std::max(DevMenuRules::DaysToPlay(*current, days), 0);
    SetBusy(true);
    // Reports of simulated days go nowhere: a sender that is never started drops them.
    silentSender_ = std::make_shared<AnalyticsSender>(std::filesystem::path());
    PlayDays(
        toPlay, [] { return false; },
        [this](bool ok) {
            // Busy has to be cleared before closing: OnCloseClick goes through OnBackPressed,
            // which does nothing while the flag is set.
            SetBusy(false);
            if (ok) OnCloseClick();
        });
}

void DevMenuScreen::OnSkipPlayoffsClick() {
    const auto current = Season();
    if (isBusy_ || !current) return;
    if (!current->IsInPlayoffs()) {
        Logger::Log("No playoffs to skip");
        ToastWithTranslation("dev_menu_no_playoffs");
        return;
    }
    SetBusy(true);
    silentSender_ = std::make_shared<AnalyticsSender>(std::filesystem::path());
    // The day limit is just a number too large to be reached, so IsSeasonComplete ends this run.
    // The lambda holds its own shared pointer to the season and reads its state afresh before each
    // day.
    PlayDays(
        std::numeric_limits<int>::max(), [current] { return current->IsSeasonComplete(); },
        [this](bool ok) {
            SetBusy(false);
            if (!ok) return;
            Logger::Log("Playoffs should be over now");
            OnCloseClick();
        });
}

// Works as a loop made of callbacks. With left at 2 it plays a day, calls itself with 1, plays
// another, calls itself with 0 and saves. The stop condition is asked before a day starts, so a
// season that is already complete goes straight to the save. Each path ends in one call of done,
// which the callers need to clear the busy flag.
void DevMenuScreen::PlayDays(int left, std::function<bool()> shouldStop, std::function<void(bool)> done) {
    if (left <= 0 || shouldStop()) {
        Save(std::move(done));
        return;
    }
    std::shared_future<void> day;
    // Starting the day can throw here, and the day itself can throw later through its future. Both
    // end the run with done(false) and without reaching Save.
    try {
        day = VornEngine::FinishGameDay(Season(), silentSender_, false);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ToastWithTranslation("dev_menu_failed");
        done(false);
        return;
    }
    UiTasks::WhenReady<void>(this, day,
                             [this, left, shouldStop, done](const std::shared_future<void>& finished) {
                                 try {
                                     finished.get();
                                 } catch (const std::exception&) {
                                     // The controller logged it; the panel stays for another try.
                                     ToastWithTranslation("dev_menu_failed");
                                     done(false);
                                     return;
                                 }
                                 UpdateUi();
                                 // The next day starts only after the previous future has finished
                                 // without an exception, so days never overlap and the label
                                 // already shows the day just played.
                                 PlayDays(left - 1, shouldStop, done);
                             });
}

void DevMenuScreen::Save(std::function<void(bool)> done) {
    const auto saved = VornEngine::SaveSeasonAndPlayerAsync(Season(), true);
    UiTasks::WhenReady<void>(this, saved, [this, done](const std::shared_future<void>& finished) {
        try {
            // The get() call returns no value; it is there to rethrow an exception from the save,
            // which would otherwise pass unnoticed and be reported as success.
            finished.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
            ToastWithTranslation("dev_menu_failed");
            done(false);
            return;
        }
        done(true);
    });
}

void DevMenuScreen::OnAddTrainingPoints() {
    const auto current = Season();
    if (isBusy_ || !current || !playerProfile) return;
    if (DevMenuRules::GrantTrainingPoints(*current, *playerProfile))
        Toast(GetString("dev_menu_points_added", {DevMenuRules::TRAINING_POINTS_GRANT}));
    UpdateUi();
}

void DevMenuScreen::TakeOwnershipOfBestTeam() {
    const auto current = Season();
    if (isBusy_ || !current || !playerProfile) return;
    const std::string best = DevMenuRules::BestTeamId(*current);
    if (best.empty()) return;
    // The profile's TeamId and coachTeam change together and before the save, so that the stored
    // career and the label refreshed by SetBusy both show the new team.
    playerProfile->TeamId = best;
    coachTeam = std::dynamic_pointer_cast<BaseballTeam>(current->GetTeamById(best));
    SetBusy(true);
    Save([this](bool ok) {
        SetBusy(false);
        if (ok && coachTeam) Toast(GetString("dev_menu_team_taken", {coachTeam->City, coachTeam->Name}));
    });
}

void DevMenuScreen::ResetChallenges() {
    if (isBusy_) return;
    ChallengesEngine::GetInstance().ResetChallenges();
    ToastWithTranslation("dev_menu_challenges_reset");
}

void DevMenuScreen::OnBackPressed() {
    if (!isBusy_) Finish(true);
}

void DevMenuScreen::OnCloseClick() {
    OnBackPressed();
}

} // namespace xb
