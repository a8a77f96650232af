#pragma once
// The difficulty switches of one football game, all off by default. The hard,
// extreme and easy switches act only in a game of the user's team.

#include <vector>

namespace xb {

class FootballGameConfig {
public:
    static constexpr int MODIFIER_HARD = 1;
    static constexpr int MODIFIER_EXTREME = 2;
    static constexpr int MODIFIER_SUPER_PASSING = 3;
    static constexpr int MODIFIER_SUPER_RUNNING = 4;
    static constexpr int MODIFIER_ROOKIE_FRIDAY = 5;

    FootballGameConfig() = default;
    // Unknown codes are ignored.
    explicit FootballGameConfig(const std::vector<int>& modifiers) {
        for (const int modifier : modifiers) {
            IsHardMode = IsHardMode || modifier == MODIFIER_HARD;
            IsExtremeMode = IsExtremeMode || modifier == MODIFIER_EXTREME;
            IsSuperPassingMode = IsSuperPassingMode || modifier == MODIFIER_SUPER_PASSING;
            IsSuperRunningMode = IsSuperRunningMode || modifier == MODIFIER_SUPER_RUNNING;
            IsRookieFridayMode = IsRookieFridayMode || modifier == MODIFIER_ROOKIE_FRIDAY;
        }
    }

    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsSuperPassingMode = false;
    bool IsSuperRunningMode = false;
    // Carried for the screens; it changes nothing in the match.
    bool IsRookieFridayMode = false;
    bool IsEasyMode = false;
    bool AreSkillsEnabled = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(IsHardMode, IsExtremeMode, IsSuperPassingMode, IsSuperRunningMode, IsRookieFridayMode, IsEasyMode,
           AreSkillsEnabled);
    }
};

} // namespace xb
