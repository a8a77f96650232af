/*
 * Holds the options as plain public values with defaults, and writes and reads them through one
 * cereal member list. The difficulty is spread over two flags that the three setters change
 * together, so code that writes them directly has to keep at most one set.
 */
#pragma once
// The options of one save's league, fixed when the game is created. The season
// keeps it and every rule asks it; each sport may derive its own configuration.

#include <cstdint>
#include <string>

#include <cereal/types/string.hpp>

namespace xb {

class SeasonConfig {
public:
    // The archive stores the number and not the name, so a value already in use must keep its
    // number.
    enum class SpecialGameMode : std::int32_t { None = 0, EpicTiers = 1, College = 2, Arcade = 3 };

    SeasonConfig() = default;
    // Virtual so that a sport's derived configuration can be destroyed through a pointer to this
    // class.
    virtual ~SeasonConfig() = default;

    void ChangeToRegularDifficulty();
    void ChangeToHardDifficulty();
    void ChangeToExtremeDifficulty();
    void LoadMod(int modId, const std::string& modName);

    int OriginYear = 2023;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsChallengeMode = false;
    bool IsDynamicDifficultyOn = false;
    bool AreTradesOpen = true;
    bool ArePayrollBonusEnabled = true;
    bool IsWomenLeague = false;
    bool IsRivalryEnabled = true;
    bool IsGodMode = false;
    bool IsUsingFantasyDraft = false;
    bool IsMyFranchisePlayerMode = false;
    SpecialGameMode SpecialSelectedGameMode = SpecialGameMode::None;
    bool IsSuperLegendsMode = false;
    bool IsUsingRandomRosters = false;
    bool CanPlayMpMode = true;
    bool CanConfigureSave = false;
    bool IsTimeLimited = false;
    int MaxSeasons = -1;
    bool IsForcingTeam = false;
    // Filled by default while IsForcingTeam is off, so a name here does not by itself mean that a
    // team is forced.
    std::string ForcedTeam = "Seattle";
    bool HasLimitedPayroll = false;
    // Stored for old saves; no rule reads it.
    bool HasEasyTrade = false;
    // Only applies while HasLimitedPayroll is set.
    int MaxPayroll = 150;
    bool AreLegendsDisabledInDailyBonus = false;
    std::string ScenarioId;
    bool IsCoachCareerMode = false;
    bool AreAutoPortraitsEnabled = false;
    bool AreHardInjuriesEnabled = false;
    bool IsShortSeason = false;
    bool Is16TeamsLeague = false;
    bool AreSkillsForcedEnabled = false;
    bool IsModdedConfig = false;
    int ModId = 0;
    std::string ModName;

    template <class Archive> void serialize(Archive& ar) {
        // The order is the format: values are matched by position, so a member moved or inserted
        // midway would make the later ones read wrong values. HasEasyTrade keeps its place for
        // that reason.
        ar(OriginYear, IsHardMode, IsExtremeMode, IsChallengeMode, IsDynamicDifficultyOn, AreTradesOpen,
           ArePayrollBonusEnabled, IsWomenLeague, IsRivalryEnabled, IsGodMode, IsUsingFantasyDraft,
           IsMyFranchisePlayerMode, SpecialSelectedGameMode, IsSuperLegendsMode, IsUsingRandomRosters,
           CanPlayMpMode, CanConfigureSave, IsTimeLimited, MaxSeasons, IsForcingTeam, ForcedTeam,
           HasLimitedPayroll, HasEasyTrade, MaxPayroll, AreLegendsDisabledInDailyBonus, ScenarioId,
           IsCoachCareerMode, AreAutoPortraitsEnabled, AreHardInjuriesEnabled, IsShortSeason, Is16TeamsLeague,
           AreSkillsForcedEnabled, IsModdedConfig, ModId, ModName);
    }
};

} // namespace xb
