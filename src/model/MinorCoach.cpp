/*
 * Draws a coach, keeps his win record, tags and skills, and derives his price and rating from his
 * bonuses. A random coach starts in GenerateMinorCoach, where the constructor settles the gender
 * that the first name and portrait then follow. Wins gathered over games open levels through
 * CanLevelUp, while LevelUp and UpgradeSkill raise the bonus fields that GetPrice and
 * GetOverallRating read. Only LevelUp caps those bonuses, so the two readers bound their own
 * results.
 */
#include "model/MinorCoach.h"

#include "model/IFirstNames.h"
#include "model/MinorCoachSkillMetadata.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace xb {
namespace {

// One bonus's share of the hiring price.
double SkillPrice(double bonus) {
    return 1.5501 * bonus + 0.062 * bonus * bonus + 8.724;
}

} // namespace

MinorCoach::MinorCoach()
    : Id(RandomExtension::GenerateShortId()),
      Gender(RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE),
      Personality(static_cast<Npc::PersonalityArchetype>(RandomExtension::NextInt(1, 12))) {}

std::string MinorCoach::GetCompleteName() const {
    return FirstName.empty() ? Name : FirstName + " " + Name;
}

bool MinorCoach::HasTag(Npc::NpcTag tag) const {
    return std::find(listTags.begin(), listTags.end(), tag) != listTags.end();
}

// Keeps each tag once, which is why RemoveTag can stop at the first match.
void MinorCoach::AddTag(Npc::NpcTag tag) {
    if (!HasTag(tag)) listTags.push_back(tag);
}

void MinorCoach::RemoveTag(Npc::NpcTag tag) {
    const auto found = std::find(listTags.begin(), listTags.end(), tag);
    if (found != listTags.end()) listTags.erase(found);
}

void MinorCoach::OnGameEnd(bool isWin) {
    if (isWin)
        ++Wins;
    else
        ++Loses;
}

// A fraction from 0 to 1: 3 wins and 1 loss give 0.75. The sum is taken as double so that neither
// integer division nor int overflow spoils it, and a coach without games gets 0.
double MinorCoach::GetWinningPercentage() const {
    const double games = static_cast<double>(Wins) + Loses;
    return games > 0 ? Wins / games : 0;
}

int MinorCoach::GetPrice() const {
    if (IsLegendary) return LEGENDARY_PRICE;
    // Coaching weighs linearly, pitching and batting with a square term; defense is not priced.
    // Bonuses of 5, 40 and 40 give 326.67 + 2 * 169.93 = 666.52, cut to 666.
    const double price =
        7.2222 + 31.667 * CoachingBonus + 161.11 + SkillPrice(PitchingBonus) + SkillPrice(BatterBonus);
    // Bonuses raised without a cap by skills must not overflow the price.
    constexpr double largest = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(std::trunc(price), -largest, largest));
}

