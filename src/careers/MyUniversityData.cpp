/*
 * Runs the yearly cycle of the coach's university. The two GetAvailable methods draw an offer and
 * store its ids, SetBudget applies the chosen entries and marks the budget as decided, and
 * OnSeasonEnd moves the reputation and empties the offers so that the next look draws anew. Built
 * facilities outlive the year and roll for their bonus at each SetBudget. That method adds to
 * stored points and rolls dice, so a second call in the same year would charge and pay again.
 */
#include "careers/MyUniversityData.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MyUniversityBuilding.h"
#include "model/MyUniversityPolicy.h"
#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "model/UniversityMetadatas.h"
#include "text/IPersonaEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Rankings count from 0; at or above these the bound is off.
constexpr int NO_MIN_RANKING = 20;
constexpr int NO_MIN_REPUTATION = 10;
// Both limits are compared with >, so it takes at least 5 drafted players, or 4 with titles.
constexpr int GOOD_YEAR_DRAFTED = 4;
constexpr int GOOD_YEAR_TITLED = 3;

// The stored ids, drawn once a year from the entries that qualify.
template <class Entry, class Qualifies>
void DrawOffer(std::vector<std::string>& offer, const std::vector<Entry>& catalogue, int count,
               const Qualifies& qualifies) {
    // A filled offer is kept, so looking again does not redraw it. An empty one counts as not
    // drawn yet: if nothing qualified, the next call tries again.
    if (!offer.empty()) return;
    std::vector<const Entry*> candidates;
    for (const auto& entry : catalogue)
        if (qualifies(entry)) candidates.push_back(&entry);
    // Shuffling and then taking from the front gives a random pick without repeating an entry.
    // With 5 candidates and a count of 3 it stores three ids, with 2 candidates both.
    ListExtensions::Shuffle(candidates);
    for (const Entry* entry : candidates) {
        if (static_cast<int>(offer.size()) >= count) break;
        offer.push_back(entry->Id);
    }
}

} // namespace

MyUniversityData::MyUniversityData(int universityId) : UniversityId(universityId) {}

std::vector<const MyUniversityPolicy*>
MyUniversityData::GetAvailablePolicies(const UniversityData& university, const UniversityMetadatas& metadatas,
                                       bool isCollegeMode) {
    // Conditions are tested only at the draw, so a stored offer stands even if the reputation
    // changes later in the year.
    DrawOffer(ListAvailablePolicies, metadatas.ListPolicies, metadatas.AvailablePolicies,
              [&](const MyUniversityPolicy& policy) {
                  return IsPolicyConditionFilled(university, policy, isCollegeMode);
              });
    // The ids are resolved again on each call, and one that the catalogue does not know is
    // skipped, so the result can be shorter than the stored offer.
    std::vector<const MyUniversityPolicy*> policies;
    for (const auto& id : ListAvailablePolicies)
        if (const auto* policy = metadatas.GetPolicyById(id)) policies.push_back(policy);
    return policies;
}

bool MyUniversityData::IsPolicyConditionFilled(const UniversityData& university,
                                               const MyUniversityPolicy& policy, bool isCollegeMode) const {
    // Tested before HasConditions because it also binds policies without conditions.
    if (isCollegeMode && !policy.IsCompatibleWithCollegeMode) return false;
    if (!policy.HasConditions) return true;
    if (policy.MinReputation < NO_MIN_REPUTATION && Reputation < policy.MinReputation) return false;
    // A maximum below 1 means no upper bound. With 6, a reputation of 6 passes and 7 does not.
    if (policy.MaxReputation >= 1 && Reputation > policy.MaxReputation) return false;
    // A minimum of 5 shuts out rankings 0 to 4, which are the better ones.
    if (policy.MinRanking < NO_MIN_RANKING && university.Ranking < policy.MinRanking) return false;
    return policy.MaxRanking < 1 || university.Ranking <= policy.MaxRanking;
}

