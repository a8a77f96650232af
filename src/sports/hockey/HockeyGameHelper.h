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

#include <algorithm>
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
    static constexpr int FORWARD_ATTACKS_AT_MOST = 84;
    static constexpr int STRATEGY_ATTACKER_AT_MOST = 5;
    static constexpr int NO_DEFENDER_AT_MOST = 32;
    static constexpr int DEFENCEMAN_DEFENDS_AT_MOST = 84;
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
    // The same draw, giving the lists' own entries (none, one or two), so the match copies no player pointer.
    struct Defenders {
        const std::shared_ptr<HockeyPlayer>* first = nullptr;
        const std::shared_ptr<HockeyPlayer>* second = nullptr;
    };
    static Defenders DrawDefenders(const PlayerList& listOffensePlayers, const PlayerList& listDefensePlayers,
                                   const IdList& listOffenseDisabledPlayersId,
                                   const IdList& listDefendersDisabledPlayersId, bool isFastBreak);
    // These and the one-draw duels are defined below, inline: the match plays several on every action.
    static bool TryToStealPuck(const HockeyPlayer& attacker, const HockeyPlayer& defender, bool isAssist,
                               int offenseStrategy, int defenseStrategy);
    static bool IsStartingFastbreakAfterInterception(const HockeyPlayer& defender, int offenseStrategy);
    static std::shared_ptr<HockeyPlayer> GetAssistingPlayer(const PlayerList& listOffensePlayers,
                                                            const HockeyPlayer& attacker);
    // The same draw among a forward line followed by its defence pair, without joining the lists,
    // giving the list's own entry (none for no assist), so the match copies no player pointer.
    static const std::shared_ptr<HockeyPlayer>*
    DrawAssistingPlayer(const PlayerList& line, const PlayerList& pair, const HockeyPlayer& attacker);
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
    // The same faceoff, giving the taker as the line's own entry, so the match copies no player pointer.
    static std::pair<bool, const std::shared_ptr<HockeyPlayer>*>
    DrawFaceoffForAttacker(const PlayerList& listAttackers, const HockeyPlayer& defender);
    static bool TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy);
    static bool TryToHit(const HockeyPlayer& attacker, const HockeyPlayer& defender, int defenseStrategy);
    // Empty for an empty map; the earliest of the best on ties.
    static std::string GetNotablePlayerId(const HockeyGameScore::StatsMap& gamestats);
    static int GetGameScoreForGame(const HockeyGameStats& gameStats);
    // Goals scored against the goalies' goals allowed; 0 when neither side has a goal.
    static double GetPythagoreanProjection(const HockeyTeam& team);
};

// Who of a line plays, drawn without building a list of the eligible players.
namespace hockey_draws {
using PlayerList = HockeyGameHelper::PlayerList;
using IdList = HockeyGameHelper::IdList;
using HG = HockeyGameHelper;

inline bool IsDisabled(const IdList& ids, const HockeyPlayer& player) {
    return std::find(ids.begin(), ids.end(), player.Id) != ids.end();
}

// The eligible players are counted and the drawn one found again, so the
// match draws who plays without building a list on every action.
inline std::size_t CountEligible(const PlayerList& players, const IdList& disabledIds,
                                 const HockeyPlayer* excluded = nullptr) {
    std::size_t count = 0;
    for (const auto& player : players)
        if (player && player.get() != excluded && !IsDisabled(disabledIds, *player)) ++count;
    return count;
}

// The same draw as a random element of the list of eligible players; none when there is none.
inline const std::shared_ptr<HockeyPlayer>* DrawEligible(const PlayerList& players, const IdList& disabledIds,
                                                         const HockeyPlayer* excluded = nullptr) {
    if (disabledIds.empty() && !excluded) {
        // Nobody to leave out: the line itself is the list drawn from.
        if (players.empty()) return nullptr;
        const auto drawn = RandomExtension::NextInt(0, static_cast<int>(players.size()) - 1);
        const auto& player = players[static_cast<std::size_t>(drawn)];
        if (player) return &player;
    }
    const std::size_t count = CountEligible(players, disabledIds, excluded);
    if (count == 0) return nullptr;
    auto drawn = static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(count) - 1));
    for (const auto& player : players)
        if (player && player.get() != excluded && !IsDisabled(disabledIds, *player) && drawn-- == 0)
            return &player;
    return nullptr;
}

