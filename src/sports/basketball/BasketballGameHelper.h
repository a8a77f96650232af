#pragma once
// The chance tests of a basketball possession: steal, shot, block, assist and
// rebound, each drawn from the shared generator; and the Pythagorean share of
// wins a team's points project. Only a shot changes state: it uses up the
// shooter's shot bonus.

#include "model/RandomExtension.h"
#include "sports/basketball/BasketGameConfig.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace xb {

class BasketballTeam;

// A floor's players ranked by one base value, highest first and ties in floor
// order, with the total of the ranking without each place. A game ranks each
// floor once when it changes instead of at every rebound and assist; base
// values do not move during a game.
class RankedFloor {
public:
    using Players = std::vector<std::shared_ptr<BasketballPlayer>>;
    static constexpr std::size_t MAX = 16;
    // A place no player holds: nobody is left out.
    static constexpr std::size_t NONE = MAX;

    RankedFloor() { sums_[0] = 0; }
    // std::invalid_argument for more than MAX players.
    RankedFloor(const Players& players, double BasketballPlayer::*value) { Rank(players, value); }
    // Ranks the players anew in place, as the constructor does.
    void Rank(const Players& players, double BasketballPlayer::*value);

    std::size_t Size() const { return count_; }
    // Summed in rank order, as the walk adds them up.
    double Sum(std::size_t excluded) const { return sums_[excluded < count_ ? excluded : count_]; }
    // The place of the first whose running total passes the draw, `excluded`
    // left out; a uniformly drawn one when none does; NONE without candidates.
    std::size_t WalkTo(double draw, std::size_t excluded) const {
        return WalkTo(draw, excluded, RandomExtension::Engine());
    }
    // The same drawing from an engine the caller fetched once for a run of draws.
    std::size_t WalkTo(double draw, std::size_t excluded, MersenneTwister64& engine) const;

private:
    // One walk's running totals in rank order with the place of each, the one left out skipped: a left-out
    // row ends in one total no draw reaches.
    struct Walk {
        std::array<double, MAX> totals;
        std::array<std::uint8_t, MAX> places;
    };
    struct Entry {
        double value;
        std::size_t place;
    };
    // Sorts the entries and builds the walks of `count` players.
    void RankEntries(std::array<Entry, MAX>& entries, std::size_t count);

    // By left-out place, the last for none; only those up to Size() are written.
    std::array<Walk, MAX + 1> walks_;
    std::array<double, MAX + 1> sums_;
    std::size_t count_ = 0;
    // Every value finite and not negative, so that each walk's totals only grow.
    bool growing_ = true;
};

class BasketballGameHelper {
public:
    using Players = std::vector<std::shared_ptr<BasketballPlayer>>;

