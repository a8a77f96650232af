#pragma once
// A scout of the user's franchise. International scouts follow one prospect
// abroad for a few days and write a report; draft scouts (DraftScout) fill the
// jobs of the draft staff. Both level up by the prospects they scouted and saw
// drafted.

#include "model/INpc.h"
#include "model/ScoutingReport.h"

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IFirstNames;
class IStaffLetters;
class ScoutingMetadata;
class SportsPlayer;

class Scout : public INpc {
public:
    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int MAX_LEVEL = 5;

    enum class MinPlayerLevel : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    Scout();
    // A draft scout from a university.
    Scout(const std::string& name, int universityId, int age, const std::string& originCity);
    // An international scout working on his home continent.
    Scout(const std::string& name, int originContinent, const std::string& originCity);

    std::string GetId() const override { return Id; }
    std::string GetFirstName() const override { return FirstName; }
    std::string GetName() const override { return Name; }
    std::string GetCompleteName() const override;
    std::string GetAvatar() const override { return Avatar; }
    Npc::NpcType GetNpcType() const override { return Npc::NpcType::Scout; }
    bool IsFemale() const override { return Gender == GENDER_FEMALE; }
    using INpc::HasTag;
    bool HasTag(Npc::NpcTag tag) const override;
    void AddTag(Npc::NpcTag tag) override;
    void RemoveTag(Npc::NpcTag tag) override;
    Npc::PersonalityArchetype GetPersonality() const override { return Personality; }

    virtual int GetTrainingPointsToLevelUp() const;
    virtual bool CanLevelUp(const ScoutingMetadata& metadata) const;

    std::string GetFirstNameOrName() const { return FirstName.empty() ? Name : FirstName; }
    bool IsBusy() const { return ScoutedPlayerId.has_value(); }
    void GenerateFirstNameFromGender(const IFirstNames& metadata);
    bool HasPositiveAttitude() const;

    void StartScouting(const SportsPlayer& prospect);
    // True when the report is due at once (a LOW choice).
    bool GetsDecisionOnProspect(ScoutingReport::ScoutingReportAccuracy accuracyLevel);
    // One more day on the prospect; true when the report is due.
    bool ContinueScouting(const SportsPlayer& prospect);
    // `letters` may be null: no level-up notice is sent then.
    void HasFinishedScoutingReport(const ScoutingMetadata& metadata, IStaffLetters* letters);
    void OnProspectDrafted(const ScoutingMetadata& metadata, IStaffLetters* letters);
    void CloseScoutingSeason();
    // Throws std::out_of_range when the tuning has no price for this level.
    int GetNextTrainingLevelPrice(const ScoutingMetadata& metadata) const;
    void LevelUp() { ++Level; }
    bool HasReachedMaxLevel() const { return Level == MAX_LEVEL; }

    std::string Id;
    std::int32_t Gender = GENDER_MALE;
    std::string FirstName;
    std::string Name;
    std::string Nickname;
    std::string Bio;
    std::int32_t Age = 0;
    std::int32_t CurrentContinentId = -1;
    std::int32_t OriginContinent = 0;
    std::string OriginCity;
    std::int32_t UniversityId = 0;
    // The prospect being followed; none while the scout is free.
    std::optional<std::string> ScoutedPlayerId;
    std::int32_t ScoutedPlayerDaysSpent = 0;
    std::int32_t ScoutedPlayerBaseRating = 0;
    bool IsWaitingADecision = false;
    std::int32_t DaysRemainingToScout = 0;
    std::int32_t Level = 1;
    std::int32_t ScoutedPlayers = 0;
    std::int32_t DraftedPlayers = 0;
    bool IsFormerPlayer = false;
    std::string Avatar;
    MinPlayerLevel MinPlayerSkillLevel = MinPlayerLevel::LOW;
    Npc::PersonalityArchetype Personality = Npc::None;
    std::vector<Npc::NpcTag> listTags;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Gender, FirstName, Name, Nickname, Bio, Age, CurrentContinentId, OriginContinent, OriginCity,
           UniversityId, ScoutedPlayerId, ScoutedPlayerDaysSpent, ScoutedPlayerBaseRating, IsWaitingADecision,
           DaysRemainingToScout, Level, ScoutedPlayers, DraftedPlayers, IsFormerPlayer, Avatar,
           MinPlayerSkillLevel, Personality, listTags);
    }

private:
    // A scout of the given age, or of a drawn one; the draws keep the order
    // id, gender, age, personality.
    explicit Scout(std::optional<int> age);
    void ClearRunningScouting();
};

} // namespace xb