std::vector<const MyUniversityBuilding*>
MyUniversityData::GetAvailableFacilities(const UniversityData& university,
                                         const UniversityMetadatas& metadatas) {
    DrawOffer(ListAvailableFacilities, metadatas.ListBuildings, metadatas.AvailableBuildings,
              [&](const MyUniversityBuilding& building) {
                  // A facility that is already built is not offered a second time.
                  return IsBuildingConditionFilled(university, building) &&
                         !ListExtensions::Contains(ListBuiltFacilities, building.Id);
              });
    std::vector<const MyUniversityBuilding*> buildings;
    for (const auto& id : ListAvailableFacilities)
        if (const auto* building = metadatas.GetBuildingById(id)) buildings.push_back(building);
    return buildings;
}

bool MyUniversityData::IsBuildingConditionFilled(const UniversityData& university,
                                                 const MyUniversityBuilding& building) const {
    if (!building.HasConditions) return true;
    if (building.MaxRanking > 0 && university.Ranking > building.MaxRanking) return false;
    // No required id, or an empty one, means no prerequisite; otherwise that building must already
    // stand when the offer is drawn.
    return !building.RequiredBuildingId || building.RequiredBuildingId->empty() ||
           ListExtensions::Contains(ListBuiltFacilities, *building.RequiredBuildingId);
}

void MyUniversityData::SetBudget(const SportsTeam& coachTeam, const UniversityMetadatas& metadatas,
                                 UniversityData& universityData, int marketing, int hiring, int training,
                                 int facilities,
                                 const std::vector<const MyUniversityPolicy*>& listSelectedPolicies,
                                 const std::vector<const MyUniversityBuilding*>& listSelectedBuildings,
                                 IPersonaEngine* personaEngine, const std::vector<std::string>& lastNames) {
    using Policy = MyUniversityPolicy::PolicyType;
    using Bonus = MyUniversityBuilding::BonusType;
    // The enacted list is replaced here, while ListSuccessPolicies keeps growing until the season
    // ends. Null selections are skipped in both lists.
    ListEnactedPolicies.clear();
    for (const auto* policy : listSelectedPolicies)
        if (policy) ListEnactedPolicies.push_back(policy->Id);

    for (const auto* policy : listSelectedPolicies) {
        if (!policy) continue;
        switch (policy->Type) {
        case Policy::BetMarketing:
            // Rewards go into the parameter, not the stored budget, so that the buildings below
            // add to the same total before it is saved.
            marketing += GetPolicyReward(*policy);
            break;
        case Policy::BetHiring:
            hiring += GetPolicyReward(*policy);
            break;
        case Policy::BetTraining:
            training += GetPolicyReward(*policy);
            break;
        case Policy::BetFacilities:
            facilities += GetPolicyReward(*policy);
            break;
        case Policy::CoachReputation:
            Reputation += GetPolicyReward(*policy);
            break;
        case Policy::FireCoach: {
            const auto* metadata = metadatas.GetMetadataById(universityData.Id);
            const std::string name = universityData.OverrideName && !universityData.OverrideName->empty()
                                         ? *universityData.OverrideName
                                         : (metadata ? metadata->Name : std::string());
            // Sent before FireCoach so that the message carries the name of the coach who is
            // leaving.
            if (personaEngine)
                personaEngine->AddMyUniversityCoachFiredMessage(coachTeam, name, universityData.CoachName);
            universityData.FireCoach(ListExtensions::Sample(lastNames));
            break;
        }
        }
    }

    for (const auto* building : listSelectedBuildings) {
        if (!building) continue;
        FacilityPoints -= building->Price;
        // Added before the loop below, so a new building can already earn its yearly bonus in the
        // year it is bought.
        ListBuiltFacilities.push_back(building->Id);
        // A reputation bonus is rolled once, at purchase; the yearly loop passes over this type.
        if (building->Type == Bonus::Reputation &&
            RandomExtension::RollD100() <= building->ProbabilityToGenerateBonus)
            Reputation += building->Bonus;
    }
    for (const auto& id : ListBuiltFacilities) {
        const auto* building = metadatas.GetBuildingById(id);
        if (!building) continue;
        // Points at the total this building type raises. It stays null for the other types, and
        // then no die is rolled.
        int* line = nullptr;
        switch (building->Type) {
        case Bonus::Marketing:
            line = &marketing;
            break;
        case Bonus::Hiring:
            line = &hiring;
            break;
        case Bonus::Training:
            line = &training;
            break;
        case Bonus::Facilities:
            line = &facilities;
            break;
        default:
            break;
        }
        if (line && RandomExtension::RollD100() <= building->ProbabilityToGenerateBonus)
            *line += building->Bonus;
    }

    BudgetMarketing = marketing;
    BudgetHiring = hiring;
    BudgetTraining = training;
    BudgetFacilities = facilities;
    // Uses the total after policies and buildings: a marketing budget of 3 with a reward of 2
    // gives 6 college points.
    CollegePoints = marketing + 1;
    // Points above the cap are lost: 990 plus 25 ends at 1000.
    FacilityPoints = std::min(FacilityPoints + facilities, MAX_FACILITY_POINTS);
    HasDecidedTheBudget = true;
    // Clamped once after all the bonuses: 9 plus 3 ends at 10.
    Reputation = std::clamp(Reputation, MIN_REPUTATION, MAX_REPUTATION);
}