    // The chance lies in 10..50 %.
    static bool TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                           const BasketballTeam* defenseTeam, const BasketGameConfig* config) {
        return TryToSteal(shooter, defender, defenseTeam, config, RandomExtension::Engine());
    }
    // Each chance test also draws from an engine the caller fetched once for the action's draws.
    static bool TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                           const BasketballTeam* defenseTeam, const BasketGameConfig* config,
                           MersenneTwister64& engine);
    // Before any block; the chance lies in 15..75 %. The strategies are not read.
    static bool ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                          bool isThreePointer, bool isPaintShot, int offenseStrategy, int defenseStrategy,
                          BasketGameStats* shooterGameStats);
    // A player's own shot terms, fixed for a game: what his potential adds to his shots and what
    // his defense takes from a shot against him.
    struct ShotTerms {
        double potential = 0;
        double defense = 0;
        // His opening chance by [three][paint], a big man's off-paint divisor applied: the division
        // would otherwise open the chain of operations that the shot's hard-to-predict outcome waits on.
        std::array<std::array<double, 2>, 2> opening{};
    };
    static ShotTerms ShotTermsOf(const BasketballPlayer& player);
    // The same shot with both players' terms worked out before, so that a game spares their divisions.
    static bool ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                          bool isThreePointer, bool isPaintShot, const ShotTerms& shooterTerms,
                          double defenderDefense, BasketGameStats* shooterGameStats, MersenneTwister64& engine);
    // The chance lies in 0..50 %.
    static bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                               bool isThreePointer, const BasketGameConfig* config) {
        return TryToBlockShot(shooter, defender, isThreePointer, config, RandomExtension::Engine());
    }
    static bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                               bool isThreePointer, const BasketGameConfig* config, MersenneTwister64& engine);
    // A floor mate of the shooter, likelier the more he assists; the floor
    // must hold another player.
    static std::shared_ptr<BasketballPlayer> GetAssistingPlayer(const BasketballPlayer& shooter,
                                                                const Players& offensePlayers);
    // The same pick on a floor ranked by assists, by places; NONE when none.
    static std::size_t GetAssistingPlace(const RankedFloor& assists, std::size_t shooterPlace) {
        return GetAssistingPlace(assists, shooterPlace, RandomExtension::Engine());
    }
    static std::size_t GetAssistingPlace(const RankedFloor& assists, std::size_t shooterPlace,
                                         MersenneTwister64& engine);
    // Without an offensive rebounder the defense gets the ball, without a
    // defensive one the offense.
    static bool AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                        const BasketballPlayer* defRebounder, double offenseBonus,
                                        double defenseBonus) {
        return AttackerTryingToRebound(offRebounder, defRebounder, offenseBonus, defenseBonus,
                                       RandomExtension::Engine());
    }
    static bool AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                        const BasketballPlayer* defRebounder, double offenseBonus,
                                        double defenseBonus, MersenneTwister64& engine);
    // The shooter of a missed three never rebounds it; the list must hold a
    // candidate, and owns the one picked.
    static BasketballPlayer* GetRebounder(const BasketballPlayer* shooter, const Players& listPlayers,
                                          bool isThreePointer, bool isOffense);
    // The same pick on a floor ranked by the side's rebounds, by places
    // (shooterPlace NONE for the defense); NONE when none.
    static std::size_t GetRebounderPlace(const RankedFloor& rebounds, std::size_t shooterPlace,
                                         bool isThreePointer) {
        return GetRebounderPlace(rebounds, shooterPlace, isThreePointer, RandomExtension::Engine());
    }
    static std::size_t GetRebounderPlace(const RankedFloor& rebounds, std::size_t shooterPlace,
                                         bool isThreePointer, MersenneTwister64& engine);
    // 0 for a team without points scored.
    static double GetPythagoreanProjection(const BasketballTeam& team);
};

// Inline: a missed shot makes two of these picks and a shot's assist one, and calls into another unit would
// stand between draws that are otherwise a few instructions each.
inline std::size_t RankedFloor::WalkTo(double draw, std::size_t excluded, MersenneTwister64& engine) const {
    const bool skips = excluded < count_;
    const std::size_t candidates = count_ - skips;
    if (candidates == 0) return NONE;
    const Walk& walk = walks_[skips ? excluded : count_];
    std::size_t passed = 0;
    if (growing_) {
        // Totals that only grow put the first above the draw right after all those not above it: counted
        // without a test per rank, which the draw made unpredictable.
        for (std::size_t i = 0; i < count_; ++i)
            passed += walk.totals[i] <= draw;
    } else {
        while (passed < candidates && !(walk.totals[passed] > draw))
            ++passed;
    }
    if (passed < candidates) return walk.places[passed];
    // The nth candidate in rank order.
    return walk.places[static_cast<std::size_t>(RandomExtension::NextInt(engine, 0, static_cast<int>(candidates) - 1))];
}

inline std::size_t BasketballGameHelper::GetAssistingPlace(const RankedFloor& assists, std::size_t shooterPlace,
                                                           MersenneTwister64& engine) {
    return assists.WalkTo(RandomExtension::NextDouble(engine) * assists.Sum(shooterPlace), shooterPlace, engine);
}