// The draw of RandomExtension::GetRandomElementOfList, giving the list's own entry instead of a copy.
inline const std::shared_ptr<HockeyPlayer>& RandomElement(const PlayerList& players) {
    static const std::shared_ptr<HockeyPlayer> none;
    if (players.empty()) return none;
    return players[static_cast<std::size_t>(
        RandomExtension::NextInt(0, static_cast<int>(players.size()) - 1))];
}

inline int PositionOfStrategy(int offenseStrategy) {
    switch (offenseStrategy) {
    case HG::OFFENSE_STRATEGY_RIGHT_WING:
        return HockeyPlayer::POSITION_RIGHT_WING;
    case HG::OFFENSE_STRATEGY_CENTER:
        return HockeyPlayer::POSITION_CENTER;
    case HG::OFFENSE_STRATEGY_LEFT_WING:
        return HockeyPlayer::POSITION_LEFT_WING;
    default:
        return -1;
    }
}

} // namespace hockey_draws

inline const std::shared_ptr<HockeyPlayer>&
HockeyGameHelper::GetAttacker(const PlayerList& listOffensePlayers, const PlayerList& listDefensePlayers,
                              const IdList& listDisabledPlayersId, int offenseStrategy) {
    if (RandomExtension::RollD100() <= FORWARD_ATTACKS_AT_MOST) {
        const auto* forward = hockey_draws::DrawEligible(listOffensePlayers, listDisabledPlayersId);
        if (!forward) return hockey_draws::RandomElement(listDefensePlayers);
        if (RandomExtension::RollD100() <= STRATEGY_ATTACKER_AT_MOST) {
            const int position = hockey_draws::PositionOfStrategy(offenseStrategy);
            for (const auto& candidate : listOffensePlayers)
                if (candidate && !hockey_draws::IsDisabled(listDisabledPlayersId, *candidate) &&
                    candidate->PreferedPosition == position)
                    return candidate;
        }
        return *forward;
    }
    const auto* defenseman = hockey_draws::DrawEligible(listDefensePlayers, listDisabledPlayersId);
    if (!defenseman) return hockey_draws::RandomElement(listOffensePlayers);
    return *defenseman;
}

inline HockeyGameHelper::Defenders
HockeyGameHelper::DrawDefenders(const PlayerList& listOffensePlayers, const PlayerList& listDefensePlayers,
                                const IdList& listOffenseDisabledPlayersId,
                                const IdList& listDefendersDisabledPlayersId, bool isFastBreak) {
    Defenders defenders;
    // Each roll is drawn only when the condition before it holds.
    if (isFastBreak && RandomExtension::RollD100() <= NO_DEFENDER_AT_MOST) return defenders;
    const auto attackingPenalties = listOffenseDisabledPlayersId.size();
    const auto defendingPenalties = listDefendersDisabledPlayersId.size();
    if (attackingPenalties < defendingPenalties && RandomExtension::RollD100() <= NO_DEFENDER_AT_MOST)
        return defenders;
    const PlayerList& group =
        RandomExtension::RollD100() <= DEFENCEMAN_DEFENDS_AT_MOST ? listDefensePlayers : listOffensePlayers;
    defenders.first = hockey_draws::DrawEligible(group, listDefendersDisabledPlayersId);
    if (attackingPenalties > defendingPenalties && RandomExtension::RollD100() <= NO_DEFENDER_AT_MOST) {
        const HockeyPlayer* chosen = defenders.first ? defenders.first->get() : nullptr;
        defenders.second =
            hockey_draws::DrawEligible(listDefensePlayers, listDefendersDisabledPlayersId, chosen);
        if (!defenders.first) std::swap(defenders.first, defenders.second);
    }
    return defenders;
}

inline void HockeyGameHelper::GetListDefenders(const PlayerList& listOffensePlayers,
                                               const PlayerList& listDefensePlayers,
                                               const IdList& listOffenseDisabledPlayersId,
                                               const IdList& listDefendersDisabledPlayersId, bool isFastBreak,
                                               PlayerList& defenders) {
    defenders.clear();
    const auto drawn = DrawDefenders(listOffensePlayers, listDefensePlayers, listOffenseDisabledPlayersId,
                                     listDefendersDisabledPlayersId, isFastBreak);
    for (const auto* each : {drawn.first, drawn.second})
        if (each) defenders.push_back(*each);
}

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
