/*
 * Carries an expedition from offer to reward. StartExpedition draws the countdown, the stories and
 * the artefact up front; OnGameEnd then counts DaysUntilNextStep down, and OnStoryEnd moves
 * NextStepIndex on and sets the next countdown. One more countdown follows the last story before
 * IsFinished holds. SetCity has to come before StartExpedition, because it can change the
 * Difficulty on which the stories and the artefact depend.
 */
#include "stadium/Expedition.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/TeamData.h"
#include "stadium/ExpeditionCrew.h"
#include "stadium/ExpeditionsData.h"

#include <algorithm>

namespace xb {
namespace {

using Rarity = ExpeditionArtefact::ArtefactRarity;

// Has to agree with the caps in RarityForDraw; otherwise the fallback in DrawArtefact could hand
// out a rarity the first draw rules out.
Rarity HighestRarity(Expedition::ExpeditionDifficulty difficulty) {
    switch (difficulty) {
    case Expedition::ExpeditionDifficulty::Easy:
        return Rarity::Rare;
    case Expedition::ExpeditionDifficulty::Hard:
        return Rarity::Brilmont;
    default:
        return Rarity::Epic;
    }
}

// The result points into the given list, so it is valid only while that list is neither changed
// nor destroyed; null when nothing passes the test.
template <class Keep> const ExpeditionArtefact* DrawAmong(const std::vector<ExpeditionArtefact>& list, Keep keep) {
    std::vector<const ExpeditionArtefact*> kept;
    for (const auto& artefact : list)
        if (keep(artefact)) kept.push_back(&artefact);
    return kept.empty() ? nullptr : ListExtensions::Sample(kept);
}

} // namespace

Expedition::Expedition() : Id(RandomExtension::GenerateShortId()) {}

Expedition::Expedition(ExpeditionStory::StoryType type, ExpeditionDifficulty difficulty, ExpeditionTheme theme)
    : Expedition() {
    Type = type;
    Difficulty = difficulty;
    Theme = theme;
}

// An expedition that was never started also counts as finished: no stories, index 0 and 0 days.
bool Expedition::IsFinished() const {
    return NextStepIndex >= static_cast<int>(ListStoriesId.size()) && DaysUntilNextStep == 0;
}

bool Expedition::IsStoryPending() const {
    return !IsDead() && HasChoiceToMake() && NextStepIndex < static_cast<int>(ListStoriesId.size());
}

// With P = 25, rolls below 25 are Easy, 25 to 49 Hard, and the rest Regular.
Expedition::ExpeditionDifficulty Expedition::DifficultyForRoll(int d100, int probabilityEasyOrHard) {
    if (d100 < probabilityEasyOrHard) return ExpeditionDifficulty::Easy;
    if (d100 < 2 * probabilityEasyOrHard) return ExpeditionDifficulty::Hard;
    return ExpeditionDifficulty::Regular;
}

Expedition::ExpeditionTheme Expedition::ThemeForRoll(int d100) {
    return d100 < EGYPT_ROLL ? ExpeditionTheme::Egypt : ExpeditionTheme::US;
}

// Adds the weights up into bounds. With 50, 30, 15 and 4 these are 50, 80, 95 and 99: 79 is
// Uncommon and 80 Rare. A draw of 95 is Epic, but Rare on Easy; 99 is Brilmont on Hard only and
// Epic on Regular.
Rarity Expedition::RarityForDraw(int x, const ExpeditionsData& data, ExpeditionDifficulty difficulty) {
    int bound = data.ProbabilityDropCommon;
    if (x < bound) return Rarity::Common;
    bound += data.ProbabilityDropUncommon;
    if (x < bound) return Rarity::Uncommon;
    bound += data.ProbabilityDropRare;
    if (x < bound || difficulty == ExpeditionDifficulty::Easy) return Rarity::Rare;
    bound += data.ProbabilityDropEpic;
    if (x < bound || difficulty == ExpeditionDifficulty::Regular) return Rarity::Epic;
    return Rarity::Brilmont;
}

// Empty lists or a null teamData leave City and Name as they were. Egypt sets Hard even when it
// has no cities to draw from.
void Expedition::SetCity(const ExpeditionsData& data, const TeamData* teamData) {
    if (Theme == ExpeditionTheme::Egypt) {
        if (!data.ExpeditionEgyptListCities.empty()) City = ListExtensions::Sample(data.ExpeditionEgyptListCities);
        Difficulty = ExpeditionDifficulty::Hard;
    } else if (teamData && !teamData->listCities.empty()) {
        City = ListExtensions::Sample(teamData->listCities).name;
    }
    // Must follow the choice of city, which is filled into the drawn name.
    if (!data.ListExpeditionNames.empty())
        Name = StringExtensions::Format(ListExtensions::Sample(data.ListExpeditionNames), City);
}

void Expedition::StartExpedition(const ExpeditionsData& data, int morale, const ExpeditionCrew& crew) {
    NextStepIndex = 0;
    CurrentMorale = morale;
    DaysUntilNextStep = RandomExtension::NextInt(MIN_STORY_LENGTH, MAX_STORY_LENGTH);
    DrawStories(data);
    DrawArtefact(data, crew);
}

void Expedition::DrawStories(const ExpeditionsData& data) {
    ListStoriesId.clear();
    const int count = GetStoriesCountForDifficulty(data, Difficulty);
    for (int i = 0; i < count; ++i) {
        // Rebuilt on each pass, since the story just drawn is no longer eligible. Stories of the
        // US theme serve every expedition, whatever its own theme.
        std::vector<const ExpeditionStory*> eligible;
        for (const auto& story : data.ListStories)
            if ((story.Type == ExpeditionStory::StoryType::Generic || story.Type == Type) &&
                (story.Theme == static_cast<int>(ExpeditionTheme::US) || story.Theme == static_cast<int>(Theme)) &&
                !ListExtensions::Contains(ListStoriesId, story.Id))
                eligible.push_back(&story);
        // A short catalogue gives a shorter expedition, never a repeated story.
        if (eligible.empty()) break;
        ListStoriesId.push_back(ListExtensions::Sample(eligible)->Id);
    }
}

// Tries three pools in turn: unowned artefacts of the drawn rarity, unowned ones up to the
// difficulty's highest, then Common ones even if the crew has them. The reward id is empty only
// when the catalogue has no Common artefact either.
void Expedition::DrawArtefact(const ExpeditionsData& data, const ExpeditionCrew& crew) {
    const Rarity rarity =
        RarityForDraw(RandomExtension::NextInt(0, data.GetTotalDropWeight()), data, Difficulty);
    const auto unowned = [&crew](const ExpeditionArtefact& a) { return !ListExtensions::Contains(crew.ListArtefactIds, a.Id); };
    const Rarity highest = HighestRarity(Difficulty);
    const ExpeditionArtefact* drawn =
        DrawAmong(data.ListArtefacts, [&](const auto& a) { return a.Rarity == rarity && unowned(a); });
    if (!drawn)
        drawn = DrawAmong(data.ListArtefacts, [&](const auto& a) { return a.Rarity <= highest && unowned(a); });
    if (!drawn) drawn = DrawAmong(data.ListArtefacts, [](const auto& a) { return a.Rarity == Rarity::Common; });
    ArtefactRewardId = drawn ? drawn->Id : std::string();
}

int Expedition::GetStoriesCountForDifficulty(const ExpeditionsData& data, ExpeditionDifficulty difficulty) {
    switch (difficulty) {
    case ExpeditionDifficulty::Hard:
        return data.HardDifficultyStoriesCount;
    case ExpeditionDifficulty::Easy:
        return data.EasyDifficultyStoriesCount;
    default:
        return data.RegularDifficultyStoriesCount;
    }
}

void Expedition::OnGameEnd() {
    // Stops at 0, so a story left unanswered stays pending while further games are played.
    DaysUntilNextStep = std::max(0, DaysUntilNextStep - 1);
}

void Expedition::OnStoryEnd() {
    // Evaluated before the index moves. On the last of 3 stories the index is 2, so a countdown is
    // still drawn for the way back; after the increment the test would fail and the expedition
    // would be finished at once.
    const bool isTravelling =
        NextStepIndex < static_cast<int>(ListStoriesId.size()) || DaysUntilNextStep > 0;
    // At 0 morale no new countdown is drawn, though the index still moves on.
    if (isTravelling && CurrentMorale > 0)
        DaysUntilNextStep = RandomExtension::NextInt(MIN_STORY_LENGTH, MAX_STORY_LENGTH);
    ++NextStepIndex;
}

void Expedition::AddMorale(int morale) {
    // 90 + 20 stays at 100 and 10 - 30 stops at 0, the exact value IsDead tests for.
    CurrentMorale = std::clamp(CurrentMorale + morale, 0, MAX_MORALE);
}

} // namespace xb
