#pragma once
// The duel tests of a hockey game: who attacks and who defends on the ice,
// and whether a steal, a fast break, a foul, a hit, a block, a faceoff, an
// assist or a shot succeeds, from the players' base rates, the lines'
// strategies and the game's difficulty. A player's training bonus and his
// potential bonus count alike in every test. Also a player's game score and a
// team's projected winning share.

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

} // namespace xb
