#pragma once
// The duel tests of a hockey game: who attacks and who defends on the ice,
// and whether a steal, a fast break, a foul, a hit, a block, a faceoff, an
// assist or a shot succeeds, from the players' base rates, the lines'
// strategies and the game's difficulty. A player's training bonus and his
// potential bonus count alike in every test. Also a player's game score and a
// team's projected winning share.

#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "sports/hockey/HockeyGameScore.h"
#include "sports/hockey/HockeyPlayer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class HockeyGameConfig;
class HockeyTeam;
class SportsTeam;

class HockeyGameHelper {
public:
    using PlayerList = std::vector<std::shared_ptr<HockeyPlayer>>;
    using IdList = std::vector<std::string>;

    static constexpr int OFFENSE_STRATEGY_FAST_OFFENSE = 0;
    static constexpr int OFFENSE_STRATEGY_ASSISTS = 1;
    static constexpr int OFFENSE_STRATEGY_MORE_SHOTS = 2;
    static constexpr int OFFENSE_STRATEGY_RIGHT_WING = 3;
    static constexpr int OFFENSE_STRATEGY_CENTER = 4;
    static constexpr int OFFENSE_STRATEGY_LEFT_WING = 5;
    static constexpr int DEFENSE_STRATEGY_PHYSICAL_DEFENSE = 0;
    static constexpr int DEFENSE_STRATEGY_PASSES = 1;
    static constexpr int DEFENSE_STRATEGY_INTERCEPTIONS = 2;
    static constexpr int DEFENSE_STRATEGY_WINGS = 3;
    static constexpr int DEFENSE_STRATEGY_CENTER = 4;
    static constexpr double ASSISTED_STEAL_CHANCE = 0.8;
    // What a strategy adds to or takes from a chance.
    static constexpr double STRATEGY_SHIFT = 0.02;

    // A training bonus and the potential bonus, as a share of a chance.
    static double BonusShare(int trainingBonus, const HockeyPlayer& player) {
        return (trainingBonus / 100.0 + player.PotentialBonus / 100.0) * 0.5;
    }

    // A side's forward line and defence pair, and the ids of its penalized players.
    // The attacker is one of the lists' own entries (an empty pointer for none), so no action copies one.
    static const std::shared_ptr<HockeyPlayer>& GetAttacker(const PlayerList& listOffensePlayers,
                                                            const PlayerList& listDefensePlayers,
                                                            const IdList& listDisabledPlayersId,
                                                            int offenseStrategy);
    // The defending side's line and pair; the first ids are the attacking side's
    // penalized players. `defenders` is cleared and filled, so the match reuses one list.
    static void GetListDefenders(const PlayerList& listOffensePlayers, const PlayerList& listDefensePlayers,
                                 const IdList& listOffenseDisabledPlayersId,
                                 const IdList& listDefendersDisabledPlayersId, bool isFastBreak,
                                 PlayerList& defenders);
    // The one-draw duels are defined below, inline: the match plays several on every action.
    static bool TryToStealPuck(const HockeyPlayer& attacker, const HockeyPlayer& defender, bool isAssist,
                               int offenseStrategy, int defenseStrategy);
    static bool IsStartingFastbreakAfterInterception(const HockeyPlayer& defender, int offenseStrategy);
    static std::shared_ptr<HockeyPlayer> GetAssistingPlayer(const PlayerList& listOffensePlayers,
                                                            const HockeyPlayer& attacker);
    // The same draw among a forward line followed by its defence pair, without joining the lists.
    static std::shared_ptr<HockeyPlayer> GetAssistingPlayer(const PlayerList& line, const PlayerList& pair,
                                                            const HockeyPlayer& attacker);
    // The chance that the goalie stops the shot, 0.78 to 0.96; no draw.
    static double GetShotStopChance(const SportsTeam& offenseTeam, const HockeyPlayer& attacker,
                                    const HockeyPlayer& goalie, const HockeyPlayer* assistingPlayer,
                                    double attackerMalus, int offenseStrategy, int defenseStrategy,
                                    const HockeyGameConfig* gameConfig);
    // True for a goal.
    static bool ShotForGoal(const SportsTeam& offenseTeam, const HockeyPlayer& attacker, const HockeyPlayer& goalie,
                            const HockeyPlayer* assistingPlayer, double attackerMalus, int offenseStrategy,
                            int defenseStrategy, const HockeyGameConfig* gameConfig);
    static bool HasPlayerFouled(const HockeyPlayer& player);
    // Whether the attacking side won, and who of its line took the faceoff.
    static std::pair<bool, std::shared_ptr<HockeyPlayer>> DoFaceoffForAttacker(const PlayerList& listAttackers,
                                                                               const HockeyPlayer& defender);
    static bool TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy);
    static bool TryToHit(const HockeyPlayer& attacker, const HockeyPlayer& defender, int defenseStrategy);
    // Empty for an empty map; the earliest of the best on ties.
    static std::string GetNotablePlayerId(const HockeyGameScore::StatsMap& gamestats);
    static int GetGameScoreForGame(const HockeyGameStats& gameStats);
    // Goals scored against the goalies' goals allowed; 0 when neither side has a goal.
    static double GetPythagoreanProjection(const HockeyTeam& team);
};

