#pragma once
// The chance tests of a basketball possession: steal, shot, block, assist and
// rebound, each drawn from the shared generator; and the Pythagorean share of
// wins a team's points project. Only a shot changes state: it uses up the
// shooter's shot bonus.

#include <memory>
#include <vector>

namespace xb {

class BasketGameConfig;
class BasketGameStats;
class BasketballPlayer;
class BasketballTeam;

class BasketballGameHelper {
public:
    using Players = std::vector<std::shared_ptr<BasketballPlayer>>;

    // The chance lies in 10..50 %.
    static bool TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                           const BasketballTeam* defenseTeam, const BasketGameConfig* config);
    // Before any block; the chance lies in 15..75 %. The strategies are not read.
    static bool ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                          bool isThreePointer, bool isPaintShot, int offenseStrategy, int defenseStrategy,
                          BasketGameStats* shooterGameStats);
    // The chance lies in 0..50 %.
    static bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                               bool isThreePointer, const BasketGameConfig* config);
    // A floor mate of the shooter, likelier the more he assists; the floor
    // must hold another player.
    static std::shared_ptr<BasketballPlayer> GetAssistingPlayer(const BasketballPlayer& shooter,
                                                                const Players& offensePlayers);
    // Without an offensive rebounder the defense gets the ball, without a
    // defensive one the offense.
    static bool AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                        const BasketballPlayer* defRebounder, double offenseBonus,
                                        double defenseBonus);
    // The shooter of a missed three never rebounds it; the list must hold a
    // candidate, and owns the one picked.
    static BasketballPlayer* GetRebounder(const BasketballPlayer* shooter, const Players& listPlayers,
                                          bool isThreePointer, bool isOffense);
    // 0 for a team without points scored.
    static double GetPythagoreanProjection(const BasketballTeam& team);
};

} // namespace xb
