#pragma once
// Whole years of the current slot's career played headless as the hub plays
// them, for any sport, through its registration alone: every day of the
// season with the user's turns taken by the computer, the draft, the
// playoffs and the awards, each day saved; the change of season; the
// off-season step by step, the user's club extending and signing as a
// computer club does, each step saved; and the preseason up to the next
// opening day. The caller's thread stands for the main thread: it runs what
// the controller's tasks post back while it waits for them.

#include "franchise/CollectableRings.h"
#include "model/GameType.h"
#include "state/SportRegistry.h"

#include <functional>
#include <future>
#include <memory>

namespace xb {

class MainThreadQueue;
class Season;
class SportsTeam;

class CareerYears {
public:
    // Far beyond any sport's regular season and longest playoffs.
    static constexpr int MAX_DAYS = 400;

    // The slot's season of the game type, whose sport must be playable
    // (std::invalid_argument otherwise); `mainThread` is the controller's.
    CareerYears(std::shared_ptr<Season> season, GameType type, std::shared_ptr<MainThreadQueue> mainThread);

    // The season to its champion, the change of season, the off-season and
    // the preseason: the next season stands at its first day.
    void PlayYear();
    // Every day up to the season's end, each after `beforeEachDay` when one
    // is given; a season that does not end within MAX_DAYS throws.
    void PlayToSeasonEnd(const std::function<void()>& beforeEachDay = {});
    // The change of season for the user's club.
    void ChangeSeason();
    // The off-season's steps, its end and the preseason's days.
    void PlayOffseasonAndPreseason();
    // The user's turns of the day, then the day, saved unless `saved` is
    // false, as the hub plays out the playoffs.
    void PlayDay(bool saved = true);

    const std::shared_ptr<Season>& CurrentSeason() const { return season_; }
    // The user's club in the season, from the slot's profile.
    std::shared_ptr<SportsTeam> UserTeam() const;
    int YearsPlayed() const { return years_; }

private:
    void Await(const std::shared_future<void>& task);

    std::shared_ptr<Season> season_;
    SportRegistration sport_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    CollectableRings rings_;
    int years_ = 0;
};

} // namespace xb
