/*
 * Draws a scout's three skills, moves them with each season, and derives his price and ratings
 * from them. Skill changes made here are clamped to SKILL_MIN..SKILL_MAX. Scouting raises
 * ScoutedPlayers, which CanLevelUp compares with the metadata's thresholds; season ends may set
 * WantsToRetire, which the staff reads afterwards.
 */
#include "model/DraftScout.h"

#include "model/ClampedCounter.h"
#include "model/IStaffLetters.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"

namespace xb {
namespace {

int ClampSkill(int skill) {
    return ClampedSet(skill, DraftScout::SKILL_MIN, DraftScout::SKILL_MAX);
}

} // namespace

DraftScout::DraftScout(const std::string& name, int universityId, int age, const std::string& originCity)
    : Scout(name, universityId, age, originCity) {
    LeaderSkill = RandomExtension::RollGaussianD100();
    PitchingSkill = RandomExtension::RollGaussianD100();
    BattingSkill = RandomExtension::RollGaussianD100();
    // Clamped because the deduction can take a low roll below zero.
    LeaderSkill = ClampSkill(LeaderSkill - RandomExtension::NextInt(20));
    BattingSkill = ClampSkill(BattingSkill - RandomExtension::NextInt(20));
    PitchingSkill = ClampSkill(PitchingSkill - RandomExtension::NextInt(20));
}

bool DraftScout::CanLevelUp(const ScoutingMetadata& metadata) const {
    if (Level >= MAX_LEVEL || Level < 1) return false;
    const auto& required = metadata.ListDraftScoutLevelUpRequiredProspects;
    // Entry 0 holds the requirement for leaving level 1; a level beyond the table's end cannot be
    // left.
    const auto index = static_cast<std::size_t>(Level - 1);
    return index < required.size() && ScoutedPlayers >= required[index];
}

void DraftScout::ImproveLeadership(int bonus) {
    LeaderSkill = ClampedAdd(LeaderSkill, bonus, SKILL_MIN, SKILL_MAX);
}

void DraftScout::ImprovePitching(int bonus) {
    PitchingSkill = ClampedAdd(PitchingSkill, bonus, SKILL_MIN, SKILL_MAX);
}

void DraftScout::ImproveBatting(int bonus) {
    BattingSkill = ClampedAdd(BattingSkill, bonus, SKILL_MIN, SKILL_MAX);
}

void DraftScout::OnProspectScouted(const ScoutingMetadata& metadata, IStaffLetters* letters) {
    // Taken before the count rises, so the notice goes out only on the prospect that crosses the
    // threshold, not on later ones.
    const bool couldLevelUp = CanLevelUp(metadata);
    ++ScoutedPlayers;
    if (!couldLevelUp && CanLevelUp(metadata) && letters) letters->SendScoutLevelUpMessage(*this);
}

void DraftScout::OnSeasonEnds() {
    ++Age;
    const int roll = RandomExtension::RollD100();
    if (Age >= 62) {
        // 1 % at 62, rising by two points a year.
        if (roll < 2 * Age - 122) WantsToRetire = true;
        // A fresh roll, so which skill declines does not depend on the retirement roll.
        if (RandomExtension::RollD100() <= 49)
            ImprovePitching(-2);
        else
            ImproveBatting(-2);
    } else if (roll <= 32) {
        ImproveLeadership(1);
    } else if (roll <= 65) {
        ImprovePitching(1);
    } else {
        ImproveBatting(1);
    }
}

int DraftScout::GetRecruitingPrice() const {
    // Integer division sets the price steps: skills totalling 155 give a base of 15 * 20 = 300 and
    // a price of (3 + 1) * 300 = 1200.
    const int base = (LeaderSkill + PitchingSkill + BattingSkill) / 10 * 20;
    return (base / 100 + 1) * base;
}

int DraftScout::GetOverallRating() const {
    return (LeaderSkill + BattingSkill + PitchingSkill + 10 * (Level - 1)) / 3;
}

int DraftScout::GetAccuracyMalusForScoutingProbability() const {
    switch (ScoutingAccuracy) {
    case ScoutingReport::ScoutingReportAccuracy::LOW:
        return 7;
    case ScoutingReport::ScoutingReportAccuracy::HIGH:
        // Negative, so high accuracy lowers the malus.
        return -7;
    default:
        return 0;
    }
}

int DraftScout::GetNameBonusForDraft() const {
    // Added after clamping, so a skill for the draft can leave 0..100: 100 becomes 110 with the
    // largest bonus.
    if (Name == "Velkorn") return 10;
    if (Name == "Bremmik" || Name == "Ilsar") return 5;
    if (Name == "Tasvo") return -5;
    return 0;
}

} // namespace xb
