/*
 * Ranks a floor's players by one value and stores the running totals of a weighted pick
 * beforehand, once with nobody left out and once for each player left out. The assist and rebound
 * pickers build such a ranking per call, turn the shooter into a place, let the header's
 * place-based pickers draw, and use the drawn place as an index into the same list. ShootBall
 * likewise works out both players' terms before calling the overload that draws.
 */
#include "sports/basketball/BasketballGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/basketball/BasketGameConfig.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace xb {
namespace {

using Players = BasketballGameHelper::Players;

constexpr double PYTHAGOREAN_EXPONENT = 13.91;

// The place of `excluded` in the list: by identity, and only for one from
// elsewhere by id; NONE without one.
std::size_t PlaceOf(const Players& players, const BasketballPlayer* excluded) {
    if (!excluded) return RankedFloor::NONE;
    for (std::size_t place = 0; place < players.size(); ++place)
        if (players[place].get() == excluded) return place;
    for (std::size_t place = 0; place < players.size(); ++place)
        if (players[place]->Id == excluded->Id) return place;
    return RankedFloor::NONE;
}

} // namespace

// Inlined into both of Rank's calls, so that a floor of five has every loop's count fixed.
[[gnu::always_inline]] inline void RankedFloor::RankEntries(std::array<Entry, MAX>& entries, std::size_t count) {
    // The strict comparison never swaps equal values, which is what keeps ties in floor order.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && entries[j - 1].value < entries[j].value; --j)
            std::swap(entries[j - 1], entries[j]);
    // Each walk's running totals are the very additions in the very order of a walk that skips its
    // left-out rank; the last is the ranking's total without him. Before that rank they are the
    // totals of the walk that skips nobody.
    Walk& whole = walks_[count];
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        total += entries[i].value;
        whole.totals[i] = total;
        whole.places[i] = static_cast<std::uint8_t>(entries[i].place);
    }
    sums_[count] = total;
    // Values 5, 3, 2 at places 1, 0, 2 give whole totals 5, 8, 10. Leaving out rank 1, which is
    // place 0, copies the 5, resumes from it and adds 2: the walk reads 5, 7, infinity and
    // sums_[0] is 7.
    for (std::size_t k = 0; k < count; ++k) {
        Walk& walk = walks_[entries[k].place];
        // Only the places a walk reads are copied.
        for (std::size_t i = 0; i < k; ++i) {
            walk.totals[i] = whole.totals[i];
            walk.places[i] = whole.places[i];
        }
        double skipped = k == 0 ? 0 : whole.totals[k - 1];
        for (std::size_t i = k + 1; i < count; ++i) {
            skipped += entries[i].value;
            walk.totals[i - 1] = skipped;
            walk.places[i - 1] = whole.places[i];
        }
        // WalkTo's counting loop compares all count_ totals, so this spare last one must exceed
        // any finite draw or it would count as passed.
        walk.totals[count - 1] = std::numeric_limits<double>::infinity();
        walk.places[count - 1] = whole.places[count - 1];
        sums_[entries[k].place] = skipped;
    }
}

void RankedFloor::Rank(const Players& players, double BasketballPlayer::*value) {
    // Thrown before any member is written, so a refused list leaves an earlier ranking intact.
    if (players.size() > MAX) throw std::invalid_argument("Too many players to pick from");
    count_ = players.size();
    std::array<Entry, MAX> entries;
    growing_ = true;
    for (std::size_t place = 0; place < count_; ++place) {
        entries[place] = {(*players[place]).*value, place};
        // A single negative, infinite or NaN value clears the flag for the whole floor and sends
        // WalkTo to its rank-by-rank test, since counting works only on totals that never fall.
        growing_ = growing_ && std::isfinite(entries[place].value) && entries[place].value >= 0;
    }
    constexpr std::size_t FLOOR = 5;
    if (count_ == FLOOR) RankEntries(entries, FLOOR);
    else RankEntries(entries, count_);
}

BasketballGameHelper::ShotTerms BasketballGameHelper::ShotTermsOf(const BasketballPlayer& player) {
    // With PotentialBonus 5, Potential() -10 and DefenseRating 80, potential is 0.05 + 0.10 = 0.15
    // and defense is (80 + 5 - 10 - 50) / 500 = 0.05. A negative defense raises the shooter's
    // chance.
    ShotTerms terms{player.PotentialBonus / 100.0 + std::abs(player.Potential()) / 100.0,
                    (player.DefenseRating + player.PotentialBonus - std::abs(player.Potential()) - 50) / 500.0};
    const bool isBigMan = basketball_chances::IsBigMan(player);
    for (const bool isThree : {false, true})
        for (const bool isPaint : {false, true}) {
            const double chance = isThree ? player.Base3FieldGoalPercentage : player.BaseFieldGoalPercentage;
            // A big man's 0.45 opens at 0.30 outside the paint, for twos and threes alike.
            terms.opening[isThree][isPaint] = !isPaint && isBigMan ? chance / 1.5 : chance;
        }
    return terms;
}

bool BasketballGameHelper::ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                     bool isThreePointer, bool isPaintShot, int /*offenseStrategy*/,
                                     int /*defenseStrategy*/, BasketGameStats* shooterGameStats) {
    return ShootBall(shooter, defender, isThreePointer, isPaintShot, ShotTermsOf(shooter),
                     ShotTermsOf(defender).defense, shooterGameStats, RandomExtension::Engine());
}

std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetAssistingPlayer(const BasketballPlayer& shooter,
                                                                           const Players& offensePlayers) {
    const RankedFloor assists(offensePlayers, &BasketballPlayer::BaseAssistsPerGame);
    // A shooter found neither by object nor by id gives NONE, and then everyone listed can be
    // picked.
    const auto place = GetAssistingPlace(assists, PlaceOf(offensePlayers, &shooter));
    return place == RankedFloor::NONE ? nullptr : offensePlayers[place];
}

BasketballPlayer* BasketballGameHelper::GetRebounder(const BasketballPlayer* shooter,
                                                     const Players& listPlayers, bool isThreePointer,
                                                     bool isOffense) {
    const auto value = isOffense ? &BasketballPlayer::BaseOffenseReboundsPerGame
                                 : &BasketballPlayer::BaseDefenseReboundsPerGame;
    const RankedFloor rebounds(listPlayers, value);
    // The shooter's place matters only after a three; after a two he may rebound his own miss.
    const auto place = GetRebounderPlace(rebounds, PlaceOf(listPlayers, shooter), isThreePointer);
    return place == RankedFloor::NONE ? nullptr : listPlayers[place].get();
}

double BasketballGameHelper::GetPythagoreanProjection(const BasketballTeam& team) {
    // Returning here also avoids 0 / 0 when both totals are zero.
    if (team.PointsScored == 0) return 0;
    const double scored = std::pow(static_cast<double>(team.PointsScored), PYTHAGOREAN_EXPONENT);
    const double allowed = std::pow(static_cast<double>(team.PointsAllowed), PYTHAGOREAN_EXPONENT);
    // 110 points scored against 100 allowed project to about 0.79, equal totals to 0.5.
    return scored / (scored + allowed);
}

} // namespace xb
