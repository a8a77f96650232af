#pragma once
// How a baseball player enters a league: the two factories that give a new
// player his level and a believable pre-career record scaled by a level
// coefficient and small random amplitudes, and the set-ups applied after them
// (rookie bonuses, a weakened scrub pitcher, the franchise player and the
// player who comes from a prodigy career).
//
// The players' virtual set-up slots (OnPlayerGenerated, SetStatsFromProdigy,
// UpdateFromFranchisePlayer, ResetAllCareerStatsForMyPlayer) run the rules
// below; callers use those slots.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <memory>
#include <string>

namespace xb {

class ProdigyCharacter;

class BaseballPlayerGenerator {
public:
    // A level-0..3 batter at the preferred position; a coefficient of 0 or less
    // takes the level's own (0.95 of it for a rookie).
    static std::shared_ptr<BaseballBatter>
    GenerateBatter(const std::string& name, const std::string& position, int level, double initialCoeff);
    // A starter or reliever; a coefficient of 0 or less takes the level's own.
    static std::shared_ptr<BaseballPitcher> GeneratePitcher(const std::string& name, int level,
                                                            bool isStarter, double coeffArg);
    // Base innings of a generated pitcher, times one random amplitude.
    static double InningsPlayedByLevel(int level);

    static void IncreaseInitialStealsForRookie(BaseballBatter& batter, int bonus) {
        batter.initialSteals += bonus;
    }
    // More runs allowed for a scrub pitcher who came out too good.
    static void MakeReallyBad(BaseballPitcher& pitcher);
    // The initial record of a newly created franchise pitcher, from his innings.
    static void GenerateMyPlayerStartingStats(BaseballPitcher& pitcher);

    static void OnPlayerGenerated(BaseballBatter& batter, bool isRealPlayer);
    static void OnPlayerGenerated(BaseballPitcher& pitcher);

    static void SetSharedStatsFromProdigy(BaseballPlayer& player, const ProdigyCharacter& character);
    static void SetStatsFromProdigy(BaseballBatter& batter, const ProdigyCharacter& character);
    static void SetStatsFromProdigy(BaseballPitcher& pitcher, const ProdigyCharacter& character);

    // Aligns the player with the franchise player's total ratings (the fifth is
    // not used by baseball).
    static void UpdateSharedFromFranchisePlayer(BaseballPlayer& player, int stat4);
    static void UpdateFromFranchisePlayer(BaseballBatter& batter, int stat1, int stat2, int stat3, int stat4);
    static void UpdateFromFranchisePlayer(BaseballPitcher& pitcher, int stat1, int stat2, int stat3,
                                          int stat4);

    // A pitcher keeps everything but his strikeouts; a batter also loses his
    // hits, home runs and steals.
    static void ResetSharedCareerStatsForMyPlayer(BaseballPlayer& player);
    static void ResetAllCareerStatsForMyPlayer(BaseballBatter& batter);
};

} // namespace xb
