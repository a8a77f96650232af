/*
 * Checks how saved games are listed: the order by last play and the one-line summary of each slot,
 * both worked out from metadata built in memory.
 */
#include "state/SaveSlotList.h"

#include "franchise/Scenario.h"
#include "support/KeyStrings.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// A last play of 0 stands for a slot that was never saved.
GameSaveMetadata Slot(const std::string& id, double lastPlayed) {
    GameSaveMetadata save(id);
    save.LastModificationDate = lastPlayed;
    return save;
}

TEST(SaveSlotList, NeverSavedSlotsComeLastInTheirStoredOrder) {
    // The played slots go from newest to oldest, 300, 200, 100, and the two zeros keep the order
    // they came in.
    const auto sorted = SaveSlotList::SortByDate(
        {Slot("new1", 0), Slot("old", 100), Slot("new2", 0), Slot("recent", 300), Slot("mid", 200)});
    std::vector<std::string> ids;
    for (const auto& save : sorted)
        ids.push_back(save.GameId);
    EXPECT_EQ(ids, (std::vector<std::string>{"recent", "mid", "old", "new1", "new2"}));
}

TEST(SaveSlotList, TheSummaryNamesTheDayOneDifficultyOneModeAndTheScenario) {
    // Only the day has a text here. Other keys come back in brackets, so the expected lines show
    // which key was asked for.
    const test::KeyStrings strings(std::map<std::string, std::string>{{"day_formatter", "Day"}});
    ScenarioMetadatas scenarios;
    Scenario rebuild;
    rebuild.Id = "REBUILD";
    rebuild.Name = "The Long Rebuild";
    scenarios.ListScenarios.push_back(rebuild);

    GameSaveMetadata hardCareer("a");
    hardCareer.IsHardMode = true;
    hardCareer.IsCareerMode = true;
    GameSaveMetadata dynamicCollege("b");
    dynamicCollege.IsDynamicDifficultyOn = true;
    // Both difficulty flags are set, and the summary names the dynamic one alone.
    dynamicCollege.IsHardMode = true;
    dynamicCollege.GameMode = SeasonConfig::SpecialGameMode::College;
    dynamicCollege.ScenarioId = "REBUILD";
    GameSaveMetadata unknownScenario("c");
    // No scenario has this id, so the line ends after the day, without a dash or a name.
    unknownScenario.ScenarioId = "GONE";

    EXPECT_EQ(SaveSlotList::Describe(hardCareer, strings, &scenarios),
              "Day · [load_game_difficulty_hard] · [load_game_career_mode]");
    EXPECT_EQ(SaveSlotList::Describe(dynamicCollege, strings, &scenarios),
              "Day · [load_game_difficulty_dynamic] · [load_game_college] - The Long Rebuild");
    EXPECT_EQ(SaveSlotList::Describe(unknownScenario, strings, &scenarios), "Day");
}

} // namespace
} // namespace xb
