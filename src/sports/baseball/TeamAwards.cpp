/*
 * Fills the trophy counts of a team and finds its record seasons. TeamAwards::Of combines the
 * team's stored counters with a count over the current roster, then derives the shelf from those
 * results, so the shelf has to be built last. TeamBestSeasons::Of makes one pass over the stored
 * history.
 */
#include "sports/baseball/TeamAwards.h"

#include <algorithm>

namespace xb {
namespace {

// Counts players, not titles: one who holds the title twice adds one. Null entries are skipped.
template <class Players> int Holding(const Players& players, int title) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [title](const auto& player) {
        return player && std::find(player->ListTitles.begin(), player->ListTitles.end(), title) !=
                             player->ListTitles.end();
    }));
}

template <class Players> int CountAllStars(const Players& players) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& player) {
        return player && player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    }));
}

} // namespace

TeamAwards TeamAwards::Of(const BaseballTeam& team) {
    TeamAwards awards;
    awards.ConferenceTitles = team.GetAwardsCount(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    awards.CupTitles = team.GetAwardsCount(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    awards.CoachOfYear = team.GetAwardsCount(SportsTeam::AWARD_COACH_YEAR);
    awards.HasFolwenAward = team.GetAwardsCount(SportsTeam::AWARD_FOLWEN_AWARD) > 0;
    awards.HasBremmikAward = team.GetAwardsCount(SportsTeam::AWARD_BREMMIK_AWARD) > 0;
    // The larger figure wins and the two are not added. A counter of 1 with two current holders
    // gives 2, a counter of 3 with one holder gives 3.
    awards.MvpBatters =
        std::max(team.MvpBattersCount, Holding(team.listBatters, BaseballBatter::BATTER_TITLE_MVP));
    awards.MvpPitchers =
        std::max(team.MvpPitchersCount, Holding(team.listPitchers, BaseballPitcher::PITCHER_TITLE_MVP));
    awards.AllStars = CountAllStars(team.listBatters) + CountAllStars(team.listPitchers);
    awards.RookiesOfYear = std::max(
        team.RookieYearCount, Holding(team.listBatters, BaseballBatter::BATTER_TITLE_ROOKIE_YEAR) +
                                  Holding(team.listPitchers, BaseballPitcher::PITCHER_TITLE_ROOKIE_YEAR));
    awards.CurrentClosers = Holding(team.listPitchers, BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR);
    awards.Closers = std::max(team.CloserYearCount, awards.CurrentClosers);

    // Compares sums, so it can differ from MvpBatters plus MvpPitchers: counters of 2 and 0 with
    // one current MVP pitcher give 2 here, but 2 and 1 above. The shelf only asks whether it is
    // above zero.
    const int mvps = std::max(team.MvpBattersCount + team.MvpPitchersCount,
                              Holding(team.listBatters, BaseballBatter::BATTER_TITLE_MVP) +
                                  Holding(team.listPitchers, BaseballPitcher::PITCHER_TITLE_MVP));
    // The order must follow the index list in the header. The closer trophy depends on
    // CurrentClosers, so it goes dark when the last holder leaves the roster, even if Closers
    // stays above zero.
    awards.Shelf = {awards.ConferenceTitles > 0,
                    awards.CupTitles > 0,
                    awards.HasFolwenAward,
                    awards.HasBremmikAward,
                    mvps > 0,
                    awards.RookiesOfYear > 0,
                    awards.CurrentClosers > 0,
                    awards.CoachOfYear > 0};
    return awards;
}

TeamBestSeasons TeamBestSeasons::Of(const std::vector<std::shared_ptr<BaseballSeasonHistory>>& seasons,
                                    const std::string& teamId) {
    TeamBestSeasons best;
    for (const auto& season : seasons) {
        const auto stats = season ? season->GetTeamStatsById(teamId) : nullptr;
        if (!stats) continue;
        // The strict comparison keeps the earliest of equal seasons: with 90, 95 and 95 wins the
        // second is kept. A season of 0 wins sets no mark.
        if (stats->Wins > 0 && (!best.MostWins || stats->Wins > best.MostWins->value))
            best.MostWins = Mark{stats->Wins, season->Year};
        if (stats->Loses > 0 && (!best.MostLosses || stats->Loses > best.MostLosses->value))
            best.MostLosses = Mark{stats->Loses, season->Year};
    }
    return best;
}

} // namespace xb
