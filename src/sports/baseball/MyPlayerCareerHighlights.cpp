/*
 * Collects the highlights in a fixed order: honours first, each left out when not earned, then the
 * numbers of the player's role, which appear even at zero. A player who is neither batter nor
 * pitcher gets the honours alone.
 */
#include "sports/baseball/MyPlayerCareerHighlights.h"

#include "model/Season.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <algorithm>

namespace xb {
namespace {

// Drops the fraction, as a highlight holds a whole number: 12.9 gives 12.
int Whole(double count) {
    return static_cast<int>(count);
}

} // namespace

std::vector<MyPlayerCareerHighlight> GetCareerHighlights(Season& season, const SportsPlayer& player) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    std::vector<MyPlayerCareerHighlight> lines;
    // This line has no number; nullopt keeps it apart from a count of 0.
    if (season.IsPlayerWorthyOfTheHall(player)) lines.push_back({"hof_title", std::nullopt});
    // IsMvp decides whether the line appears, while its number is counted from the role's own
    // title id.
    if (player.IsMvp())
        lines.push_back(
            {"my_player_end_mvp", player.CountTitles(pitcher ? BaseballPitcher::PITCHER_TITLE_MVP
                                                              : BaseballBatter::BATTER_TITLE_MVP)});
    if (const int allStars = player.CountTitles(BaseballBatter::BATTER_TITLE_ALL_STAR); allStars > 0)
        lines.push_back({"my_player_end_all_star", allStars});
    if (player.CupTitles > 0) lines.push_back({"my_player_end_rings", player.CupTitles});
    if (batter) {
        lines.push_back({"my_player_end_hits", Whole(batter->Hits())});
        lines.push_back({"my_player_end_hr", Whole(batter->Homeruns())});
        lines.push_back({"my_player_end_runs", Whole(batter->Runs())});
        lines.push_back({"my_player_end_steals", Whole(batter->Steals())});
    } else if (pitcher) {
        // Unlike the honours above, the title counts here are listed at zero too.
        lines.push_back({"my_player_end_k", pitcher->CareerStrikeouts()});
        lines.push_back(
            {"my_player_end_era_titles", player.CountTitles(BaseballPitcher::PITCHER_TITLE_ERA_TITLE)});
        lines.push_back(
            {"my_player_end_k_titles", player.CountTitles(BaseballPitcher::PITCHER_TITLE_K_TITLE)});
        lines.push_back(
            {"my_player_end_wins_title", player.CountTitles(BaseballPitcher::PITCHER_TITLE_WINS_TITLE)});
    }
    return lines;
}

} // namespace xb
