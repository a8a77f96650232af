/*
 * Reads story events from JSON and carries one through its showing. GenerateTokens comes first and
 * fixes the token values, GetTransformedText then puts them into as many texts as needed, and
 * OnChoicePicked closes the showing and returns what later events may recall. That saved data
 * comes back through the PREVIOUS_EVENT condition, so a story can keep its names from one event to
 * the next. The token and nickname maps are shared by these steps and belong to one showing at a
 * time.
 */
#include "franchise/RandomEvent.h"

#include "franchise/ScoutingEngine.h"
#include "model/JsonConverter.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/UniversityMetadatas.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

#include <algorithm>

namespace xb {
namespace {

using Condition = RandomEventCondition::ConditionType;

// A plain substring search with no word boundaries: a text with "NAMES" counts as asking for NAME.
bool Contains(const std::string& text, const char* token) {
    return text.find(token) != std::string::npos;
}

} // namespace

const RandomEventCondition* RandomEvent::GetCondition(Condition type) const {
    const auto found =
        std::find_if(ListConditions.begin(), ListConditions.end(),
                     [&](const RandomEventCondition& condition) { return condition.Type == type; });
    return found == ListConditions.end() ? nullptr : &*found;
}

// Only Text is searched, so a token standing only in the title or a choice gets no value of its
// own here. A token whose list is empty or missing gets none either.
void RandomEvent::GenerateTokens(const PlayerProfile& playerProfile,
                                 const std::vector<std::string>& listNames,
                                 const std::vector<std::string>& listBands,
                                 const UniversityMetadatas* universityMetadatas) {
    // The event object is used again for later showings, so values of the former one must not
    // linger.
    MapTokensAndValues.clear();
    MapNicknames.clear();
    if (Contains(Text, UNIVERSITY_TOKEN) && universityMetadatas &&
        !universityMetadatas->ListMetadatas.empty())
        MapTokensAndValues[UNIVERSITY_TOKEN] =
            RandomExtension::GetRandomElementOfList(universityMetadatas->ListMetadatas).Name;
    if (Contains(Text, NAME_TOKEN) && !listNames.empty())
        MapTokensAndValues[NAME_TOKEN] = RandomExtension::GetRandomElementOfList(listNames);
    if (Contains(Text, BAND_TOKEN) && !listBands.empty())
        MapTokensAndValues[BAND_TOKEN] = RandomExtension::GetRandomElementOfList(listBands);
    // Runs last so that remembered values overwrite fresh draws: if NAME was just drawn but the
    // earlier event saved another, the saved one is shown.
    GenerateTokensFromPreviousEvent(playerProfile);
}

// Only the first PREVIOUS_EVENT condition and the first saved record with its event id count. All
// of that record's tokens are taken, even those Text does not use, so a choice here can save them
// onward.
void RandomEvent::GenerateTokensFromPreviousEvent(const PlayerProfile& playerProfile) {
    const auto* previous = GetCondition(Condition::PREVIOUS_EVENT);
    if (!previous) return;
    const auto& saved = playerProfile.ListSavedEventsData;
    const auto found = std::find_if(saved.begin(), saved.end(), [&](const RandomEventSavedData& data) {
        return data.EventId == previous->StringValue;
    });
    if (found == saved.end()) return;
    for (const auto& [token, value] : found->Tokens)
        MapTokensAndValues[token] = value;
}

// The order of replacements matters: a token that contains another must be replaced before the
// shorter one. Place any new token by that rule.
std::string RandomEvent::GetTransformedText(const BaseProceduralTextEngine& proceduralTextEngine,
                                            const std::string& text, const SportsTeam& team,
                                            const MinorTeam* minorTeam) const {
    // The players' names are sealed, so the expansion puts them back escaped as its last step.
    std::string result = BaseProceduralTextEngine::ReplaceEvery(
        text, PLAYER2_TOKEN, SecondaryPlayer ? OutsideText::Seal(SecondaryPlayer->Name) : "");
    // PLAYER begins PLAYER2, so replacing it first would leave the selected player's name followed
    // by a 2. A player who is not set leaves an empty string.
    result = BaseProceduralTextEngine::ReplaceEvery(
        std::move(result), PLAYER_TOKEN, SelectedPlayer ? OutsideText::Seal(SelectedPlayer->Name) : "");
    // These values go in unsealed, so they pass through the expansion like the rest of the text.
    // NAME is held back for the sealed step below.
    for (const auto& [token, value] : MapTokensAndValues)
        if (token != NAME_TOKEN)
            result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), token, value);
    if (SelectedPlayer) result = BaseProceduralTextEngine::ReplaceGenderTexts(result, *SelectedPlayer);
    result = proceduralTextEngine.ReplaceAllProceduralText(result);

    // After the expansion: sealed again, so no later token rewrites a name, and unsealed once at the end.
    if (const auto name = MapTokensAndValues.find(NAME_TOKEN); name != MapTokensAndValues.end())
        result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), NAME_TOKEN,
                                                        OutsideText::Seal(name->second));
    // MINORCOACH goes before COACH, which it contains; the other way round, "MINOR" would be left
    // in front of the team coach's name.
    result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "MINORCOACH",
                                                    minorTeam ? OutsideText::Seal(minorTeam->CoachName) : "");
    result =
        BaseProceduralTextEngine::ReplaceEvery(std::move(result), "COACH", OutsideText::Seal(team.CoachName));
    result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "CITY", OutsideText::Seal(team.City));
    // UTEAM opens a sentence and TEAM stands within one: for Oslo and Bears they give "The Oslo
    // Bears" and "the Oslo Bears". With TEAM first, UTEAM would become "Uthe Oslo Bears".
    result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "UTEAM",
                                                    "The " + OutsideText::Seal(team.City + " " + team.Name));
    result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "TEAM",
                                                    "the " + OutsideText::Seal(team.City + " " + team.Name));
    const auto scouts = ScoutingEngine::GetInstance().GetListScouts();
    if (!scouts.empty()) {
        // One scout is drawn per call, so origin, pronoun and name in a text agree. ISCOUT comes
        // last because it begins the other two tokens. Without scouts, all three stay in the text.
        const auto& scout = *RandomExtension::GetRandomElementOfList(scouts);
        result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "ISCOUTORIGIN",
                                                        OutsideText::Seal(scout.OriginCity));
        result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "ISCOUTHER",
                                                        scout.IsFemale() ? "her" : "him");
        result = BaseProceduralTextEngine::ReplaceEvery(std::move(result), "ISCOUT",
                                                        OutsideText::Seal(scout.Name));
    }
    return OutsideText::Unseal(result);
}