int MyUniversityData::GetPolicyReward(const MyUniversityPolicy& policy) {
    // Each call rolls anew, and a success also records the id, so call it once per enacted policy.
    if (RandomExtension::RollD100() >= policy.ProbabilityToWork) return 0;
    ListSuccessPolicies.push_back(policy.Id);
    return policy.RewardValue;
}

void MyUniversityData::OnSeasonEnd(const UniversityData& university, bool isCollegeMode,
                                   int uniCountPerConference) {
    const int n = uniCountPerConference;
    const int last = university.LastYearRanking;
    const int now = university.Ranking;
    // A lower ranking is better: going from 5 to 3 is a good year, while staying at 5 needs one of
    // the other reasons.
    const bool isGoodYear = last > now || now == 0 || university.DraftedPlayers > GOOD_YEAR_DRAFTED ||
                            (!isCollegeMode && university.StatsPlayersWithTitles > GOOD_YEAR_TITLED) ||
                            (last > n && now <= n);
    // Overrides a good year. With n = 8, falling from 4 to 9 costs a point of reputation even with
    // 6 players drafted.
    const bool droppedOutOfTop = last >= 1 && last <= n && now > n;
    if (isGoodYear && !droppedOutOfTop) {
        ++Reputation;
    } else {
        if (isGoodYear) Logger::Log("We got demoted, it was a bad year!");
        --Reputation;
    }
    HasDecidedTheBudget = false;
    // The same values a new record starts with. College and facility points are not reset here.
    BudgetMarketing = 1;
    BudgetHiring = 0;
    BudgetTraining = 0;
    BudgetFacilities = 0;
    Reputation = std::clamp(Reputation, MIN_REPUTATION, MAX_REPUTATION);
    ++ScholarYearsSpent;
    // Emptying the offers is what lets DrawOffer draw again next year. ListBuiltFacilities is left
    // alone, since buildings last.
    ListAvailablePolicies.clear();
    ListEnactedPolicies.clear();
    ListSuccessPolicies.clear();
    ListAvailableFacilities.clear();
}

void MyUniversityData::IncreaseReputation(int bonus) {
    // A negative bonus works too: 3 with -5 stops at 1.
    Reputation = std::clamp(Reputation + bonus, MIN_REPUTATION, MAX_REPUTATION);
}

} // namespace xb
