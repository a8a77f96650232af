// Finishing game days from the hub: one day under the loading overlay, runs
// of automatic days, the rest of the playoffs once the user's team is out,
// and what follows each finished day.
#include "careers/MyPlayerEngine.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/RandomEvents.h"
#include "franchise/WillEngine.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "online/PellumService.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/SeasonHubRules.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"
#include "ui/hub/HubTexts.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/season/RandomEventPopup.h"

#include <QFuture>
#include <QPropertyAnimation>
#include <stdexcept>

namespace xb {
// A day's two conditions for ending its overlay: the shortest showing has
// passed and the work is done.
struct NextGameScreen::PendingDay {
    // Goes from false to true once and is never reset, so one object serves one day, or one whole
    // automatic run.
    bool minimumShown = false;
    // Filled only when the work ends before the shortest showing has passed; it holds a single
    // continuation, and a second one would replace it.
    std::function<void()> whenShown;

    void OnMinimumShown() {
        // The flag is set before the continuation runs, so a WhenMinimumShown called from inside
        // it would run at once instead of waiting for a timer that has already fired.
        minimumShown = true;
        if (whenShown) std::exchange(whenShown, nullptr)();
    }
    // Whichever condition comes second runs the continuation. If the work ends early it is stored
    // for the timer; if it ends late it runs right here, inside the caller's call.
    void WhenMinimumShown(std::function<void()> then) {
        if (minimumShown)
            then();
        else
            whenShown = std::move(then);
    }
};

// Plays one day in the order overlay, work, follow-ups, redraw. isBusy_ stays set through all
// four, so a second call during any of them returns at the first line.
void NextGameScreen::FinishCurrentGameDay(bool shouldSave) {
    if (IsBusy() || !Season()) return;
    isBusy_ = true;
    // Cleared here so that a day the user retries counts as new; while it is set, CanStartDay
    // keeps the hub from starting a day on its own.
    hasFailedDay_ = false;
    SetVisible(AutoDaysRow, false);
    StartLoading(false, "next_game_loading");
    auto pending = std::make_shared<PendingDay>();
    // Both delays count from this moment, so the shortest showing includes the start wait and the
    // work itself. A day that takes longer than the minimum adds no further wait.
    UiTasks::Delay(this, SeasonHubRules::MIN_LOADING_MS, [pending] { pending->OnMinimumShown(); });
    UiTasks::Delay(this, SeasonHubRules::DAY_START_WAIT_MS, [this, shouldSave, pending] {
        RunDay(shouldSave, [this, pending](bool finished) {
            if (!finished) {
                // A failure does not wait for the shortest showing; OnDayFailed ends the overlay
                // and the busy state at once.
                OnDayFailed();
                return;
            }
            pending->WhenMinimumShown([this] {
                // The overlay starts to go before the follow-ups, which may open an event or an
                // interview offer that it would otherwise cover.
                EndLoading();
                // The next day may start only after this one's follow-ups.
                RunFollowUps([this] {
                    // Must come before UpdateUi: on a day without a game for the user's team
                    // UpdateUi starts the next day itself, and CanStartDay refuses while the hub
                    // is busy.
                    isBusy_ = false;
                    UpdateUi();
                });
            });
        });
    });
}

// Starts the day's work and reports its outcome through done: true when it finished, false when
// starting it threw or its future holds an exception. It leaves isBusy_ and the overlay to the
// callers, which each end them in their own way.
void NextGameScreen::RunDay(bool shouldSave, std::function<void(bool)> done) {
    std::shared_future<void> work;
    try {
        work = VornEngine::FinishGameDay(Season(), DataContainer::Instance().AnalyticsSender, shouldSave);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // Here done is called before RunDay itself returns, so a caller must have its state set up
        // before calling.
        done(false);
        return;
    }
    UiTasks::WhenReady<void>(this, work, [this, shouldSave, done](const std::shared_future<void>& finished) {
        try {
            // The future carries no value; get is called because it rethrows whatever exception
            // ended the work.
            finished.get();
        } catch (const std::exception&) {
            // The controller logged it and put the day back as it was.
            ReloadCoachTeam();
            done(false);
            return;
        }
        // The backup is tied to saved days, so the unsaved days of PlayOutPlayoffs make none.
        // CurrentDay is read after the work, as the finished day left it.
        if (shouldSave && SeasonHubRules::ShouldBackUp(Season()->CurrentDay)) DoSpecialSaveBackup();
        done(true);
    });
}

// The common end for a failed single day, automatic run or playoff day.
void NextGameScreen::OnDayFailed() {
    isBusy_ = false;
    // Has to be set before the UpdateUi below. With no game today, UpdateUi would otherwise start
    // the same day again at once and could repeat the failure without end.
    hasFailedDay_ = true;
    autoRun_.reset();
    EndLoading();
    ToastWithTranslation("next_game_day_failed");
    UpdateUi();
}

// Plays days in a row until the planned stop. Nothing is changed until a plan exists, so the early
// returns leave the hub idle with its buttons as they were.
void NextGameScreen::StartAutoDays(AutoDayRun::Target target) {
    const auto current = Season();
    if (IsBusy() || IsDialogOpen() || !current || !coachTeam) return;
    const auto plan = AutoDayRun::PlanFor(*current, target, coachTeam->Id);
    if (!plan) {
        ToastWithTranslation("hub_auto_days_nothing");
        return;
    }
    // While autoRun_ holds a run, the follow-ups keep dialogs and achievement banners back for its
    // end, so it must be set before the first day starts.
    autoRun_ = AutoDayRun(*plan);
    isBusy_ = true;
    hasFailedDay_ = false;
    SetVisible(AutoDaysRow, false);
    StartLoading(true, "hub_auto_days_loading");
    // Comes after StartLoading, which hides this button for every overlay.
    SetVisible(StopAutoDaysButton, true);
    // One object covers the whole run, with the minimum counted from its start. Only a run shorter
    // than the minimum has to wait at its end.
    auto pending = std::make_shared<PendingDay>();
    UiTasks::Delay(this, SeasonHubRules::MIN_LOADING_MS, [pending] { pending->OnMinimumShown(); });
    autoRunShown_ = pending;
    RunNextAutoDay();
}

// Only asks for the stop. The day under way is not cut short: it finishes, is saved and has its
// follow-ups before the run is looked at again.
void NextGameScreen::StopAutoDays() {
    if (!autoRun_) return;
    autoRun_->RequestStop();
    SetVisible(StopAutoDaysButton, false);
    if (LoadingScreenText)
        LoadingScreenText->setProperty("text", QString::fromStdString(GetString("hub_auto_days_stopping")));
}

void NextGameScreen::ShowAutoDaysProgress() {
    const auto current = Season();
    if (!LoadingProgressText || !current || !autoRun_) return;
    // The playoffs show the number of days played in this run, the regular season its position in
    // the calendar. With CurrentDay 11 and 60 days in the season, the text gets 12 and 60.
    const HubText progress =
        current->IsInPlayoffs()
            ? HubText{"hub_auto_days_progress_playoffs", {autoRun_->DaysPlayed()}}
            : HubText{"hub_auto_days_progress", {current->CurrentDay + 1, current->DaysInSeason()}};
    LoadingProgressText->setProperty("text", HubString(*this, progress));
}

// Plays one saved day and then calls itself from that day's callback. The run is a chain of
// callbacks and not a loop, so the interface can take a tap on the stop button between them.
void NextGameScreen::RunNextAutoDay() {
    ShowAutoDaysProgress();
    RunDay(true, [this](bool finished) {
        if (!finished) {
            OnDayFailed();
            return;
        }
        // The day is counted before its follow-ups, so the decision on another day already
        // includes it.
        if (autoRun_) autoRun_->OnDayFinished();
        RunFollowUps([this] {
            // Asked after the follow-ups because they can request a stop themselves, for an event,
            // an interview or a new challenge.
            if (autoRun_ && autoRun_->ShouldPlayAnotherDay(*Season()))
                RunNextAutoDay();
            else
                EndAutoDays();
        });
    });
}

void NextGameScreen::EndAutoDays() {
    ShowAutoDaysProgress();
    SetVisible(StopAutoDaysButton, false);
    // The field is emptied for the next run. If the minimum has not passed, the ending is stored
    // in this object, which its timer's lambda keeps alive after the local pointer is gone.
    const auto shown = std::exchange(autoRunShown_, nullptr);
    const auto end = [this] {
        autoRun_.reset();
        EndLoading();
        isBusy_ = false;
        // The kept dialog opens before UpdateUi, because CanStartDay refuses while a dialog is
        // open; in the other order a new day could start underneath it. The slot is emptied before
        // the call, so the dialog is shown once.
        if (const auto dialog = std::exchange(dialogAfterRun_, nullptr)) dialog();
        UpdateUi();
        // Brings out the banners that RunFollowUps held back on each day of the run.
        DisplayUnlockedAchievement();
    };
    if (shown)
        shown->WhenMinimumShown(end);
    else
        end();
}

// Plays one day per call and calls itself after each, until the season is complete. These days
// skip RunFollowUps, so no event, interview or achievement comes between them.
void NextGameScreen::PlayOutPlayoffs() {
    const auto current = Season();
    if (!current) return;
    // Only the first call finds the hub idle; the later ones arrive with isBusy_ already set and
    // keep the same overlay.
    if (!IsBusy()) {
        isBusy_ = true;
        StartLoading(true, "next_game_loading");
    }
    if (!current->IsSeasonComplete()) {
        // One day at a time, saved once at the end.
        RunDay(false, [this](bool finished) {
            if (finished)
                PlayOutPlayoffs();
            else
                OnDayFailed();
        });
        return;
    }
    const auto saved = VornEngine::SaveSeasonAndPlayerAsync(current, true);
    UiTasks::WhenReady<void>(this, saved, [this](const std::shared_future<void>& done) {
        try {
            done.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
            // A failed save is reported but does not hold the hub back: the steps below still end
            // the overlay and let UpdateUi move on from the completed season.
            ToastWithTranslation("next_game_save_failed");
        }
        EndLoading();
        isBusy_ = false;
        UpdateUi();
    });
}

// Runs what follows a finished day and then calls then, at once on most paths, but only after the
// player's answer when an interview is offered outside a run.
void NextGameScreen::RunFollowUps(std::function<void()> then) {
    const auto current = Season();
    if (!current) {
        then();
        return;
    }
    // The result is kept instead of returning at once, so achievements and the invitation are
    // dealt with on event days too.
    const bool eventShown = GenerateEventIfNeeded();
    UnlockAchievements(*current);
    // A run of days keeps its banners for its end: the overlay would hide them.
    if (!autoRun_) DisplayUnlockedAchievement();
    SendOnlineInvitationIfNeeded(*current);
    // One story a day: the interview and the player challenge only come without one.
    if (eventShown || GenerateDuzevuridiEventIfNeeded()) {
        // Called while the event popup may still be open. The caller's redraw starts no further
        // day then, since CanStartDay checks for an open dialog.
        then();
        return;
    }
    // A new challenge is for the player to see: a run stops after its day.
    if (GenerateProceduralChallengeIfNeeded() && autoRun_) autoRun_->RequestStop();
    GenerateInterviewIfNeeded(std::move(then));
}

// True only when this call made a challenge appear. One that was already there gives false, so the
// same challenge does not stop a run again after each day.
bool NextGameScreen::GenerateProceduralChallengeIfNeeded() {
    if (!coachTeam) return false;
    auto& challenges = ChallengesEngine::GetInstance();
    const bool hadOne = challenges.HasProceduralChallengeForAPlayer();
    try {
        // The front office's leader writes the letter about it.
        challenges.GenerateProceduralChallengeIfNeeded(*coachTeam,
                                                       DataContainer::Instance().GetPostmanEngine().get(),
                                                       &FrontOfficeEngine::GetInstance());
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // Also reached after an exception, so a challenge created before the failure still counts as
    // new.
    return !hadOne && challenges.HasProceduralChallengeForAPlayer();
}

// Shows a dialog at once outside a run. During one it asks for a stop and keeps the dialog for
// EndAutoDays; the single slot fits the follow-ups, which bring at most one story a day.
void NextGameScreen::ShowWhenRunEnds(std::function<void()> show) {
    if (!autoRun_) {
        show();
        return;
    }
    autoRun_->RequestStop();
    SetVisible(StopAutoDaysButton, false);
    dialogAfterRun_ = std::move(show);
}

void NextGameScreen::ShowEvent(RandomEvent* event, std::shared_ptr<MinorTeam> minorTeam,
                               std::shared_ptr<const void> eventOwner) {
    // The event is a raw pointer and may wait here until the run ends. Capturing eventOwner, which
    // the body never uses, keeps the catalogue or storyline that supplied it alive until then.
    ShowWhenRunEnds([this, event, minorTeam = std::move(minorTeam), eventOwner = std::move(eventOwner)] {
        if (randomEventPopup && coachTeam) randomEventPopup->Show(coachTeam, minorTeam, event);
    });
}

// Asks the career engine first and the general catalogue only if that has nothing. True means an
// event was handed to ShowEvent, even if it is still waiting for a run to end.
bool NextGameScreen::GenerateEventIfNeeded() {
    const auto current = Season();
    const auto catalogue = RandomEvents::Current();
    // The popup is checked before any engine is asked, so no event is drawn that could not be
    // shown.
    if (!current || !catalogue || !coachTeam || !playerProfile || !randomEventPopup) return false;
    try {
        auto& hub = DataContainer::Instance();
        const auto minorTeam = hub.FindMinorTeam();
        auto& career = MyPlayerEngine::GetInstance();
        if (RandomEvent* careerEvent = career.GetRandomEvent(*playerProfile, *current, *coachTeam)) {
            ShowEvent(careerEvent, minorTeam, nullptr);
            return true;
        }
        RandomEvent* event =
            catalogue->GetRandomEvent(*playerProfile, *current, *coachTeam, minorTeam.get(),
                                      WillEngine::GetInstance(), RandomEvents::HUB_EVENT_PROBABILITY,
                                      hub.SlotServices());
        if (!event) return false;
        ShowEvent(event, minorTeam, catalogue);
        return true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // A failure counts as a day without an event, which leaves room for the day's other
        // stories.
        return false;
    }
}

bool NextGameScreen::GenerateDuzevuridiEventIfNeeded() {
    const auto current = Season();
    if (!current || !coachTeam || !playerProfile || !randomEventPopup) return false;
    try {
        auto& hub = DataContainer::Instance();
        const auto storyline = std::dynamic_pointer_cast<BaseballNeverendingEngine>(hub.GetNeverendingEngine());
        // Also thrown when there is no storyline engine at all, since the cast then gives null.
        // The catch below logs it and the day simply goes without a storyline event.
        if (!storyline) throw std::logic_error("The save's storyline is not the baseball one");
        RandomEvent* event =
            storyline->GetRandomEvent(*playerProfile, *current, *coachTeam, WillEngine::GetInstance());
        if (!event) return false;
        ShowEvent(event, hub.FindMinorTeam(), storyline);
        return true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return false;
    }
}

void NextGameScreen::UnlockAchievements(BaseballSeason& current) {
    if (!coachTeam) return;
    const auto contains = [&](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), coachTeam->Id) != ids.end();
    };
    if (current.CurrentDay >= current.DaysInSeason()) UnlockAchievement(6, true);
    if (contains(current.ListPlayoffsTeamIds)) UnlockAchievement(12, true);
    if (contains(current.ListPlayoffsFinaleTeamIds)) UnlockAchievement(13, true);
    const auto stats = current.GetTeamStatsById(coachTeam->Id);
    // The 35th win is the first to pass. Nothing here remembers earlier unlocks, so the call is
    // repeated after each later day on which the condition still holds.
    if (stats && stats->Wins > 34) UnlockAchievement(4, true);
}

