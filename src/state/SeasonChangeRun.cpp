/*
 * Runs a season change under a flag that refuses a second one, and turns the way it ends into a
 * Result. Failures derived from std::exception are logged and returned as text, so the caller
 * reads the outcome instead of catching.
 */
#include "state/SeasonChangeRun.h"

#include "model/Logger.h"
#include "model/Season.h"
#include "state/VornEngine.h"

#include <exception>

namespace xb {
namespace {

// Clears the guard on every way out, an exception included.
class GuardReset {
public:
    explicit GuardReset(bool& flag) : flag(flag) { flag = true; }
    ~GuardReset() { flag = false; }
    GuardReset(const GuardReset&) = delete;
    GuardReset& operator=(const GuardReset&) = delete;

private:
    bool& flag;
};

} // namespace

SeasonChangeRun::Result SeasonChangeRun::Start(const std::shared_ptr<Season>& season,
                                               const std::shared_ptr<SportsTeam>& coachTeam,
                                               const CollectableRings& collectableRings) {
    if (isStartingSeason) return {Outcome::AlreadyRunning, {}, {}};
    // Taken only after the check above: a refused call that built the guard would, on returning,
    // clear the flag of the run still in progress.
    const GuardReset guard(isStartingSeason);
    Result result;
    result.championId = season ? season->PlayoffsChampionTeamId : std::string();
    try {
        VornEngine::StartNextSeason(season, coachTeam, collectableRings).get();
        // Reached only when nothing was thrown; otherwise the outcome keeps its initial Failed.
        result.outcome = Outcome::Done;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        result.error = e.what();
    }
    return result;
}

} // namespace xb
