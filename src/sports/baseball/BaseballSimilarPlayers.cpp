/*
 * Scores how alike two careers are and ranks the league by that score. The two list methods hand
 * the season's batters or pitchers to one template, which drops the unwanted candidates, ranks the
 * rest by GetSimilarityScore and cuts the list to the asked length. A score begins at 1000, and
 * the gap in each figure takes off a whole number of points. Nothing is stored between calls.
 */
#include "sports/baseball/BaseballSimilarPlayers.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/StatsRanking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace xb {
namespace {

// The whole part of |a - b|; 0 for a figure that is not finite, so a damaged
// record never turns into an out-of-range integer.
long long WholeDifference(double a, double b) {
    // Two infinities give NaN here, which the next test turns into 0. The 1e15 cap keeps the cast
    // inside long long, with room for a score to take off several such differences.
    const double difference = std::fabs(a - b);
    if (!std::isfinite(difference)) return 0;
    return static_cast<long long>(std::min(difference, 1e15));
}

// |a - b| × scale, then truncated.
long long ScaledDifference(double a, double b, double scale) {
    // The scaled gap goes through WholeDifference against 0 to share its checks: .300 against .275
    // at a scale of 100 is about 2.5 and costs 2.
    return WholeDifference(std::fabs(a - b) * scale, 0);
}

template <class P>
std::vector<std::shared_ptr<P>> SimilarPlayers(const P& target, std::vector<std::shared_ptr<P>> pool,
                                               int count) {
    // The pool came in by value, so erasing here works on this call's own list. The player is
    // known by Id, not by pointer.
    std::erase_if(pool, [&target](const std::shared_ptr<P>& candidate) {
        return candidate->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE || candidate->Id == target.Id;
    });
    auto ranked = StatsRanking::Ranked(
        std::move(pool),
        [&target](const P& candidate) {
            return BaseballSimilarPlayers::GetSimilarityScore(target, &candidate);
        },
        RankOrder::Highest);
    // A negative count becomes 0, and a count above the number ranked is cut to it, since a longer
    // resize would append null pointers.
    ranked.resize(std::min(ranked.size(), static_cast<std::size_t>(std::max(0, count))));
    return ranked;
}

} // namespace

BaseballSimilarPlayers::Batters
BaseballSimilarPlayers::GetListSimilarPlayers(const BaseballBatter& targetPlayer,
                                              const BaseballSeason& season, int count) {
    return SimilarPlayers(targetPlayer, season.AllListBatters(), count);
}

BaseballSimilarPlayers::Pitchers
BaseballSimilarPlayers::GetListSimilarPlayers(const BaseballPitcher& targetPlayer,
                                              const BaseballSeason& season, int count) {
    return SimilarPlayers(targetPlayer, season.AllListPitchers(), count);
}

int BaseballSimilarPlayers::GetSimilarityScore(const BaseballBatter& targetPlayer,
                                               const BaseballBatter* secondPlayer) {
    if (!secondPlayer || secondPlayer->AtBat() < 250) return 0;
    const BaseballBatter& a = targetPlayer;
    const BaseballBatter& b = *secondPlayer;
    // Each division drops its remainder, so small gaps are free: 39 games apart costs 1 point and
    // 40 costs 2.
    long long score = 1000;
    score -= WholeDifference(a.PlayedGames(), b.PlayedGames()) / 20;
    score -= WholeDifference(a.AtBat(), b.AtBat()) / 75;
    score -= WholeDifference(a.Runs(), b.Runs()) / 10;
    score -= WholeDifference(a.Hits(), b.Hits()) / 15;
    score -= WholeDifference(a.DoubleHits(), b.DoubleHits()) / 5;
    score -= WholeDifference(a.TripleHits(), b.TripleHits()) / 4;
    score -= WholeDifference(a.Homeruns(), b.Homeruns()) / 2;
    score -= WholeDifference(a.Rbi(), b.Rbi()) / 10;
    score -= WholeDifference(a.Walks(), b.Walks()) / 25;
    score -= WholeDifference(a.Strikeouts(), b.Strikeouts()) / 150;
    score -= WholeDifference(a.Steals(), b.Steals()) / 20;
    score -= ScaledDifference(a.Average(), b.Average(), 100);
    score -= ScaledDifference(a.SluggingAverage(), b.SluggingAverage(), 200);
    // A catcher against a shortstop loses 240 - 168 = 72 points here.
    score -= std::abs(GetPositionSimilarityScore(a) - GetPositionSimilarityScore(b));
    score -= std::abs(static_cast<long long>(a.DefenseRating) - b.DefenseRating);
    // Only the lower end needs a bound, because the score starts at 1000 and only goes down.
    return static_cast<int>(std::max<long long>(score, std::numeric_limits<int>::min()));
}

int BaseballSimilarPlayers::GetSimilarityScore(const BaseballPitcher& targetPlayer,
                                               const BaseballPitcher* secondPlayer) {
    if (!secondPlayer || secondPlayer->inningsPlayed() < 50) return 0;
    const BaseballPitcher& a = targetPlayer;
    const BaseballPitcher& b = *secondPlayer;
    long long score = 1000;
    score -= std::abs(static_cast<long long>(a.CareerWins()) - b.CareerWins());
    score -= std::abs(static_cast<long long>(a.CareerLoses()) - b.CareerLoses()) / 2;
    // Whole-number steps of fractions and ERAs: a clean sweep against no win
    // costs 50, an ERA a full run apart 50, two runs or more 100.
    score -= std::min<long long>(100, WholeDifference(a.WinningPercentage(), b.WinningPercentage()) * 50);
    // The second pitcher has at least 50 innings by now, but the target may have none, and then
    // the ERA is left out.
    if (a.inningsPlayed() > 0) score -= std::min<long long>(100, WholeDifference(a.Era(), b.Era()) * 50);
    score -= WholeDifference(a.PlayedGames(), b.PlayedGames()) / 10;
    score -= WholeDifference(a.inningsPlayed(), b.inningsPlayed()) / 50;
    score -= WholeDifference(a.Hits(), b.Hits()) / 50;
    score -= WholeDifference(a.Strikeouts(), b.Strikeouts()) / 30;
    score -= WholeDifference(a.Walks(), b.Walks()) / 10;
    score -= std::abs(static_cast<long long>(a.CareerSaves()) - b.CareerSaves()) / 3;
    // The target's role sets the price of a different hand: 10 points for a starter, 25 otherwise.
    if (a.hand != b.hand) score -= a.IsStarter ? 10 : 25;
    return static_cast<int>(std::max<long long>(score, std::numeric_limits<int>::min()));
}

int BaseballSimilarPlayers::GetPositionSimilarityScore(const BaseballBatter& batter) {
    // Only differences between these values count in the score; an unlisted position gives 0, 12
    // away from first base.
    const std::string& position = batter.preferedPosition;
    if (position == "C") return 240;
    if (position == "SS") return 168;
    if (position == "2B") return 132;
    if (position == "3B") return 84;
    if (position == "LF" || position == "CF" || position == "RF" || position == "OF") return 48;
    if (position == "1B") return 12;
    return 0;
}

} // namespace xb
