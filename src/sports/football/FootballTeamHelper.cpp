/*
 * Ranks a whole roster by adjusted rating, splits it into offence, defence and special team, and
 * puts each side in playing order before handing the joined list back to the team. Offence and
 * defence share one slot-filling routine that differs only in its table of positions, while the
 * special team just brings its first kicker and first returner to the front. The sides rely on the
 * ranking done beforehand: they take the first match for a position as the best one and do not
 * compare ratings themselves.
 */
#include "sports/football/FootballTeamHelper.h"

#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <vector>

namespace xb {
namespace {

using Players = FootballTeamHelper::Players;
using P = FootballPlayer;

// The starting slots of each side, by position code.
const std::vector<int> OFFENSE_SLOTS = {
    P::POSITION_QUATERBACK, P::POSITION_HALFBACK, P::POSITION_FULLBACK,      P::POSITION_CENTER,
    P::POSITION_GUARD,      P::POSITION_TACKLE,   P::POSITION_WIDE_RECEIVER, P::POSITION_TIGHT_END,
    P::POSITION_GUARD,      P::POSITION_TACKLE,   P::POSITION_WIDE_RECEIVER};
// Only how often a code appears matters, not where it stands, since the starters are sorted by
// code afterwards. Three linebackers start, and two players at each other position.
const std::vector<int> DEFENSE_SLOTS = {
    P::POSITION_DEFENSIVE_END,   P::POSITION_DEFENSIVE_END, P::POSITION_DEFENSIVE_TACLE,
    P::POSITION_DEFENSIVE_TACLE, P::POSITION_LINEBACKER,    P::POSITION_LINEBACKER,
    P::POSITION_CORNER_BACK,     P::POSITION_CORNER_BACK,   P::POSITION_SAFETY,
    P::POSITION_SAFETY,          P::POSITION_LINEBACKER};

// openSlots is taken by value because filling uses it up, and the shared tables must stay whole
// for the next team. With guards rated 88, 80 and 75 and two guard slots, the first two start and
// the third goes to the bench. A slot nobody fits leaves no gap, so a short side has fewer
// starters and the bench moves up.
Players FillSlots(const Players& sortedSide, std::vector<int> openSlots) {
    Players starters;
    Players bench;
    for (const auto& player : sortedSide) {
        const auto slot = openSlots.empty()
                              ? openSlots.end()
                              : std::find(openSlots.begin(), openSlots.end(), player->playerPosition);
        if (slot != openSlots.end()) {
            openSlots.erase(slot);
            starters.push_back(player);
        } else {
            bench.push_back(player);
        }
    }
    // The sort must be stable: players at one position share a code and keep their best-first
    // order.
    std::stable_sort(starters.begin(), starters.end(),
                     [](const auto& a, const auto& b) { return a->playerPosition < b->playerPosition; });
    starters.insert(starters.end(), bench.begin(), bench.end());
    return starters;
}

} // namespace

void FootballTeamHelper::OrganizeTeam(FootballTeam& team) {
    Players sorted = team.ListPlayers;
    // The adjusted rating of each player once, kept beside him through the sort.
    std::vector<std::pair<int, std::shared_ptr<FootballPlayer>>> keyed;
    keyed.reserve(sorted.size());
    for (const auto& player : sorted)
        keyed.emplace_back(player->GetPlayerRatingAdjusted(), player);
    // Equal ratings keep their order from the roster, so organizing is repeatable.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    Players offense;
    Players defense;
    Players special;
    for (const auto& [rating, player] : keyed) {
        if (player->isOffensive())
            offense.push_back(player);
        else if (player->isDefensive())
            defense.push_back(player);
        else
            special.push_back(player);
    }
    Players organized = ReorganizeOffense(offense);
    const Players defenseOrder = OrganizeDefenseTeam(defense);
    const Players specialOrder = OrganizeSpecialTeam(special);
    organized.insert(organized.end(), defenseOrder.begin(), defenseOrder.end());
    organized.insert(organized.end(), specialOrder.begin(), specialOrder.end());
    team.onTeamOrganized(std::move(organized));
}

Players FootballTeamHelper::ReorganizeOffense(const Players& offense) {
    return FillSlots(offense, OFFENSE_SLOTS);
}

Players FootballTeamHelper::OrganizeDefenseTeam(const Players& defense) {
    return FillSlots(defense, DEFENSE_SLOTS);
}

Players FootballTeamHelper::OrganizeSpecialTeam(const Players& specialTeam) {
    Players ordered;
    for (const int position : {P::POSITION_KICKER, P::POSITION_KICKOFF_RETURNER}) {
        const auto first = std::find_if(specialTeam.begin(), specialTeam.end(),
                                        [position](const auto& p) { return p->playerPosition == position; });
        if (first != specialTeam.end()) ordered.push_back(*first);
    }
    // Whoever was not put in front follows in rating order; the comparison is by pointer, so the
    // two leaders are not listed twice.
    for (const auto& player : specialTeam)
        if (std::find(ordered.begin(), ordered.end(), player) == ordered.end()) ordered.push_back(player);
    return ordered;
}

} // namespace xb
