/*
 * Applies the user's lineup changes to a team and answers with success or the key of a refusal.
 * Every edit validates its input before touching the team, so a refused one leaves the order as it
 * was. The two batter edits take a snapshot of the lineup first and hand it to KeepSpotsManned
 * afterwards, which passes fielding positions from those who dropped out to those who came in.
 * Pitcher moves need no such step.
 */
#include "sports/baseball/LineupEditor.h"

#include "sports/baseball/BaseballGameConsts.h"

#include <algorithm>

namespace xb {
namespace {

constexpr std::size_t LINEUP = static_cast<std::size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT);

LineupEditor::Result Applied() {
    return {true, {}};
}

LineupEditor::Result Refused(const char* key) {
    return {false, key};
}

// Compares addresses, so a copy of a batter does not count as the same man.
bool Contains(const std::vector<std::shared_ptr<BaseballBatter>>& list, const BaseballBatter* batter) {
    return std::any_of(list.begin(), list.end(), [batter](const auto& b) { return b.get() == batter; });
}

// Copies the pointers of the batting lineup, so the snapshot outlives a reordering of the team's
// list. A shorter roster gives all it has.
std::vector<std::shared_ptr<BaseballBatter>> Nine(const BaseballTeam& team) {
    return {team.listBatters.begin(), team.listBatters.begin() + std::min(LINEUP, team.listBatters.size())};
}

bool InRange(int index, std::size_t size) {
    // The sign is tested first, since a negative index cast to an unsigned type would become a
    // huge number.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

LineupEditor::Result LineupEditor::MoveBatter(BaseballTeam& team, int fromIndex, int toIndex) {
    const auto& batters = team.listBatters;
    if (!InRange(fromIndex, batters.size()) || !InRange(toIndex, batters.size()))
        return Refused(REFUSED_MISSING_PLAYER);
    if (fromIndex == toIndex) return Applied();
    const auto before = Nine(team);
    team.InsertAtPlayerPosition(batters[static_cast<std::size_t>(fromIndex)],
                                batters[static_cast<std::size_t>(toIndex)]);
    KeepSpotsManned(team, before);
    return Applied();
}

// Indexes refer to the rows of PitcherRows, starters first and then relievers, not to the team's
// own pitcher list.
LineupEditor::Result LineupEditor::MovePitcher(BaseballTeam& team, int fromRow, int toRow) {
    const auto rows = PitcherRows(team);
    if (!InRange(fromRow, rows.size()) || !InRange(toRow, rows.size())) return Refused(REFUSED_MISSING_PLAYER);
    const auto& moved = rows[static_cast<std::size_t>(fromRow)];
    const auto& target = rows[static_cast<std::size_t>(toRow)];
    // A move stays within one role: a starter dropped on a reliever's row is refused, and the
    // other way round.
    if (moved->IsTrueStarter() != target->IsTrueStarter()) return Refused(REFUSED_ROLE_CHANGE);
    team.InsertAtPlayerPosition(moved, target);
    return Applied();
}

LineupEditor::Result LineupEditor::SwapBatters(BaseballTeam& team, const std::shared_ptr<BaseballBatter>& player,
                                               const std::shared_ptr<BaseballBatter>& replacement) {
    // An answer that comes late may name a batter who is gone.
    if (!player || !replacement || player == replacement || !Contains(team.listBatters, player.get()) ||
        !Contains(team.listBatters, replacement.get()))
        return Refused(REFUSED_MISSING_PLAYER);
    const auto before = Nine(team);
    team.SwapBatters(player, replacement);
    KeepSpotsManned(team, before);
    return Applied();
}

std::vector<std::shared_ptr<BaseballBatter>> LineupEditor::SwapCandidates(const BaseballTeam& team,
                                                                          const BaseballBatter& player) {
    std::vector<std::shared_ptr<BaseballBatter>> candidates;
    for (const auto& batter : team.listBatters)
        if (batter.get() != &player) candidates.push_back(batter);
    return candidates;
}

std::vector<std::shared_ptr<BaseballPitcher>> LineupEditor::PitcherRows(const BaseballTeam& team) {
    auto rows = team.ListStarters();
    const auto relievers = team.ListRelievers();
    rows.insert(rows.end(), relievers.begin(), relievers.end());
    return rows;
}

// Reports the first shortfall only, batters before starters; an empty string means the team meets
// the minimum.
std::string LineupEditor::MissingMinimum(const BaseballTeam& team) {
    if (team.listBatters.size() < LINEUP) return REFUSED_SHORT_LINEUP;
    if (team.ListStarters().empty()) return REFUSED_NO_STARTER;
    return {};
}

// Pairs leavers and newcomers in lineup order. If a catcher leaves the lineup and a bench
// outfielder enters, the outfielder's current position becomes catcher. A reshuffle inside the
// lineup has no leavers and changes no position. The benched batter keeps his old position value.
void LineupEditor::KeepSpotsManned(BaseballTeam& team, const std::vector<std::shared_ptr<BaseballBatter>>& before) {
    const auto after = Nine(team);
    std::vector<BaseballBatter*> left;
    for (const auto& batter : before)
        if (!Contains(after, batter.get())) left.push_back(batter.get());
    std::size_t next = 0;
    // The bound matters when a short roster gives more newcomers than leavers; those left over
    // keep their own position.
    for (const auto& batter : after)
        if (!Contains(before, batter.get()) && next < left.size()) batter->currentPosition = left[next++]->currentPosition;
}

} // namespace xb