void NextGameScreen::SendOnlineInvitationIfNeeded(BaseballSeason& current) {
    constexpr int INVITATION_DAY = 55;
    // The day must match exactly, so the invitation is tied to the follow-ups that run with
    // CurrentDay at 55 in the profile's first season, and only without an account.
    if (PellumService::GetUserAccount() || !playerProfile || playerProfile->SeasonsCount != 1 ||
        current.CurrentDay != INVITATION_DAY)
        return;
    try {
        if (const auto mail =
                std::dynamic_pointer_cast<BaseballPostmanEngine>(DataContainer::Instance().GetPostmanEngine()))
            mail->SendMpMessage();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void NextGameScreen::GenerateInterviewIfNeeded(std::function<void()> then) {
    const auto current = Season();
    bool offered = false;
    try {
        // The rule is asked last, once there is a popup that could show the offer. An exception
        // leaves offered false, so the day still goes on to then.
        offered = current && interviewPopup && interviewPopup->Root() && BaseballDayGames::ShouldHaveInterview(*current);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    if (!offered) {
        then();
        return;
    }
    if (autoRun_) {
        // The offer gets its own redraw as continuation, because the run's then is called right
        // below and will be long done when the player answers.
        ShowWhenRunEnds([this] { OfferInterview([this] { UpdateUi(); }); });
        then();
        return;
    }
    OfferInterview(std::move(then));
}

void NextGameScreen::OfferInterview(std::function<void()> then) {
    if (!interviewPopup) {
        then();
        return;
    }
    // Set before the popup is shown, so that IsDialogOpen holds back the next day from the start.
    isInterviewOpen_ = true;
    // The offer still up when the hub closes (the app quits) is answered from
    // the popup's destructor, after the hub has gone: a continuation bound to
    // the hub as its context would then have none.
    QPointer<NextGameScreen> self(this);
    interviewPopup->ShowForAnswer().then([self, then = std::move(then)](bool accepted) {
        if (!self) return;
        // Cleared before then is called, whose redraw may have to start the next day.
        self->isInterviewOpen_ = false;
        if (accepted) self->NavigateToScreen("Game/Interviews");
        then();
    });
}

} // namespace xb
