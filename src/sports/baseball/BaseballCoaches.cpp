/*
 * Keeps one coach in each of four jobs, where an empty pointer means a vacancy. Hiring fills a job
 * from the available list, lookups go by job, name or pointer, and the season's end ages each
 * coach and vacates the jobs of those who retire.
 */
#include "sports/baseball/BaseballCoaches.h"

#include "model/IStaffLetters.h"

#include <array>

namespace xb {

// Overwrites whoever held the job; he is not put back on the available list here.
void BaseballCoaches::Hire(Coach& job, const Coach& coach) {
    job = coach;
    std::erase(ListAvailableCoaches, coach);
}

void BaseballCoaches::SetScoutAtJob(const Coach& coach, CoachType type) {
    switch (type) {
    case CoachType::LEADER: SetNewLeader(coach); break;
    case CoachType::PITCHING: SetNewPitchingCoach(coach); break;
    case CoachType::DEFENSE: SetNewDefenseCoach(coach); break;
    // BATTING has no case of its own and arrives here, as would any type added later.
    default: SetNewBattingCoach(coach); break;
    }
}

BaseballCoaches::Coach BaseballCoaches::GetCoachByType(CoachType type) const {
    switch (type) {
    case CoachType::LEADER: return LeaderCoach;
    case CoachType::BATTING: return BattingCoach;
    case CoachType::PITCHING: return PitchingCoach;
    case CoachType::DEFENSE: return DefenseCoach;
    }
    return nullptr;
}

BaseballCoaches::Coach BaseballCoaches::GetCoachByName(const std::string& name) const {
    for (const auto& coach : {LeaderCoach, PitchingCoach, BattingCoach, DefenseCoach})
        if (coach && coach->Name == name) return coach;
    return nullptr;
}

std::optional<BaseballCoaches::CoachType> BaseballCoaches::GetCoachJob(const Coach& coach) const {
    // Needed because a null coach would compare equal to a vacant job and be reported as holding
    // it. JobOf guards against the same match.
    if (!coach) return std::nullopt;
    if (coach == LeaderCoach) return CoachType::LEADER;
    if (coach == PitchingCoach) return CoachType::PITCHING;
    if (coach == BattingCoach) return CoachType::BATTING;
    if (coach == DefenseCoach) return CoachType::DEFENSE;
    return std::nullopt;
}

bool BaseballCoaches::HasMissingCoach() const {
    return !LeaderCoach || !BattingCoach || !PitchingCoach || !DefenseCoach;
}

int BaseballCoaches::GetTotalSkill(int originalSkill) const {
    return LeaderCoach ? originalSkill + LeaderCoach->CoachingBonus : originalSkill;
}

BaseballCoaches::Coach* BaseballCoaches::JobOf(const Coach& coach) {
    if (!coach) return nullptr;
    for (Coach* job : {&LeaderCoach, &BattingCoach, &PitchingCoach, &DefenseCoach})
        if (*job == coach) return job;
    return nullptr;
}

void BaseballCoaches::RetireCoach(const Coach& coach) {
    if (Coach* job = JobOf(coach)) job->reset();
}

void BaseballCoaches::OnSeasonEnds(IStaffLetters& letters) {
    // A copy: a retirement empties the job being walked.
    const std::array staff{LeaderCoach, BattingCoach, PitchingCoach, DefenseCoach};
    for (const auto& coach : staff) OnSeasonEndForCoach(coach, letters);
}

void BaseballCoaches::OnSeasonEndForCoach(const Coach& coach, IStaffLetters& letters) {
    if (!coach) return;
    coach->OnSeasonFinished();
    if (!coach->IsRetiring()) return;
    // The letter goes out while the coach still holds his job; RetireCoach then empties it.
    letters.SendCoachRetireMessage(*coach);
    RetireCoach(coach);
}

} // namespace xb
