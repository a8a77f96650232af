#pragma once
// A former member of the staff (a farm or front-office coach, a scout, a
// chef), kept as a character with the job he held and the titles he won.

#include "model/Npc.h"

#include <cstdint>

namespace xb {

class RetiredEmployee : public Npc {
public:
    enum class JobType : std::int32_t { MinorTeamCoach = 0, FrontOfficeCoach = 1, Scout = 2, Chef = 3 };

    RetiredEmployee() = default;
    RetiredEmployee(JobType job, int titles) : Job(job), Titles(titles) {}

    JobType Job = JobType::MinorTeamCoach;
    int Titles = 0;

    template <class Archive> void serialize(Archive& ar) {
        Npc::serialize(ar);
        ar(Job, Titles);
    }
};

} // namespace xb
