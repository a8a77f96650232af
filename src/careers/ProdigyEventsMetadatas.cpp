/*
 * Decides whether a story event happens, picks it and turns its templates into finished text. A
 * roll is held against the games played since the last attempt, the catalogues are filtered by
 * position, history and conditions, and one event is copied and given its names. Those names stay
 * in the event's State, so its texts agree with each other however often they are built. Text
 * building first settles the template's alternatives, then replaces tokens from an ordered list in
 * which earlier entries win.
 */
#include "careers/ProdigyEventsMetadatas.h"

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "careers/ProdigyTokens.h"
#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>

namespace xb {
namespace {

// The pointer to member selects which word list to draw from, so one function serves them all.
// While the procedural text metadata is not there, the word is an empty string.
std::string DrawWord(const ProceduralTextSample ProceduralTextMetadata::*list) {
    const auto& text = ProdigyEngine::GetInstance().ProceduralTextEngine.GetProceduralTextMetadata();
    return text ? ((*text).*list).GenerateText() : std::string{};
}

// Pairs each token with a function rather than a value: ReplaceProdigyTokens calls it when the
// token first turns up, so no book or film is drawn for a text that names none. The functions hold
// a reference to the character and must not outlive it.
ProdigyTokens EntourageTokens(const ProdigyCharacter& character) {
    return {
        {"NAME", [&] { return character.Name; }},
        {"COACH", [&] { return character.EntourageCoachName; }},
        {"GIRLFRIEND", [&] { return character.EntourageGirlfriend; }},
        {"FRIEND", [&] { return character.EntourageBestFriend; }},
        {"PUNIV", [&] { return character.University; }},
        {"BOOK", [] { return DrawWord(&ProceduralTextMetadata::ListBooks); }},
        {"RTEAM", [] { return DrawWord(&ProceduralTextMetadata::ListSportsTeamNames); }},
        {"MOVIE", [] { return DrawWord(&ProceduralTextMetadata::ListSimpleMovies); }},
        {"TEAMMATE", [&] { return RandomExtension::GetRandomElementOfList(character.ListEntourageTeammates); }},
    };
}

// The template's own alternatives are chosen before any name goes in, so a
// typed name is never read as template text.
std::string Alternatives(const std::string& text) {
    return ProdigyEngine::GetInstance().ProceduralTextEngine.ReplaceAlternativeTexts(text, '|');
}

} // namespace

std::shared_ptr<ProdigyRandomEvent>
ProdigyEventsMetadatas::GenerateEventIfNeeded(const std::vector<ProdigyEventsMetadatas>& listAllEventsMetadata,
                                              const ProdigyMetadata& metadata, ProdigyCharacter& character) {
    // The roll is kept apart from the rule. A given roll settles whether an event is due, while
    // the choice among the eligible ones stays random.
    return GenerateEventForRoll(RandomExtension::RollD100(), listAllEventsMetadata, metadata, character);
}

std::shared_ptr<ProdigyRandomEvent>
ProdigyEventsMetadatas::GenerateEventForRoll(int roll, const std::vector<ProdigyEventsMetadatas>& listAllEventsMetadata,
                                             const ProdigyMetadata& metadata, ProdigyCharacter& character) {
    const int games = character.GamesSinceLastPotentialEvent;
    character.GamesSinceLastPotentialEvent = 0;
    // With 10 percent per game and 3 games the bound is 30: a roll of 29 draws an event and a roll
    // of 30 does not.
    if (games <= 0 || roll >= metadata.ProbabilityForRandomEvent * games) return nullptr;
    std::vector<const ProdigyRandomEvent*> eligible;
    // The events of all the catalogues go into one pool, so the chance of an event does not depend
    // on which catalogue holds it.
    for (const auto& catalogue : listAllEventsMetadata)
        for (const auto& randomEvent : catalogue.ListEvents)
            if (IsEligible(randomEvent, character)) eligible.push_back(&randomEvent);
    if (eligible.empty()) return nullptr;
    // The event is copied because GenerateState writes names into it; the catalogue entry stays as
    // loaded, and the result does not depend on its lifetime.
    auto drawn = std::make_shared<ProdigyRandomEvent>(*RandomExtension::GetRandomElementOfList(eligible));
    // Recorded when drawn, not when answered. IsEligible reads this history for unique events,
    // immediate repeats and PREVIOUS_EVENT conditions.
    character.ListPreviousEventsId.push_back(drawn->Id);
    GenerateState(*drawn, metadata, character);
    return drawn;
}

// Equal position flags, both set or both clear, leave the event open to everyone. When they
// differ, ForPitchersOnly has to match the prodigy: a pitchers' event gives true against false for
// a batter and is refused.
bool ProdigyEventsMetadatas::IsEligible(const ProdigyRandomEvent& randomEvent, const ProdigyCharacter& character) {
    if (randomEvent.ForPitchersOnly != randomEvent.ForBattersOnly &&
        randomEvent.ForPitchersOnly != character.IsPitcher())
        return false;
    const auto& previous = character.ListPreviousEventsId;
    if (randomEvent.IsUnique && ListExtensions::Contains(previous, randomEvent.Id)) return false;
    // Blocks only an immediate repeat: after A then B, event A may come again unless it is unique.
    if (!previous.empty() && previous.back() == randomEvent.Id) return false;
    // An event without conditions passes, since all_of is true for an empty range.
    return std::all_of(randomEvent.ListConditions.begin(), randomEvent.ListConditions.end(),
                       [&](const auto& condition) { return IsConditionMet(condition, character); });
}

// The numeric bounds are inclusive: MAX_LEVEL 2 still admits level 2, and MIN_LEVEL 2 admits it
// too. A fractional bound works as written, so a minimum of 2.5 needs level 3. NO_LOVE ignores the
// condition's value.
bool ProdigyEventsMetadatas::IsConditionMet(const ProdigyRandomEventCondition& condition,
                                            const ProdigyCharacter& character) {
    const double value = condition.Value;
    switch (condition.Type) {
    case ConditionType::MAX_LEVEL: return value >= character.Level;
    case ConditionType::MIN_LEVEL: return value <= character.Level;
    case ConditionType::POPULARITY: return value <= character.Popularity;
    case ConditionType::LEVEL_SKILL: return value <= character.LevelSkills;
    case ConditionType::LEVEL_MORALE: return value <= character.LevelMorale;
    case ConditionType::LEVEL_CONFIDENCE: return value <= character.LevelConfidence;
    case ConditionType::PREVIOUS_EVENT:
        return ListExtensions::Contains(character.ListPreviousEventsId, condition.PreviousEventId);
    case ConditionType::TRAIT:
        return ListExtensions::Contains(character.ListPersonalityTraits, condition.RequiredTrait);
    case ConditionType::LOVE_MIN_LEVEL: return value <= character.LoveLevel;
    case ConditionType::NO_LOVE: return character.LoveLevel == 0;
    }
    // Reached by a number that matches no ConditionType; such a condition counts as not met and
    // keeps its event out.
    return false;
}

// Fills the State of the event it is given and returns that same event. Run again, it would draw
// new names, and texts built before and after would disagree.
ProdigyRandomEvent& ProdigyEventsMetadatas::GenerateState(ProdigyRandomEvent& randomEvent,
                                                          const ProdigyMetadata& /*metadata*/,
                                                          const ProdigyCharacter& character) {
    randomEvent.State.Teammate = RandomExtension::GetRandomElementOfList(character.ListEntourageTeammates);
    randomEvent.State.RandomName = DrawWord(&ProceduralTextMetadata::ListFirstNames);
    randomEvent.State.University = DrawWord(&ProceduralTextMetadata::ListUniversities);
    return randomEvent;
}

std::string ProdigyEventsMetadatas::GetRandomEventText(const ProdigyRandomEvent& randomEvent, const std::string& text,
                                                       const ProdigyMetadata& /*metadata*/,
                                                       const ProdigyCharacter& character) {
    // The event's own tokens go first because the first match wins: TEAMMATE then gives the stored
    // teammate, not the fresh draw that the entourage list makes.
    ProdigyTokens tokens{
        {"RNAME", [&] { return randomEvent.State.RandomName; }},
        {"UNIVERSITY", [&] { return randomEvent.State.University; }},
        {"TEAMMATE", [&] { return randomEvent.State.Teammate; }},
    };
    for (auto& token : EntourageTokens(character)) tokens.push_back(std::move(token));
    return ReplaceProdigyTokens(Alternatives(text), tokens);
}

// No event stands behind this text, so TEAMMATE is drawn anew on each call, though it stays the
// same within one text.
std::string ProdigyEventsMetadatas::ReplaceEntourageText(const std::string& text, const ProdigyCharacter& character) {
    return ReplaceProdigyTokens(Alternatives(text), EntourageTokens(character));
}

std::string ProdigyEventsMetadatas::ReplaceEndProdigyText(const std::string& text, const ProdigyCharacter& character,
                                                          const std::string& coachTeamName) {
    // COACHTEAM has to stand before COACH. The other way round, COACH would match first and leave
    // "TEAM" behind the coach's name.
    ProdigyTokens tokens{{"COACHTEAM", [&] { return coachTeamName; }}};
    for (auto& token : EntourageTokens(character)) tokens.push_back(std::move(token));
    return ReplaceProdigyTokens(Alternatives(text), tokens);
}

void from_json(const nlohmann::json& json, ProdigyEventsMetadatas& catalogue) {
    JsonRead(json, "ListEvents", catalogue.ListEvents);
}

} // namespace xb
