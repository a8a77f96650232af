/*
 * Draws a new scout's traits and runs the two things that change over a career: the current
 * assignment and the counters behind level-ups. An assignment goes from StartScouting through the
 * user's accuracy choice in GetsDecisionOnProspect to one ContinueScouting call per day, until a
 * call returns true; the caller then closes it with HasFinishedScoutingReport. That method and
 * OnProspectDrafted raise the counters that CanLevelUp compares with the tuning. The tuning and
 * the letter sender are passed in by the caller.
 */
#include "model/Scout.h"

#include "model/IFirstNames.h"
#include "model/IStaffLetters.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "model/SportsPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

Scout::Scout() : Scout(std::nullopt) {}

// Members are initialised in the order the header declares them, not in the order written here.
// Reordering the fields would therefore reorder the random draws. A given age uses up one draw
// fewer.
Scout::Scout(std::optional<int> age)
    : Id(RandomExtension::GenerateId()),
      Gender(RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE),
      Age(age ? *age : RandomExtension::NextInt(32, 52)),
      Personality(static_cast<Npc::PersonalityArchetype>(RandomExtension::NextInt(1, 12))) {}

// The age is given, so none is drawn.
Scout::Scout(const std::string& name, int universityId, int age, const std::string& originCity)
    : Scout(std::optional<int>(age)) {
    Name = name;
    OriginCity = originCity;
    UniversityId = universityId;
}

Scout::Scout(const std::string& name, int originContinent, const std::string& originCity) : Scout() {
    Name = name;
    // The scout starts at work on his home continent, while the university constructor leaves
    // CurrentContinentId at -1.
    CurrentContinentId = originContinent;
    OriginContinent = originContinent;
    OriginCity = originCity;
}

std::string Scout::GetCompleteName() const {
    return FirstName.empty() ? Name : FirstName + " " + Name;
}

bool Scout::HasTag(Npc::NpcTag tag) const {
    return std::find(listTags.begin(), listTags.end(), tag) != listTags.end();
}

// Tags added here stay unique, which is why RemoveTag can stop at the first match.
void Scout::AddTag(Npc::NpcTag tag) {
    if (!HasTag(tag)) listTags.push_back(tag);
}

void Scout::RemoveTag(Npc::NpcTag tag) {
    const auto found = std::find(listTags.begin(), listTags.end(), tag);
    if (found != listTags.end()) listTags.erase(found);
}

// Levels 1 to 4 give 500, 1000, 1500 and 2000 points; any other level gives a flat 1000.
int Scout::GetTrainingPointsToLevelUp() const {
    return Level >= 1 && Level <= 4 ? 500 * Level : 1000;
}

// Level 3 reads required[2], and a table too short for the level means no level-up rather than an
// error. LevelUp leaves both counters alone, so the thresholds are compared with running totals,
// not with prospects since the last level.
bool Scout::CanLevelUp(const ScoutingMetadata& metadata) const {
    if (Level >= MAX_LEVEL || Level < 1) return false;
    const auto& required = metadata.ListScoutLevelUpRequiredProspects;
    const auto index = static_cast<std::size_t>(Level - 1);
    return index < required.size() && ScoutedPlayers >= required[index] && DraftedPlayers > 0;
}

void Scout::GenerateFirstNameFromGender(const IFirstNames& metadata) {
    FirstName = metadata.GenerateFirstName(Gender == GENDER_MALE);
}

bool Scout::HasPositiveAttitude() const {
    switch (Personality) {
    case Npc::Sage:
    case Npc::Explorer:
    case Npc::Outlaw:
    case Npc::Magician:
    case Npc::Everyman:
    case Npc::Ruler:
        return false;
    default:
        return true;
    }
}

void Scout::StartScouting(const SportsPlayer& prospect) {
    IsWaitingADecision = true;
    ScoutedPlayerId = prospect.Id;
    ScoutedPlayerDaysSpent = 1;
}

bool Scout::GetsDecisionOnProspect(ScoutingReport::ScoutingReportAccuracy accuracyLevel) {
    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    // MEDIUM makes the first ContinueScouting call return true, HIGH the third (3 to 2, 1, 0). LOW
    // needs no countdown, since the report is due now.
    if (accuracyLevel == Accuracy::MEDIUM) DaysRemainingToScout = 1;
    if (accuracyLevel == Accuracy::HIGH) DaysRemainingToScout = 3;
    IsWaitingADecision = false;
    return accuracyLevel == Accuracy::LOW;
}

bool Scout::ContinueScouting(const SportsPlayer& /*prospect*/) {
    --DaysRemainingToScout;
    ++ScoutedPlayerDaysSpent;
    return DaysRemainingToScout < 1;
}

void Scout::ClearRunningScouting() {
    ScoutedPlayerId.reset();
    ScoutedPlayerDaysSpent = 0;
    ScoutedPlayerBaseRating = 0;
    IsWaitingADecision = false;
    DaysRemainingToScout = 0;
}

void Scout::HasFinishedScoutingReport(const ScoutingMetadata& metadata, IStaffLetters* letters) {
    // Taken before the counter moves, so that the notice goes out only on the step that crosses
    // the threshold. With 5 prospects required and one already drafted, the fifth report sends it
    // and the sixth does not.
    const bool couldLevelUp = CanLevelUp(metadata);
    // The base rating goes with the prospect: a free scout never carries one.
    ClearRunningScouting();
    ++ScoutedPlayers;
    if (!couldLevelUp && CanLevelUp(metadata) && letters) letters->SendScoutLevelUpMessage(*this);
}

void Scout::OnProspectDrafted(const ScoutingMetadata& metadata, IStaffLetters* letters) {
    const bool couldLevelUp = CanLevelUp(metadata);
    ++DraftedPlayers;
    if (!couldLevelUp && CanLevelUp(metadata) && letters) letters->SendScoutLevelUpMessage(*this);
}

void Scout::CloseScoutingSeason() {
    // A report still under way is dropped without counting towards ScoutedPlayers.
    ClearRunningScouting();
}

int Scout::GetNextTrainingLevelPrice(const ScoutingMetadata& metadata) const {
    const auto& prices = metadata.ListScoutLevelUpTrainingPrices;
    // Level is tested for being below 1 first, because a negative value cast to std::size_t would
    // turn into a huge number.
    if (Level < 1 || static_cast<std::size_t>(Level) > prices.size())
        throw std::out_of_range("The scouting tuning has no training price for scout level " +
                                std::to_string(Level));
    return prices[static_cast<std::size_t>(Level - 1)];
}

} // namespace xb
