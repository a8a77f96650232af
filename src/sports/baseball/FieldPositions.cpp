/*
 * Works out who stands where on defence from the team's batting lineup and its full list of
 * batters, and rewrites the batters' currentPosition when spots change hands. The labels round
 * ratings down to tens, while the optimiser compares the unrounded ones. Replacements leaves out
 * what Suggestions returns, so the two lists never share a batter. The exchanges always swap two
 * positions rather than assign one, which keeps a spot from being left empty or held twice.
 */
#include "sports/baseball/FieldPositions.h"

#include "model/DotNetFormat.h"

#include <algorithm>

namespace xb {
namespace {

int RoundedDown(int rating) {
    // Integer division drops the last digit, so 87 gives 80 and 9 gives 0.
    return rating / 10 * 10;
}

// Compares addresses, not names or ids: two batters with equal data are still different batters
// here.
bool IsInNine(const std::vector<std::shared_ptr<BaseballBatter>>& nine, const BaseballBatter* batter) {
    return std::any_of(nine.begin(), nine.end(), [batter](const auto& b) { return b.get() == batter; });
}

} // namespace

std::shared_ptr<BaseballBatter> FieldPositions::BatterAt(const BaseballTeam& team, const std::string& position) {
    for (const auto& batter : team.BattingLineup())
        if (batter->currentPosition == position) return batter;
    return nullptr;
}

int FieldPositions::SpotDefense(const BaseballBatter& batter, const std::string& position) {
    return RoundedDown(position == BaseballBatter::DH_POSITION ? batter.DefenseRating : batter.GetRealDefenseRating());
}

std::string FieldPositions::CellLabel(const BaseballBatter& batter, const std::string& position) {
    return DotNetFormat::Format(PLAYER_FORMAT,
                                {batter.Name, batter.preferedPosition, std::to_string(SpotDefense(batter, position))});
}

std::string FieldPositions::ReplacementLabel(const BaseballBatter& batter) {
    return DotNetFormat::Format(REPLACEMENT_FORMAT, {batter.Name, batter.preferedPosition,
                                                     std::to_string(RoundedDown(batter.DefenseRating))});
}

std::vector<std::shared_ptr<BaseballBatter>> FieldPositions::Suggestions(const BaseballTeam& team,
                                                                         const BaseballBatter& selected) {
    const auto nine = team.BattingLineup();
    std::vector<std::shared_ptr<BaseballBatter>> suggestions;
    for (const auto& batter : team.listBatters) {
        if (batter.get() == &selected || batter->preferedPosition != selected.currentPosition) continue;
        // An injured batter is skipped only on the bench; one already in the lineup can still be
        // suggested, since he is playing anyway.
        if (batter->IsInjured() && !IsInNine(nine, batter.get())) continue;
        suggestions.push_back(batter);
        if (suggestions.size() == 2) break;
    }
    return suggestions;
}

std::vector<std::shared_ptr<BaseballBatter>> FieldPositions::Replacements(const BaseballTeam& team,
                                                                          const BaseballBatter& selected) {
    const auto suggestions = Suggestions(team, selected);
    std::vector<std::shared_ptr<BaseballBatter>> others;
    for (const auto& batter : team.BattingLineup())
        if (batter.get() != &selected && !IsInNine(suggestions, batter.get())) others.push_back(batter);
    return others;
}

bool FieldPositions::SwapPlayersPosition(BaseballTeam& team, const std::shared_ptr<BaseballBatter>& selected,
                                         const std::shared_ptr<BaseballBatter>& other) {
    // A copy taken before any change, so the later test still tells whether the other batter was
    // on the bench at the start.
    const auto nine = team.BattingLineup();
    const bool isTeamBatter = other && std::find(team.listBatters.begin(), team.listBatters.end(), other) !=
                                           team.listBatters.end();
    if (!selected || !isTeamBatter || selected == other || !IsInNine(nine, selected.get())) return false;
    // Only a bench batter needs the lineup change; the position swap below runs in both cases.
    if (!IsInNine(nine, other.get())) team.SwapBatters(selected, other);
    std::swap(selected->currentPosition, other->currentPosition);
    return true;
}

int FieldPositions::OptimizeDefense(BaseballTeam& team) {
    // Runs before the lineup is read, as it may change who is in it. It counts as one change
    // however many batters it brings in.
    const int broughtIn = team.OrganizePositions() ? 1 : 0;
    const auto nine = team.BattingLineup();
    // Each exchange gives a spot to a better defender who prefers it, so the
    // passes end; the cap keeps a press bounded whatever the ratings.
    const int maxExchanges = static_cast<int>(nine.size() * nine.size());
    int exchanges = 0;
    for (bool exchanged = true; exchanged && exchanges < maxExchanges;) {
        exchanged = false;
        for (const auto& holder : nine) {
            std::shared_ptr<BaseballBatter> best;
            // The rating must be strictly higher, so equals never trade a spot back and forth. If
            // a 60 holds the spot an 80 prefers, the 80 gets it and the 60 takes the 80's old
            // spot.
            for (const auto& candidate : nine)
                if (candidate->preferedPosition == holder->currentPosition &&
                    candidate->preferedPosition != BaseballBatter::DH_POSITION &&
                    candidate->DefenseRating > holder->DefenseRating &&
                    (!best || candidate->DefenseRating > best->DefenseRating))
                    best = candidate;
            if (!best) continue;
            std::swap(holder->currentPosition, best->currentPosition);
            ++exchanges;
            exchanged = true;
            // Positions have just changed, so the search restarts from the first batter instead of
            // going on with the old picture.
            break;
        }
    }
    return broughtIn + exchanges;
}

} // namespace xb
