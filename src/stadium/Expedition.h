#pragma once
// One expedition: an offer of the list, or the running one. It travels one
// home game at a time towards its next story, answers the stories in order
// and, after a last stretch, comes back with its artefact; at 0 morale it is
// lost.

#include "stadium/ExpeditionArtefact.h"
#include "stadium/ExpeditionStory.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class ExpeditionArcheologist;
class ExpeditionCrew;
class ExpeditionsData;
class TeamData;

class Expedition {
public:
    enum class ExpeditionDifficulty : std::int32_t { Easy = 0, Regular = 1, Hard = 2 };
    enum class ExpeditionTheme : std::int32_t { US = 0, Canada = 1, Europe = 2, Asia = 3, Egypt = 4 };
    enum class BudgetLevel : std::int32_t { Low = 0, Medium = 1, High = 2 };

    static constexpr int MIN_STORY_LENGTH = 8;
    static constexpr int MAX_STORY_LENGTH = 16;
    static constexpr int MAX_MORALE = 100;
    // An offer's second d100 below this makes it an Egypt expedition.
    static constexpr int EGYPT_ROLL = 10;

    Expedition();
    Expedition(ExpeditionStory::StoryType type, ExpeditionDifficulty difficulty, ExpeditionTheme theme);

    bool HasChoiceToMake() const { return DaysUntilNextStep == 0; }
    bool IsDead() const { return CurrentMorale == 0; }
    bool IsFinished() const;
    // A story is waiting for its answer: countdown over, stories left, crew alive.
    bool IsStoryPending() const;

    // The offer's difficulty for a d100 against P: Easy below P, Hard below 2P.
    static ExpeditionDifficulty DifficultyForRoll(int d100, int probabilityEasyOrHard);
    static ExpeditionTheme ThemeForRoll(int d100);
    // The reward's rarity for a draw x of 0..total weights.
    static ExpeditionArtefact::ArtefactRarity RarityForDraw(int x, const ExpeditionsData& data,
                                                            ExpeditionDifficulty difficulty);

    // Destination and name; an Egypt expedition is always Hard.
    void SetCity(const ExpeditionsData& data, const TeamData* teamData);
    void StartExpedition(const ExpeditionsData& data, int morale, const ExpeditionCrew& crew);
    static int GetStoriesCountForDifficulty(const ExpeditionsData& data, ExpeditionDifficulty difficulty);
    void OnGameEnd();
    void OnStoryEnd();
    void AddMorale(int morale);

    std::string Id;
    std::string Name = "Expedition";
    std::string City = "New York";
    ExpeditionStory::StoryType Type = ExpeditionStory::StoryType::Generic;
    ExpeditionDifficulty Difficulty = ExpeditionDifficulty::Regular;
    ExpeditionTheme Theme = ExpeditionTheme::US;
    std::int32_t CurrentMorale = 0;
    std::vector<std::string> ListStoriesId;
    std::int32_t NextStepIndex = 0;
    std::int32_t DaysUntilNextStep = 0;
    std::string ArtefactRewardId;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Name, City, Type, Difficulty, Theme, CurrentMorale, ListStoriesId, NextStepIndex,
           DaysUntilNextStep, ArtefactRewardId);
    }

private:
    void DrawStories(const ExpeditionsData& data);
    void DrawArtefact(const ExpeditionsData& data, const ExpeditionCrew& crew);
};

} // namespace xb
