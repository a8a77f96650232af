#pragma once
// The epic-tiers progress of a save slot: the best tier reached, the skills
// and abilities each player of the user's team owns, and the season's goals.

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace xb {

class EpicAbility;
class EpicSportsSkill;

// An ability a player owns, from level 0 at its first purchase.
class EpicPlayerAbility {
public:
    std::string AbilityId;
    std::int32_t Level = 0;

    template <class Archive> void serialize(Archive& ar) { ar(AbilityId, Level); }
};

class EpicTiersProgression {
public:
    static constexpr const char* PREFS_EPIC_TIERS = "PREFS_EPIC_TIERS";

    void OnLevelUp() { ++MaxLevelReached; }
    // A player who owns nothing gets an empty list, not stored.
    std::vector<std::string> GetListSkillsByPlayerId(const std::string& playerId) const;
    std::vector<EpicPlayerAbility> GetListAbilitiesByPlayerId(const std::string& playerId) const;
    void AddSkillToPlayer(const std::string& playerId, const EpicSportsSkill& skill);
    // Owned already: one level more, up to the ability's top level.
    void AddAbilityToPlayer(const std::string& playerId, const EpicAbility& ability);
    std::vector<std::string>& GetCurrentSeasonGoals() { return ListSeasonGoals; }

    std::int32_t MaxLevelReached = 0;
    std::map<std::string, std::vector<std::string>> MapPlayerIdAndUnlockedSkills;
    std::map<std::string, std::vector<EpicPlayerAbility>> MapPlayerIdAndUnlockedAbilities;
    std::vector<std::string> ListSeasonGoals;

    template <class Archive> void serialize(Archive& ar) {
        ar(MaxLevelReached, MapPlayerIdAndUnlockedSkills, MapPlayerIdAndUnlockedAbilities, ListSeasonGoals);
    }
};

} // namespace xb
