#pragma once
// The summary of one save slot, so the main menu and the save-slot list can
// show a career without loading its season. The state hub keeps the list of
// them, in creation order, with the global data.

#include "model/SeasonConfig.h"

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class GameSaveMetadata {
public:
    GameSaveMetadata() = default;
    explicit GameSaveMetadata(std::string gameId) : GameId(std::move(gameId)) {}

    // Also names the slot folder, "Save_" + id.
    std::string GameId;
    std::string TeamLogo;
    // City and name.
    std::string TeamName;
    // Empty means no colour.
    std::string TeamColor;
    // Counted from 0.
    std::int32_t SeasonDay = 0;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsDynamicDifficultyOn = false;
    bool IsCareerMode = false;
    bool IsGodMode = false;
    bool IsMyPlayerMode = false;
    // Empty when the career was not started from a scenario.
    std::string ScenarioId;
    SeasonConfig::SpecialGameMode GameMode = SeasonConfig::SpecialGameMode::None;
    std::string CustomModName;
    // Milliseconds since 1970-01-01 UTC; 0 until the first refresh.
    double LastModificationDate = 0;
    std::int32_t SeasonsCount = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(GameId, TeamLogo, TeamName, TeamColor, SeasonDay, IsHardMode, IsExtremeMode, IsDynamicDifficultyOn,
           IsCareerMode, IsGodMode, IsMyPlayerMode, ScenarioId, GameMode, CustomModName, LastModificationDate,
           SeasonsCount);
    }

    bool operator==(const GameSaveMetadata&) const = default;
};

} // namespace xb
