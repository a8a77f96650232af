#pragma once
// The options of one baseball game, filled by whoever creates it and saved with
// it. A new config changes nothing: every flag off, every bonus 0.

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <optional>
#include <string>

namespace xb {

class BaseballGameConfig {
public:
    // The user's team; without it the difficulty modes have no effect.
    std::optional<std::string> UserTeamId;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    // Online games: a floor on hit probability, no personality effects, no big-win chronicle.
    bool IsMpMode = false;
    bool IsTowerMode = false;
    bool IsCatcherSlugfest = false;
    bool IsRetroMode = false;
    bool IsSuperLegendsMode = false;
    // Percentage points added to every hit probability.
    int ContactBonus = 0;
    // Hundredths added to the home-run multiplier.
    int PowerBonus = 0;
    // Percentage points added to the steal rate.
    int StealBonus = 0;
    // Percentage points taken from every hit probability.
    int PitchingBonus = 0;
    std::optional<std::string> PositionBonus;
    int PositionBonusValue = 0;
    int DdaLevel = 0;
    bool AreSkillsEnabled = false;

    bool IsUserTeam(const std::string& teamId) const { return UserTeamId && *UserTeamId == teamId; }

    template <class Archive> void serialize(Archive& ar) {
        ar(UserTeamId, IsHardMode, IsExtremeMode, IsMpMode, IsTowerMode, IsCatcherSlugfest, IsRetroMode,
           IsSuperLegendsMode, ContactBonus, PowerBonus, StealBonus, PitchingBonus, PositionBonus,
           PositionBonusValue, DdaLevel, AreSkillsEnabled);
    }
};

} // namespace xb
