#pragma once
// A policy the coach's own university may pay for; it works by chance and then
// yields its reward. Packaged with the university catalogue.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class MyUniversityPolicy {
public:
    enum class PolicyType : std::int32_t {
        BetMarketing = 0,
        BetHiring = 1,
        BetTraining = 2,
        BetFacilities = 3,
        FireCoach = 4,
        CoachReputation = 5
    };

    MyUniversityPolicy();

    std::string Id;
    std::string Name;
    std::string Description;
    PolicyType Type = PolicyType::BetMarketing;
    std::int32_t Price = 0;
    // It works on a d100 roll below it.
    std::int32_t ProbabilityToWork = 50;
    std::int32_t RewardValue = 0;
    // The ranking and reputation bounds apply only when set.
    bool HasConditions = false;
    bool IsCompatibleWithCollegeMode = true;
    // 19 or less: the ranking number must be at least it; 20 is no bound.
    std::int32_t MinRanking = 20;
    // 1 or more: the ranking number must be at most it.
    std::int32_t MaxRanking = -1;
    // Below 10: the reputation must be at least it; 10 is no bound.
    std::int32_t MinReputation = 10;
    // 1 or more: the reputation must be at most it.
    std::int32_t MaxReputation = -1;
};

void from_json(const nlohmann::json& json, MyUniversityPolicy& policy);

} // namespace xb
