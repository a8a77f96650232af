#pragma once
// A staff coach: the coach of the user's farm team and, with the same record,
// the front-office coaches of the big-league club. Four bonuses (coaching,
// batting, pitching, defense), a level from 1 to 5 reached by wins and bought
// with training points, learnt skills, tags and a personality.

#include "model/INpc.h"
#include "model/MinorCoachSkill.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class IFirstNames;
class MinorCoachSkillMetadata;
class SportsPlayer;

class MinorCoach : public INpc {
public:
    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int MAX_LEVEL = 5;
    static constexpr int LEGENDARY_PRICE = 5000;
    static constexpr int MAX_COACHING_BONUS = 10;
    static constexpr int MAX_SKILL_BONUS = 100;
    // The token of a coach's bio that becomes his age, as the template engine spells it.
    static inline const std::string AGE_TOKEN = "AGE";

    // A new coach: a short id, a fair coin for the gender, a drawn personality.
    MinorCoach();

    std::string GetId() const override { return Id; }
    std::string GetFirstName() const override { return FirstName; }
    std::string GetName() const override { return Name; }
    std::string GetCompleteName() const override;
    // The user's own picture when he chose one.
    std::string GetAvatar() const override { return CustomAvatarUrl.empty() ? Avatar : CustomAvatarUrl; }
    Npc::NpcType GetNpcType() const override { return Npc::NpcType::Coach; }
    bool IsFemale() const override { return Gender == GENDER_FEMALE; }
    using INpc::HasTag;
    bool HasTag(Npc::NpcTag tag) const override;
    void AddTag(Npc::NpcTag tag) override;
    void RemoveTag(Npc::NpcTag tag) override;
    Npc::PersonalityArchetype GetPersonality() const override { return Personality; }

    std::string GetFirstNameOrName() const { return FirstName.empty() ? Name : FirstName; }
    void OnSeasonFinished() { ++Age; }
    bool IsRetiring() const { return !IsImmortal && Age >= RetirementAge; }
    void OnGameEnd(bool isWin);
    double GetWinningPercentage() const;
    void AddTitle(int title) { ListTitles.push_back(title); }
    // The hiring price in training points.
    int GetPrice() const;
    bool HasPositiveAttitude() const;
    int GetOverallRating() const;
    static int GetRequiredWinsForLevel(int level);
    // A stored level of 0 is first corrected to 1.
    bool CanLevelUp();
    bool HasReachedMaxLevel() const { return Level == MAX_LEVEL; }
    int GetNextTrainingLevelPrice() const { return 300 * (Level + 1); }
    // One level, unchecked: its callers check CanLevelUp and charge the price.
    void LevelUp();
    std::vector<MinorCoachSkill>& GetSkills() { return listSkills; }
    // The learnt skill with that id, or null.
    MinorCoachSkill* GetSkill(const std::string& skillId);
    void UpgradeSkill(const MinorCoachSkillMetadata& skillMetadata);
    void GenerateFirstNameFromGender(const IFirstNames& metadata);
    // A former player who coaches keeps his first name and gender, with a
    // portrait to match.
    void AdoptIdentityOf(const SportsPlayer& player);

    // A random coach; every "AGE" of the bio becomes his age. A first name is
    // drawn when the word lists are given.
    static std::shared_ptr<MinorCoach> GenerateMinorCoach(const std::string& name, const std::string& bio,
                                                          int maxUniversityId, const IFirstNames* firstNames);

    std::string Id;
    std::string FirstName;
    // The surname, or the whole name of a special coach.
    std::string Name;
    std::string Bio;
    std::int32_t Gender = GENDER_MALE;
    std::int32_t Age = 0;
    std::int32_t RetirementAge = 0;
    bool IsImmortal = false;
    // Sold at a fixed price.
    bool IsLegendary = false;
    std::int32_t Level = 1;
    // A hundredth of farm win chance per point.
    std::int32_t CoachingBonus = 0;
    // The farm's training thresholds, in percent.
    std::int32_t PitchingBonus = 0;
    std::int32_t BatterBonus = 0;
    std::int32_t DefenseBonus = 0;
    std::int32_t Wins = 0;
    std::int32_t Loses = 0;
    std::vector<std::int32_t> ListTitles;
    std::int32_t UniversityId = 0;
    std::string Avatar;
    std::string CustomAvatarUrl;
    Npc::PersonalityArchetype Personality = Npc::None;
    std::vector<Npc::NpcTag> listTags;
    std::vector<MinorCoachSkill> listSkills;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, FirstName, Name, Bio, Gender, Age, RetirementAge, IsImmortal, IsLegendary, Level,
           CoachingBonus, PitchingBonus, BatterBonus, DefenseBonus, Wins, Loses, ListTitles, UniversityId,
           Avatar, CustomAvatarUrl, Personality, listTags, listSkills);
    }

private:
    void DrawAvatar();
};

} // namespace xb