// The key is the unresolved reward text, so two rewards with the same text share one nickname. The
// reference holds until the nicknames are cleared, by GenerateTokens or OnChoicePicked.
const std::string& RandomEvent::GetRewardNickname(const BaseProceduralTextEngine& proceduralTextEngine,
                                                  const RandomEventReward& reward) {
    const auto [nickname, isNew] = MapNicknames.try_emplace(reward.RewardStringValue);
    if (isNew) nickname->second = proceduralTextEngine.ReplaceAlternativeTexts(reward.RewardStringValue, '|');
    return nickname->second;
}

std::optional<RandomEventSavedData> RandomEvent::OnChoicePicked(int choiceIndex) {
    // The showing ends even when the index is out of range or nothing is saved. Rewards that need
    // the selected player or a shown nickname must be read before this call; the token values
    // stay, as they are needed below.
    SelectedPlayer.reset();
    MapNicknames.clear();
    if (choiceIndex < 0 || choiceIndex >= static_cast<int>(ListChoices.size())) return std::nullopt;
    const RandomEventChoice& choice = ListChoices[static_cast<std::size_t>(choiceIndex)];
    if (!choice.ShouldSaveForLater) return std::nullopt;
    RandomEventSavedData saved;
    saved.EventId = Id;
    // Only tokens that have a value and are listed by the choice are kept: with BAND and NAME
    // drawn and only BAND listed, NAME is dropped. A listed token without a value is passed over.
    for (const auto& [token, value] : MapTokensAndValues)
        if (std::find(choice.ListTokensToSave.begin(), choice.ListTokensToSave.end(), token) !=
            choice.ListTokensToSave.end())
            saved.Tokens[token] = value;
    if (!choice.ChoiceId.empty()) saved.ChoiceId = choice.ChoiceId;
    return saved;
}

void from_json(const nlohmann::json& json, RandomEventCondition& condition) {
    JsonRead(json, "Type", condition.Type);
    JsonRead(json, "Value", condition.Value);
    JsonRead(json, "StringValue", condition.StringValue);
    JsonRead(json, "TraitTrigger", condition.TraitTrigger);
    JsonRead(json, "TraitTriggerValue", condition.TraitTriggerValue);
}

// Only the trait's id is read; Trait itself is not set here.
void from_json(const nlohmann::json& json, RandomEventReward& reward) {
    JsonRead(json, "RewardValueType", reward.RewardValueType);
    JsonRead(json, "RewardValue", reward.RewardValue);
    JsonRead(json, "RewardStringValue", reward.RewardStringValue);
    JsonRead(json, "TraitId", reward.TraitId);
    JsonRead(json, "RandomEventId", reward.RandomEventId);
    JsonRead(json, "RewardFriendValue", reward.RewardFriendValue);
    JsonRead(json, "PersonaMessageToPost", reward.PersonaMessageToPost);
    JsonRead(json, "PostmanMessageToPost", reward.PostmanMessageToPost);
}

void from_json(const nlohmann::json& json, RandomEventChoice& choice) {
    JsonRead(json, "Text", choice.Text);
    JsonRead(json, "Consequence", choice.Consequence);
    JsonRead(json, "ListRewards", choice.ListRewards);
    JsonRead(json, "ShouldSaveForLater", choice.ShouldSaveForLater);
    JsonRead(json, "ListTokensToSave", choice.ListTokensToSave);
    JsonRead(json, "ChoiceId", choice.ChoiceId);
}

// Conditions and choices, and the rewards within them, are read through the overloads above. The
// fields of a showing, such as players, tokens and nicknames, are not read from the data.
void from_json(const nlohmann::json& json, RandomEvent& event) {
    JsonRead(json, "Id", event.Id);
    JsonRead(json, "Title", event.Title);
    JsonRead(json, "Text", event.Text);
    JsonRead(json, "IsUnique", event.IsUnique);
    JsonRead(json, "RequiresAPlayer", event.RequiresAPlayer);
    JsonRead(json, "RequiresABatter", event.RequiresABatter);
    JsonRead(json, "RequiresAPitcher", event.RequiresAPitcher);
    JsonRead(json, "RequiresAnAllStar", event.RequiresAnAllStar);
    JsonRead(json, "IsRareEvent", event.IsRareEvent);
    JsonRead(json, "RareEventProbability", event.RareEventProbability);
    JsonRead(json, "ListConditions", event.ListConditions);
    JsonRead(json, "ListChoices", event.ListChoices);
    JsonRead(json, "StoryArc", event.StoryArc);
}

} // namespace xb
