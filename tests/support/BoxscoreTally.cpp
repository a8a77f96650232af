/*
 * Adds up box scores per batter and compares the sums with the season's own counters. Add picks
 * the played games of a day and passes both sides to AddSide, which has BaseballGameHelper turn
 * each hitter's entries into figures. Differences formats both sets of figures the same way and
 * reports the batters whose texts differ. Clear has to run between seasons, or the old totals stay
 * in the sums.
 */
#include "support/BoxscoreTally.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"

namespace xb::test {
namespace {

void AddSide(const GameHitsByInning& side, std::map<std::string, BaseballGameStats>& lines) {
    // The helper works on one batter's entries for a game, so they are gathered over all innings
    // first; pitching entries are left out.
    std::map<std::string, std::vector<GameHit>> byHitter;
    for (const auto& [inning, hits] : side)
        for (const GameHit& hit : hits)
            if (hit.result != GameHit::PITCHING) byHitter[std::string(hit.hitterId())].push_back(hit);
    for (const auto& [id, hits] : byHitter) {
        const BaseballGameStats game = BaseballGameHelper::GetBoxscoreStatsForBatter(hits);
        BaseballGameStats& line = lines[id];
        line.AtBat += game.AtBat;
        line.Hits += game.Hits;
        line.Runs += game.Runs;
        line.Hr += game.Hr;
        line.Walks += game.Walks;
        line.Rbis += game.Rbis;
        line.Strikeouts += game.Strikeouts;
        line.Steals += game.Steals;
    }
}

// Eight ints in a row compile in any order, so both callers must keep this one. Equal figures give
// equal texts, such as "4 AB 2 H 1 R 1 HR 0 BB 3 RBI 1 K 0 SB".
std::string Figures(int atBat, int hits, int runs, int hr, int walks, int rbis, int strikeouts, int steals) {
    return std::to_string(atBat) + " AB " + std::to_string(hits) + " H " + std::to_string(runs) + " R " +
           std::to_string(hr) + " HR " + std::to_string(walks) + " BB " + std::to_string(rbis) + " RBI " +
           std::to_string(strikeouts) + " K " + std::to_string(steals) + " SB";
}

} // namespace

void BoxscoreTally::Add(const BaseballGameDay& day) {
    for (const auto& game : day.listGameScores) {
        if (!game || !game->HomeHitResults || !game->VisitorHitResults) continue;
        if (game->HomeHitResults->empty() && game->VisitorHitResults->empty()) continue;
        // The id is stored only after the checks above, so a game first seen unplayed can still be
        // added later. A played game seen again stops here, before its figures are doubled.
        if (!games_.insert(game->id).second) continue;
        AddSide(*game->HomeHitResults, lines_);
        AddSide(*game->VisitorHitResults, lines_);
    }
}

std::vector<std::string> BoxscoreTally::Differences(const BaseballSeason& season) const {
    std::vector<std::string> differences;
    for (const auto& team : season.ListTeams) {
        for (const auto& batter : team->listBatters) {
            const auto found = lines_.find(batter->Id);
            // A batter without box scores is held against a default line, so season figures with
            // no game behind them are reported.
            const BaseballGameStats line = found == lines_.end() ? BaseballGameStats{} : found->second;
            const std::string counted =
                Figures(batter->seasonAtBat, batter->seasonHits, batter->seasonRuns, batter->seasonHomeruns,
                        batter->seasonWalks, batter->seasonRbi, batter->seasonStrikeouts, batter->seasonSteals);
            const std::string added = Figures(line.AtBat, line.Hits, line.Runs, line.Hr, line.Walks, line.Rbis,
                                              line.Strikeouts, line.Steals);
            if (counted != added)
                differences.push_back(batter->Name + " (" + team->Name + "): season " + counted +
                                      ", box scores " + added);
        }
    }
    return differences;
}

void BoxscoreTally::Clear() {
    // Ids and sums go together: with the ids alone cleared, a game could be added to the old sums
    // a second time.
    games_.clear();
    lines_.clear();
}

} // namespace xb::test
