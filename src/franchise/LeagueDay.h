#pragma once
// The fixed order of one day of a league sport: the games first, unguarded,
// so a failed game fails the whole day before anything moved on; then the
// day's side work, where a failure is logged and skips the rest of it; then
// the day counter, the change of phase and, last, the awards, which see the
// new day number. A sport fills in the steps.

namespace xb {

class Season;

class LeagueDay {
public:
    virtual ~LeagueDay() = default;

    // A failure of the games or of the phase change reaches the caller; the
    // caller puts the day back.
    void Finish(Season& season);

protected:
    virtual void PlayGames() = 0;
    virtual void RunSideSteps() = 0;
    // Runs once the day counter has moved on.
    virtual void ChangePhase() = 0;
    virtual void GiveAwards() = 0;
};

} // namespace xb
