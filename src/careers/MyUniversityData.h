#pragma once
// The coach's own university: its reputation, this year's budget of college
// points over four lines, the facility points that pay for buildings, the
// policies and buildings on offer, chosen and built. Saved in the slot
// whenever the university engine changes it.

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class IPersonaEngine;
class MyUniversityBuilding;
class MyUniversityPolicy;
class SportsTeam;
class UniversityData;
class UniversityMetadatas;

class MyUniversityData {
public:
    static constexpr int MIN_REPUTATION = 1;
    static constexpr int MAX_REPUTATION = 10;
    static constexpr int MAX_FACILITY_POINTS = 1000;

    // An empty record, filled by a load.
    MyUniversityData() = default;
    explicit MyUniversityData(int universityId);

    // This year's offer, drawn on the first look and kept until the year's end.
    std::vector<const MyUniversityPolicy*> GetAvailablePolicies(const UniversityData& university,
                                                                const UniversityMetadatas& metadatas,
                                                                bool isCollegeMode);
    bool IsPolicyConditionFilled(const UniversityData& university, const MyUniversityPolicy& policy,
                                 bool isCollegeMode) const;
    std::vector<const MyUniversityBuilding*> GetAvailableFacilities(const UniversityData& university,
                                                                    const UniversityMetadatas& metadatas);
    bool IsBuildingConditionFilled(const UniversityData& university,
                                   const MyUniversityBuilding& building) const;
    // Applies the year's budget with the chances of the chosen policies and
    // the built facilities; the caller saves. A fired coach's successor is
    // named from `lastNames`.
    void SetBudget(const SportsTeam& coachTeam, const UniversityMetadatas& metadatas,
                   UniversityData& universityData, int marketing, int hiring, int training, int facilities,
                   const std::vector<const MyUniversityPolicy*>& listSelectedPolicies,
                   const std::vector<const MyUniversityBuilding*>& listSelectedBuildings,
                   IPersonaEngine* personaEngine, const std::vector<std::string>& lastNames);
    // The reward when the policy's chance works, else 0.
    int GetPolicyReward(const MyUniversityPolicy& policy);
    // The year's end: reputation follows the results, the offers and the budget start again.
    void OnSeasonEnd(const UniversityData& university, bool isCollegeMode, int uniCountPerConference);
    void IncreaseReputation(int bonus);
    void LeaveUniversity() { HasLeft = true; }

    std::int32_t UniversityId = 0;
    std::int32_t Reputation = 5;
    std::int32_t CollegePoints = 2;
    std::int32_t FacilityPoints = 0;
    std::int32_t ScholarYearsSpent = 0;
    bool HasDecidedTheBudget = false;
    std::int32_t BudgetMarketing = 1;
    // How many prospects of a draft class the university may take in.
    std::int32_t BudgetHiring = 0;
    // The least potential its own prospects start with.
    std::int32_t BudgetTraining = 0;
    std::int32_t BudgetFacilities = 0;
    std::vector<std::string> ListAvailableFacilities;
    std::vector<std::string> ListBuiltFacilities;
    std::vector<std::string> ListAvailablePolicies;
    std::vector<std::string> ListEnactedPolicies;
    std::vector<std::string> ListSuccessPolicies;
    bool HasLeft = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(UniversityId, Reputation, CollegePoints, FacilityPoints, ScholarYearsSpent, HasDecidedTheBudget,
           BudgetMarketing, BudgetHiring, BudgetTraining, BudgetFacilities, ListAvailableFacilities,
           ListBuiltFacilities, ListAvailablePolicies, ListEnactedPolicies, ListSuccessPolicies, HasLeft);
    }
};

} // namespace xb
