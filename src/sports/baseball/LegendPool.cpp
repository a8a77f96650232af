/*
 * Draws one legend from the catalogue's free-agent entry for a team. Draw first settles on batters
 * or pitchers, then counts the legends the team holds on that side and lets Pick choose among the
 * allowed ones. The choice is copied before its age is capped, so the shared catalogue keeps its
 * own values.
 */
#include "sports/baseball/LegendPool.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/IPlayerCatalogue.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace xb {
namespace {

// Points into the catalogue itself, without copying; null means there is no free-agent entry,
// which Draw turns into an empty result.
template <class Player> const std::vector<std::shared_ptr<Player>>* FreeAgents(
    const std::map<std::string, std::vector<std::shared_ptr<Player>>>& catalogue) {
    const auto entry = catalogue.find(SportsTeam::FREE_AGENTS_NAME);
    return entry == catalogue.end() ? nullptr : &entry->second;
}

// The legends a team holds, each copy counted.
template <class Player> std::multiset<std::string> LegendsHeld(const std::vector<std::shared_ptr<Player>>& players) {
    // A multiset, so its size counts repeated copies toward the repeat threshold: two copies of
    // one legend count as 2.
    std::multiset<std::string> held;
    for (const auto& player : players)
        if (player && player->IsLegendary()) held.insert(player->UniqueId);
    return held;
}

// Samples among the players that pass keep, then lets a requested id override the result. The id
// is looked up in the full entry, not the filtered pool, so a legend the team already holds can
// still be granted by name. An unknown id leaves the random choice standing.
template <class Player, class Keep>
std::shared_ptr<Player> Pick(const std::vector<std::shared_ptr<Player>>& entry, Keep keep,
                             const std::string& specificLegendId) {
    std::vector<std::shared_ptr<Player>> pool;
    std::copy_if(entry.begin(), entry.end(), std::back_inserter(pool),
                 [&](const auto& player) { return player && keep(*player); });
    std::shared_ptr<Player> chosen = pool.empty() ? nullptr : ListExtensions::Sample(pool);
    if (!specificLegendId.empty()) {
        const auto match = std::find_if(entry.begin(), entry.end(), [&](const auto& player) {
            return player && player->UniqueId == specificLegendId;
        });
        if (match != entry.end()) chosen = *match;
    }
    return chosen;
}

} // namespace

std::shared_ptr<BaseballPlayer> LegendPool::Draw(const BaseballTeam& team, IPlayerCatalogue& catalogue,
                                                 bool mustBePitcher, const std::string& position,
                                                 const std::string& specificLegendId) {
    // Drawn on every call, whatever it decides, so the sequence after a grant
    // does not depend on its arguments.
    const bool flip = RandomExtension::GetRandomBool();
    std::shared_ptr<BaseballPlayer> legend;
    // A position outranks mustBePitcher. The requested id is searched only on the side chosen
    // here.
    if (!position.empty() || (flip && !mustBePitcher)) {
        const auto* entry = FreeAgents(catalogue.GetExistingBatters());
        if (!entry) return nullptr;
        const auto held = LegendsHeld(team.listBatters);
        const bool repeats = static_cast<int>(held.size()) >= BATTERS_BEFORE_REPEATS;
        const auto batter = Pick(
            *entry,
            [&](const BaseballBatter& candidate) {
                // With a position given, only the position counts and the check for legends
                // already held is bypassed.
                if (!position.empty()) return candidate.preferedPosition == position;
                return repeats || !held.contains(candidate.UniqueId);
            },
            specificLegendId);
        if (batter) legend = BaseballRosters::Copy(*batter);
    } else {
        const auto* entry = FreeAgents(catalogue.GetExistingPitchers());
        if (!entry) return nullptr;
        const auto held = LegendsHeld(team.listPitchers);
        const bool repeats = static_cast<int>(held.size()) >= PITCHERS_BEFORE_REPEATS;
        const auto pitcher = Pick(
            *entry, [&](const BaseballPitcher& candidate) { return repeats || !held.contains(candidate.UniqueId); },
            specificLegendId);
        if (pitcher) legend = BaseballRosters::Copy(*pitcher);
    }
    // An age of 31 becomes 26, while 22 stays 22.
    if (legend) legend->Age = std::min(MAX_AGE, legend->Age);
    return legend;
}

} // namespace xb
