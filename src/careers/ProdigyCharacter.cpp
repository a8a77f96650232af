/*
 * Keeps the prodigy's skills and gauges within bounds and turns his season counters into rates.
 * Skill gains share one helper that caps them at MAX_SKILL, and gauge changes share another that
 * clamps at both ends. The rates are computed from the counters on each call, so they follow
 * ResetSeasonStats at once.
 */
#include "careers/ProdigyCharacter.h"

#include <algorithm>

namespace xb {

bool ProdigyGameResult::HasPlayerWon() const {
    return WasProdigyHome ? HomeScore > VisitorScore : VisitorScore > HomeScore;
}

ProdigyCharacter::ProdigyCharacter(std::int64_t now) : NextGameTime(now), NextShopRefreshTime(now) {}

namespace {
void Improve(std::int32_t& skill, int bonus) { skill = std::min(ProdigyCharacter::MAX_SKILL, skill + bonus); }
// Clamping works both ways: a gauge at 9 changed by 3 stops at 10, and one at 2 changed by -5
// stops at 0.
void Change(std::int32_t& gauge, int change) { gauge = std::clamp(gauge + change, 0, ProdigyCharacter::MAX_GAUGE); }
} // namespace

void ProdigyCharacter::ImproveSkill1(int bonus) { Improve(Skill1, bonus); }
void ProdigyCharacter::ImproveSkill2(int bonus) { Improve(Skill2, bonus); }
void ProdigyCharacter::ImproveSkill3(int bonus) { Improve(Skill3, bonus); }
void ProdigyCharacter::ImproveSkill4(int bonus) { Improve(Skill4, bonus); }

void ProdigyCharacter::ImproveSkill(int skillIndex, int bonus) {
    switch (skillIndex) {
    case 1: ImproveSkill2(bonus); break;
    case 2: ImproveSkill3(bonus); break;
    case 3: ImproveSkill4(bonus); break;
    default: ImproveSkill1(bonus); break;
    }
}

void ProdigyCharacter::ChangeConfidenceLevel(int change) { Change(LevelConfidence, change); }
void ProdigyCharacter::ChangeSkillsLevel(int change) { Change(LevelSkills, change); }
void ProdigyCharacter::ChangeMoraleLevel(int change) { Change(LevelMorale, change); }
void ProdigyCharacter::AddPopularity(int value) { Popularity = std::min(100, Popularity + value); }
void ProdigyCharacter::AddLoveLevel(int value) { Change(LoveLevel, value); }

void ProdigyCharacter::ResetSeasonStats() {
    AtBat = Hits = Homeruns = Rbis = Runs = Innings = Strikeouts = Walks = Steals = 0;
}

double ProdigyCharacter::GetBattingAverage() const {
    // Without an at-bat the average reads 0 instead of dividing by zero. The cast avoids integer
    // division.
    return AtBat == 0 ? 0.0 : static_cast<double>(Hits) / AtBat;
}

double ProdigyCharacter::GetObp() const {
    const int plateAppearances = AtBat + Walks;
    return plateAppearances == 0 ? 0.0 : static_cast<double>(Walks + Hits) / plateAppearances;
}

double ProdigyCharacter::GetSlg() const {
    if (AtBat == 0) return 0.0;
    // 17 % of the hits count as doubles and 24 % as triples.
    const double h = Hits;
    const double doubles = 0.17 * h;
    const double triples = 0.24 * h;
    // Only home runs are counted exactly. For 10 hits with 1 home run in 25 at-bats this gives 4.9
    // singles, and the slugging is (3.4 + 4.9 + 7.2 + 4) / 25 = 0.78.
    const double singles = h - doubles - triples - Homeruns;
    return (doubles * 2 + singles + triples * 3 + 4.0 * Homeruns) / AtBat;
}

double ProdigyCharacter::GetEra() const {
    // Runs per inning scaled to nine innings: 4 runs in 12 innings read 3.0.
    return Innings == 0 ? 0.0 : static_cast<double>(Runs) / Innings * 9;
}

} // namespace xb