inline bool HockeyGameHelper::TryToStealPuck(const HockeyPlayer& /*attacker*/, const HockeyPlayer& defender,
                                             bool isAssist, int offenseStrategy, int defenseStrategy) {
    double chance = isAssist ? ASSISTED_STEAL_CHANCE : HockeyGameConsts::PUCK_INTERCEPT_PROBABILITY;
    if (offenseStrategy == OFFENSE_STRATEGY_MORE_SHOTS) chance += STRATEGY_SHIFT;
    if (defenseStrategy == DEFENSE_STRATEGY_INTERCEPTIONS) chance -= STRATEGY_SHIFT;
    chance += defender.BaseHitsPerGame * 2 / 100;
    return RandomExtension::NextDouble() < chance;
}

inline bool HockeyGameHelper::IsStartingFastbreakAfterInterception(const HockeyPlayer& defender,
                                                                   int offenseStrategy) {
    double chance = defender.BaseHitsPerGame * 30;
    if (offenseStrategy == OFFENSE_STRATEGY_FAST_OFFENSE) chance += 2;
    return chance > RandomExtension::RollD100();
}

inline bool HockeyGameHelper::HasPlayerFouled(const HockeyPlayer& player) {
    return RandomExtension::NextDouble() <
           0.01 + player.GetFoulsPerGame() / HockeyGameConsts::ACTIONS_PER_GAME * 30 * 2 * 4;
}

inline bool HockeyGameHelper::TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker,
                                             int defenseStrategy) {
    double chance = BonusShare(defender.TrainingBonusStats3, defender) +
                    defender.BaseBlocksPerGame / HockeyGameConsts::ACTIONS_PER_GAME * 3 * 1.5 * 15;
    if (defenseStrategy == DEFENSE_STRATEGY_CENTER && attacker.IsCenterPlayer()) chance += 0.02;
    if (defenseStrategy == DEFENSE_STRATEGY_WINGS && attacker.IsWingPlayer()) chance += 0.01;
    return RandomExtension::NextDouble() < chance;
}

inline bool HockeyGameHelper::TryToHit(const HockeyPlayer& /*attacker*/, const HockeyPlayer& defender,
                                       int defenseStrategy) {
    const double chance = (defenseStrategy == DEFENSE_STRATEGY_PHYSICAL_DEFENSE ? 0.01 : 0) +
                          defender.BaseHitsPerGame / HockeyGameConsts::ACTIONS_PER_GAME * 3 * 8 +
                          BonusShare(defender.TrainingBonusStats4, defender);
    return RandomExtension::NextDouble() < chance;
}

} // namespace xb
