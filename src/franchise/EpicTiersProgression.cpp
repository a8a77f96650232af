/*
 * Keeps, per player id, the skills and ability levels bought so far. Nothing here checks points or
 * writes to storage: EpicEngine does the checks, calls the Add methods and then saves.
 */
#include "franchise/EpicTiersProgression.h"

#include "franchise/EpicSportsSkill.h"

#include <algorithm>

namespace xb {

std::vector<std::string> EpicTiersProgression::GetListSkillsByPlayerId(const std::string& playerId) const {
    // Uses find because operator[] would insert an empty entry for each player merely asked about,
    // and is not allowed on a const map.
    const auto found = MapPlayerIdAndUnlockedSkills.find(playerId);
    return found == MapPlayerIdAndUnlockedSkills.end() ? std::vector<std::string>{} : found->second;
}

std::vector<EpicPlayerAbility>
EpicTiersProgression::GetListAbilitiesByPlayerId(const std::string& playerId) const {
    const auto found = MapPlayerIdAndUnlockedAbilities.find(playerId);
    return found == MapPlayerIdAndUnlockedAbilities.end() ? std::vector<EpicPlayerAbility>{} : found->second;
}

void EpicTiersProgression::AddSkillToPlayer(const std::string& playerId, const EpicSportsSkill& skill) {
    MapPlayerIdAndUnlockedSkills[playerId].push_back(skill.Id);
}

void EpicTiersProgression::AddAbilityToPlayer(const std::string& playerId, const EpicAbility& ability) {
    auto& owned = MapPlayerIdAndUnlockedAbilities[playerId];
    const auto found = std::find_if(owned.begin(), owned.end(), [&ability](const EpicPlayerAbility& a) {
        return a.AbilityId == ability.Id;
    });
    // With a MaxLevel of 4, repeated calls give levels 0, 1, 2, 3, 4 and then stay at 4.
    if (found == owned.end())
        owned.push_back({ability.Id, 0});
    else if (found->Level + 1 <= ability.MaxLevel)
        ++found->Level;
}

} // namespace xb