bool MinorCoach::HasPositiveAttitude() const {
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

// Coaching counts tenfold, so full bonuses of 10, 100, 100 and 100 give 400 / 4 = 100. Skills can
// push past that, up to 120; the floor is 1.
int MinorCoach::GetOverallRating() const {
    const std::int64_t total =
        static_cast<std::int64_t>(CoachingBonus) * 10 + PitchingBonus + BatterBonus + DefenseBonus;
    const std::int64_t rating = std::min<std::int64_t>(total / 4, 120);
    return rating <= 1 ? 1 : static_cast<int>(rating);
}

// Total wins of the coach, not wins since his last level: 0, 100, 200, 400 and 600 for levels 1 to
// 5. It is the closed form of steps that grow by 100 every second level.
int MinorCoach::GetRequiredWinsForLevel(int level) {
    if (level < 1) return 0;
    const std::int64_t l = level;
    const std::int64_t m = (l - 1) / 2;
    const std::int64_t wins = 100 * l + m * (100 * l - 300) - 200 * m * (m - 1) / 2 - 100;
    return static_cast<int>(std::min<std::int64_t>(wins, std::numeric_limits<int>::max()));
}

bool MinorCoach::CanLevelUp() {
    if (Level == 0) Level = 1;
    if (Level >= MAX_LEVEL) return false;
    return Wins >= GetRequiredWinsForLevel(Level + 1);
}

void MinorCoach::LevelUp() {
    if (RandomExtension::RollD100() < 20) ++CoachingBonus;
    CoachingBonus = std::min(CoachingBonus, MAX_COACHING_BONUS);
    PitchingBonus = std::min(PitchingBonus + 5, MAX_SKILL_BONUS);
    BatterBonus = std::min(BatterBonus + 5, MAX_SKILL_BONUS);
    DefenseBonus = std::min(DefenseBonus + 5, MAX_SKILL_BONUS);
    ++Level;
}

// The pointer leads into listSkills, so learning a new skill may invalidate it.
MinorCoachSkill* MinorCoach::GetSkill(const std::string& skillId) {
    const auto found =
        std::find_if(listSkills.begin(), listSkills.end(),
                     [&skillId](const MinorCoachSkill& skill) { return skill.SkillId == skillId; });
    return found == listSkills.end() ? nullptr : &*found;
}

void MinorCoach::UpgradeSkill(const MinorCoachSkillMetadata& skillMetadata) {
    if (auto* skill = GetSkill(skillMetadata.Id))
        skill->LevelUp();
    else
        listSkills.emplace_back(skillMetadata.Id);
    using Type = MinorCoachSkillMetadata::MinorSkillType;
    // Both branches above stand for exactly one level, so one EffectPerLevel is due whether the
    // skill is new or known. A Position skill raises no bonus.
    switch (skillMetadata.Type) {
    case Type::Leadership:
        CoachingBonus += skillMetadata.EffectPerLevel;
        break;
    case Type::BatterTraining:
        BatterBonus += skillMetadata.EffectPerLevel;
        break;
    case Type::PitcherTraining:
        PitchingBonus += skillMetadata.EffectPerLevel;
        break;
    case Type::Position:
        break;
    }
}

void MinorCoach::GenerateFirstNameFromGender(const IFirstNames& metadata) {
    FirstName = metadata.GenerateFirstName(Gender == GENDER_MALE);
}

std::shared_ptr<MinorCoach> MinorCoach::GenerateMinorCoach(const std::string& name, const std::string& bio,
                                                           int maxUniversityId,
                                                           const IFirstNames* firstNames) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = name;
    coach->Bio = bio;
    coach->Age = RandomExtension::NextInt(24, 72);
    coach->RetirementAge = RandomExtension::NextInt(64, 85);
    coach->CoachingBonus = RandomExtension::RollGaussianD100() / 10;
    coach->BatterBonus = RandomExtension::RollGaussianD100();
    coach->PitchingBonus = RandomExtension::RollGaussianD100();
    coach->DefenseBonus = RandomExtension::RollGaussianD100();
    if (firstNames) coach->GenerateFirstNameFromGender(*firstNames);
    // He coaches three seasons at least.
    coach->RetirementAge = std::max(coach->RetirementAge, coach->Age + 3);
    coach->Bio = StringExtensions::ReplaceEvery(coach->Bio, AGE_TOKEN, std::to_string(coach->Age));
    // With no universities the upper bound stays 0 instead of turning negative.
    coach->UniversityId = RandomExtension::NextInt(0, std::max(0, maxUniversityId - 1));
    coach->DrawAvatar();
    return coach;
}

void MinorCoach::DrawAvatar() {
    const bool isMale = Gender == GENDER_MALE;
    Avatar = StringExtensions::Format("npc_portrait_{0}_{1}", isMale ? "male" : "female",
                                      RandomExtension::NextInt(1, isMale ? 10 : 12));
}

void MinorCoach::AdoptIdentityOf(const SportsPlayer& player) {
    if (!player.FirstName.empty()) FirstName = player.FirstName;
    // The current portrait already fits an unchanged gender, so it is kept.
    if (Gender == player.Gender) return;
    Gender = player.Gender;
    DrawAvatar();
}

} // namespace xb
