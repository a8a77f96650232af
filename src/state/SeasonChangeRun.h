#pragma once
// The change of season as the end-of-season screen starts it: one at a time,
// its guard cleared however the change ends, and a failed change reported
// with the slot still holding the finished season (the controller backs the
// slot up first and puts it back on a failure), so the same change can be
// started again.

#include <memory>
#include <string>

namespace xb {

class CollectableRings;
class Season;
class SportsTeam;

class SeasonChangeRun {
public:
    enum class Outcome { Done, AlreadyRunning, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        // The champion of the finished season, read before the change cleared it.
        std::string championId;
        // What failed, for the log; empty unless the change failed.
        std::string error;
    };

    bool IsStartingSeason() const { return isStartingSeason; }
    // Carries the season into the next one on the caller's thread.
    Result Start(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                 const CollectableRings& collectableRings);

private:
    bool isStartingSeason = false;
};

} // namespace xb
