/*
 * Sets the modes of one soccer game from two sources: the season's difficulty at construction, and
 * a list of numeric codes that can only switch flags on.
 */
#include "sports/soccer/SoccerGameConfig.h"

#include "model/SeasonConfig.h"

namespace xb {

// Flags not listed here keep their in-class defaults, so the online and super modes start off.
SoccerGameConfig::SoccerGameConfig(const SeasonConfig& seasonConfig, std::string coachTeamId,
                                   bool isEliminationGame)
    : UserTeamId(std::move(coachTeamId)), IsHardMode(seasonConfig.IsHardMode),
      IsExtremeMode(seasonConfig.IsExtremeMode), IsEliminationGame(isEliminationGame) {}

void SoccerGameConfig::ImportFromModifiers(const std::vector<std::int32_t>& modifiers) {
    // Order and repeats do not matter: {4, 0, 4, 9} turns on IsSuperGks and IsHardMode, and 9
    // falls to the default.
    for (const int code : modifiers) {
        switch (code) {
        case 0:
            IsHardMode = true;
            break;
        case 1:
            IsExtremeMode = true;
            break;
        case 2:
            IsSuperDefense = true;
            break;
        case 3:
            IsSuperAttack = true;
            break;
        case 4:
            IsSuperGks = true;
            break;
        case 5:
            IsSuperTech = true;
            break;
        case 6:
            IsRookieFriday = true;
            break;
        default:
            break;
        }
    }
}

} // namespace xb
