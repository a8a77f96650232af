/*
 * Turns save-slot records into what a list can show: a reordered copy of the slots, and one line
 * of text for a slot. Nothing is kept between calls. The two key pickers return a string key or
 * null, and Describe looks up only the keys that are not null.
 */
#include "state/SaveSlotList.h"

#include "franchise/Scenario.h"
#include "model/IStringProvider.h"

#include <algorithm>

namespace xb {
namespace {

const char* DifficultyKey(const GameSaveMetadata& save) {
    // The order of the tests decides: a save marked both dynamic and hard is labelled dynamic.
    if (save.IsDynamicDifficultyOn) return "load_game_difficulty_dynamic";
    if (save.IsHardMode) return "load_game_difficulty_hard";
    if (save.IsExtremeMode) return "load_game_difficulty_extreme";
    return nullptr;
}

const char* ModeKey(const GameSaveMetadata& save) {
    if (save.IsCareerMode) return "load_game_career_mode";
    if (save.IsMyPlayerMode) return "load_game_my_player";
    if (save.GameMode == SeasonConfig::SpecialGameMode::College) return "load_game_college";
    if (save.GameMode == SeasonConfig::SpecialGameMode::EpicTiers) return "load_game_epic";
    return nullptr;
}

} // namespace

std::vector<GameSaveMetadata> SaveSlotList::SortByDate(std::vector<GameSaveMetadata> saves) {
    std::stable_sort(saves.begin(), saves.end(), [](const GameSaveMetadata& a, const GameSaveMetadata& b) {
        const bool aSaved = a.LastModificationDate > 0;
        const bool bSaved = b.LastModificationDate > 0;
        // A date of zero or less counts as never saved: 0, 50, 90 become 90, 50, 0. Two unsaved
        // slots compare equal, so the stable sort keeps their order.
        if (aSaved != bSaved) return aSaved;
        return aSaved && a.LastModificationDate > b.LastModificationDate;
    });
    return saves;
}

std::string SaveSlotList::Describe(const GameSaveMetadata& save, const IStringProvider& strings,
                                   const ScenarioMetadatas* scenarios) {
    // SeasonDay counts from zero, so a stored 0 is shown as day 1.
    std::string text = strings.GetString("day_formatter", std::to_string(save.SeasonDay + 1));
    for (const char* key : {DifficultyKey(save), ModeKey(save)})
        if (key) text += " · " + strings.GetString(key);
    if (const Scenario* scenario = scenarios ? scenarios->GetScenarioById(save.ScenarioId) : nullptr)
        text += " - " + scenario->Name;
    return text;
}

} // namespace xb
