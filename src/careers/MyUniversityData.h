#pragma once
// The coach's own university as the draft reads it: which of the draft
// universities it is and the budgets the coach has set for it.

#include <cereal/cereal.hpp>
#include <cstdint>

namespace xb {

class MyUniversityData {
public:
    std::int32_t UniversityId = 0;
    // How many prospects of a draft class the university may take in.
    std::int32_t BudgetHiring = 0;
    // The least potential its own prospects start with.
    std::int32_t BudgetTraining = 0;

    template <class Archive> void serialize(Archive& ar) { ar(UniversityId, BudgetHiring, BudgetTraining); }
};

} // namespace xb
