#pragma once
// The modes of one soccer game: difficulty, the online modifiers and whether
// a draw is allowed.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class SeasonConfig;

class SoccerGameConfig {
public:
    static constexpr int EASY_MODE_MALUS = 5;

    SoccerGameConfig() = default;
    SoccerGameConfig(const SeasonConfig& seasonConfig, std::string coachTeamId, bool isEliminationGame);

    // Sets one flag per code (0 hard, 1 extreme, 2 super defence, 3 super
    // attack, 4 super goalkeepers, 5 super technique, 6 rookie Friday) and
    // never clears one; other codes are ignored.
    void ImportFromModifiers(const std::vector<std::int32_t>& modifiers);

    std::string UserTeamId;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsMpMode = false;
    // Play goes on until a goal.
    bool IsEliminationGame = false;
    // Taken off the user's shots outside the hard, extreme and online modes.
    std::int32_t EasyModeMalus = EASY_MODE_MALUS;
    bool IsSuperDefense = false;
    bool IsSuperAttack = false;
    bool IsSuperGks = false;
    bool IsSuperTech = false;
    bool IsRookieFriday = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(UserTeamId, IsHardMode, IsExtremeMode, IsMpMode, IsEliminationGame, EasyModeMalus, IsSuperDefense,
           IsSuperAttack, IsSuperGks, IsSuperTech, IsRookieFriday);
    }
};

} // namespace xb
