/*
 * Turns season data into display lists without changing the season's own lists. Standings joins
 * teams to their records, lets StandingsCalculator order them and then inserts conference headers.
 * LastGameDay picks a recent day and copies its games before reordering them, and
 * CurrentPlayoffsRound maps the playoff step to text keys and pairs up team ids.
 */
#include "sports/baseball/SeasonBoard.h"

#include "model/StandingsCalculator.h"
#include "sports/baseball/BaseballSeason.h"

#include <algorithm>

namespace xb {

std::vector<SeasonBoard::StandingsRow> SeasonBoard::Standings(const BaseballSeason& season) {
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    std::vector<std::shared_ptr<SportsTeamStats>> records;
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        const auto record =
            std::find_if(season.ListTeamsStats.begin(), season.ListTeamsStats.end(),
                         [&](const auto& stats) { return stats && stats->TeamId == team->Id; });
        if (record == season.ListTeamsStats.end()) continue;
        // Both lists grow together, so a team and its record share the same index when they reach
        // the calculator.
        teams.push_back(team);
        records.push_back(*record);
    }
    const StandingsCalculator<BaseballTeam> calculator(teams, records);
    std::vector<StandingsRow> rows;
    int rank = 0;
    for (const auto& team : calculator.listTeams) {
        // A header opens whenever the conference differs from that of the previous row, so one
        // header per conference relies on the calculator listing each conference's teams together.
        // Conferences 0, 0, 1 give header, rank 0, rank 1, header, rank 0.
        if (rows.empty() || rows.back().Conference != team->Conference) {
            rows.push_back({true, team->Conference, nullptr, nullptr, 0});
            rank = 0;
        }
        rows.push_back({false, team->Conference, team, calculator.GetStatsByPosition(team->Id), rank++});
    }
    return rows;
}

SeasonBoard::Scoreboard SeasonBoard::LastGameDay(BaseballSeason& season, const std::string& coachTeamId) {
    Scoreboard board;
    if (season.CurrentDay <= 0 || season.IsOffseason) return board;
    board.GameDay = season.GetGameDay(season.CurrentDay - 1);
    const bool isShort = season.SeasonConfig && season.SeasonConfig->IsShortSeason;
    // The test for a day above 1 keeps the index from going below 0. On day 7 of a short season,
    // day 6 is tried first and day 5 only if day 6 is missing or has no games.
    if ((!board.GameDay || board.GameDay->listGameScores.empty()) && isShort && season.CurrentDay > 1)
        board.GameDay = season.GetGameDay(season.CurrentDay - 2);
    if (!board.GameDay) return board;
    board.Games = board.GameDay->listGameScores;
    // Nulls have to go before the partition, whose test dereferences each game.
    std::erase(board.Games, nullptr);
    std::stable_partition(board.Games.begin(), board.Games.end(), [&](const auto& game) {
        return game->homeTeamId == coachTeamId || game->visitorTeamId == coachTeamId;
    });
    return board;
}

SeasonBoard::PlayoffsRound SeasonBoard::CurrentPlayoffsRound(const BaseballSeason& season) {
    using Step = BaseballSeason::PlayoffsStep;
    PlayoffsRound round;
    // Points into the season's own list to avoid a copy; each step either sets it or returns
    // before the loop reads it.
    const std::vector<std::string>* teams = nullptr;
    switch (season.CurrentPlayoffsStep) {
    case Step::Wildcard:
        teams = &season.ListPlayoffsWildcardTeamIds;
        round = {"playoffs_wild_card", "playoffs_elimination_game", {}};
        break;
    case Step::FirstRound:
        teams = &season.ListPlayoffsTeamIds;
        round = {"playoffs_first_round", "playoffs_best_of_five", {}};
        break;
    case Step::SecondRound:
        teams = &season.ListPlayoffsSecondRoundTeamIds;
        round = {"playoffs_second_round", "playoffs_best_of_seven", {}};
        break;
    case Step::Finale:
    case Step::Finished:
        teams = &season.ListPlayoffsFinaleTeamIds;
        round = {"playoffs_finale_series", "playoffs_best_of_seven", {}};
        break;
    case Step::None:
        return round;
    }
    // Runs after the switch so that it overrides the format of whichever round was chosen; the
    // title stays.
    if (season.IsCollegeMode()) round.FormatKey = "playoffs_elimination_game";
    // Comparing first + 1 with the size avoids subtracting from an unsigned size, which would wrap
    // on an empty list. Five ids give the pairs 0-1 and 2-3.
    for (std::size_t first = 0; first + 1 < teams->size(); first += 2)
        round.Series.push_back({(*teams)[first], (*teams)[first + 1]});
    return round;
}

// Returns a fraction from 0 to 1 rather than a percentage: 12 wins and 9 losses give 12 / 21,
// about 0.571. The cast prevents integer division.
double SeasonBoard::WinPercentage(int wins, int losses) {
    return wins + losses == 0 ? 0 : static_cast<double>(wins) / (wins + losses);
}

} // namespace xb
