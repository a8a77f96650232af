#pragma once
// The user's big-league coaching staff: a leader whose coaching bonus lifts
// every skill asked through GetTotalSkill, three specialists, and the pool of
// coaches on the market. A hired coach leaves the pool; a coach is known by
// his record, so one record holds at most one job.

#include "model/MinorCoach.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IStaffLetters;

class BaseballCoaches {
public:
    enum class CoachType { LEADER = 0, BATTING = 1, PITCHING = 2, DEFENSE = 3 };
    using Coach = std::shared_ptr<MinorCoach>;

    void SetNewLeader(const Coach& coach) { Hire(LeaderCoach, coach); }
    void SetNewBattingCoach(const Coach& coach) { Hire(BattingCoach, coach); }
    void SetNewPitchingCoach(const Coach& coach) { Hire(PitchingCoach, coach); }
    void SetNewDefenseCoach(const Coach& coach) { Hire(DefenseCoach, coach); }
    // Any type outside leader, pitching and defense fills the batting job.
    void SetScoutAtJob(const Coach& coach, CoachType type);

    Coach GetCoachByType(CoachType type) const;
    // The first job holder of that name: leader, pitching, batting, defense.
    Coach GetCoachByName(const std::string& name) const;
    std::optional<CoachType> GetCoachJob(const Coach& coach) const;
    bool HasMissingCoach() const;
    int GetTotalSkill(int originalSkill) const;
    void RetireCoach(const Coach& coach);
    // Every coach ages a year; one who reaches his retirement age gets his
    // letter and leaves his job, and does not return to the market.
    void OnSeasonEnds(IStaffLetters& letters);

    Coach LeaderCoach;
    Coach BattingCoach;
    Coach PitchingCoach;
    Coach DefenseCoach;
    std::vector<Coach> ListAvailableCoaches;

    template <class Archive> void serialize(Archive& ar) {
        ar(LeaderCoach, BattingCoach, PitchingCoach, DefenseCoach, ListAvailableCoaches);
    }

private:
    void Hire(Coach& job, const Coach& coach);
    // The job the coach holds, looked up leader, batting, pitching, defense.
    Coach* JobOf(const Coach& coach);
    void OnSeasonEndForCoach(const Coach& coach, IStaffLetters& letters);
};

} // namespace xb