inline std::size_t BasketballGameHelper::GetRebounderPlace(const RankedFloor& rebounds, std::size_t shooterPlace,
                                                           bool isThreePointer, MersenneTwister64& engine) {
    const std::size_t excluded = isThreePointer ? shooterPlace : RankedFloor::NONE;
    return rebounds.WalkTo(RandomExtension::NextDouble(engine) * std::floor(rebounds.Sum(excluded)), excluded,
                           engine);
}

// Inline too: each shot and steal attempt draws through these, and a call into another unit
// stands between draws of a few instructions each.
namespace basketball_chances {

inline double LevelFactor(const BasketballPlayer& defender, const BasketballPlayer& attacker) {
    return 1 + 0.01 * (defender.PlayerLevel - attacker.PlayerLevel);
}

inline bool IsBigMan(const BasketballPlayer& player) {
    return player.Position == BasketballPlayer::POSITION_PF ||
           player.Position == BasketballPlayer::POSITION_CENTER;
}

} // namespace basketball_chances

inline bool BasketballGameHelper::TryToSteal(const BasketballPlayer& shooter,
                                             const BasketballPlayer& defender,
                                             const BasketballTeam* /*defenseTeam*/,
                                             const BasketGameConfig* config, MersenneTwister64& engine) {
    double chance = defender.BaseStealsPerGame / 42;
    if (std::abs(defender.BaseStealsPerGame - shooter.BaseTurnoversPerGame) > 10)
        chance *= shooter.BaseTurnoversPerGame > defender.BaseStealsPerGame ? 1.1 : 0.9;
    chance *= basketball_chances::LevelFactor(defender, shooter);
    if (config && config->IsSuperStealEnabled) chance *= 2;
    return RandomExtension::NextDouble(engine) < std::clamp(chance, 0.1, 0.5);
}

inline bool BasketballGameHelper::ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                            bool isThreePointer, bool isPaintShot, const ShotTerms& shooterTerms,
                                            double defenderDefense, BasketGameStats* shooterGameStats,
                                            MersenneTwister64& engine) {
    double chance = shooterTerms.opening[isThreePointer][isPaintShot];
    chance += shooterTerms.potential;
    if (shooterGameStats) {
        chance += shooterGameStats->ShotBonus / 100.0;
        shooterGameStats->ShotBonus = 0;
    }
    // A taller code than the defender's helps a two, a smaller one a three.
    const int heightEdge =
        isThreePointer ? defender.Position - shooter.Position : shooter.Position - defender.Position;
    chance = (chance - defenderDefense) * (1 + 0.02 * heightEdge);
    if (shooter.IsInjured()) chance -= 0.2;
    if (defender.IsInjured()) chance += 0.2;
    chance -= (100 - shooter.GameEnergy) / 1000.0;
    return RandomExtension::NextDouble(engine) < std::clamp(chance, 0.15, 0.75);
}

inline bool BasketballGameHelper::TryToBlockShot(const BasketballPlayer& shooter,
                                                 const BasketballPlayer& defender, bool isThreePointer,
                                                 const BasketGameConfig* config, MersenneTwister64& engine) {
    double chance = defender.BaseBlocksPerGame / 20 * basketball_chances::LevelFactor(defender, shooter);
    if (isThreePointer) chance /= 3;
    if (config && config->IsSuperBlockEnabled) chance *= 2;
    return RandomExtension::NextDouble(engine) < std::clamp(chance, 0.0, 0.5);
}

inline bool BasketballGameHelper::AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                                          const BasketballPlayer* defRebounder,
                                                          double offenseBonus, double defenseBonus,
                                                          MersenneTwister64& engine) {
    if (!offRebounder) return false;
    if (!defRebounder) return true;
    const double o = offRebounder->BaseOffenseReboundsPerGame;
    const double d = defRebounder->BaseDefenseReboundsPerGame;
    const double chance = offenseBonus / 100 + o / (o + d) - defenseBonus / 100 +
                          offRebounder->TrainingReboundsLevel / 100.0 -
                          defRebounder->TrainingReboundsLevel / 100.0;
    return RandomExtension::NextDouble(engine) < chance;
}

} // namespace xb
