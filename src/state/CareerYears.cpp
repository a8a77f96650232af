/*
 * Plays a career year by year on the calling thread, driving the sport's registered hooks and the
 * engine's asynchronous tasks. PlayYear runs the season, the change of season and the off-season
 * in that order, and each stage starts from the state the previous one left. Engine work passes
 * through Await, which keeps running the main thread's queue until the task ends.
 */
#include "state/CareerYears.h"

#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "state/VornEngine.h"
#include "store/MainThreadQueue.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace xb {

CareerYears::CareerYears(std::shared_ptr<Season> season, GameType type, std::shared_ptr<MainThreadQueue> mainThread)
    : season_(std::move(season)), sport_(SportRegistry::Instance().RequirePlayable(type)),
      mainThread_(std::move(mainThread)) {
    if (!season_) throw std::invalid_argument("No season to play");
    if (!mainThread_) throw std::invalid_argument("No main thread to wait on");
    // These two hooks are called without a check later on; the hooks for the user's turns are
    // optional and tested at each use.
    if (!sport_.advanceOffseason || !sport_.endOffseason)
        throw std::invalid_argument("The sport has no off-season steps");
}

void CareerYears::PlayYear() {
    PlayToSeasonEnd();
    ChangeSeason();
    PlayOffseasonAndPreseason();
}

void CareerYears::PlayToSeasonEnd(const std::function<void()>& beforeEachDay) {
    int days = 0;
    while (!season_->IsSeasonComplete()) {
        // Exactly MAX_DAYS days may be played; needing one more throws.
        if (++days > MAX_DAYS) throw std::runtime_error("The season does not end");
        if (beforeEachDay) beforeEachDay();
        PlayDay();
    }
}

void CareerYears::ChangeSeason() {
    const auto team = UserTeam();
    if (!team) throw std::logic_error("The user's club is not in the season");
    Await(VornEngine::StartNextSeason(season_, team, rings_));
}

void CareerYears::PlayOffseasonAndPreseason() {
    for (int step = 0; step < sport_.offseasonSteps; ++step) {
        // The user's club acts before the step advances, while that step is still open.
        if (sport_.takeUserOffseasonTurns) sport_.takeUserOffseasonTurns(*season_);
        sport_.advanceOffseason(*season_);
    }
    Await(sport_.endOffseason(season_));
    int days = 0;
    while (season_->IsPreseason) {
        if (++days > MAX_DAYS) throw std::runtime_error("The preseason does not end");
        PlayDay();
    }
    // Counted only when the whole preseason is through, so a year that throws is not included.
    ++years_;
}

void CareerYears::PlayDay(bool saved) {
    if (sport_.takeUserTurns) sport_.takeUserTurns(season_);
    Await(VornEngine::FinishGameDay(season_, nullptr, saved));
}

std::shared_ptr<SportsTeam> CareerYears::UserTeam() const {
    return season_->GetTeamById(VornEngine::RequireProfile()->TeamId);
}

// Blocking on the future could hang, because the task may itself wait for work posted to this
// thread.
void CareerYears::Await(const std::shared_future<void>& task) {
    while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        mainThread_->WaitForPending(std::chrono::milliseconds(1));
        mainThread_->RunPending();
    }
    // Runs what was posted just before the task finished, and does so before get rethrows the
    // task's failure.
    mainThread_->RunPending();
    task.get();
}

} // namespace xb
