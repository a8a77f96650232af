/*
 * Supplies the lookups over the saga maps, the unlock test, the loading of a level's opponent and
 * the JSON form of a level's game settings. Reading and writing those settings share one member
 * list, so the two directions cannot drift apart.
 */
#include "online/saga/MpSagaMaps.h"

#include "model/GlobalPlayerProfile.h"
#include "sports/baseball/BaseballTeamJson.h"

namespace xb {
namespace {

// A setting missing from this list is neither read nor written.
template <class Io, class Self> void GameConfigMembers(Io& io, Self& config) {
    io("IsHardMode", config.IsHardMode);
    io("IsExtremeMode", config.IsExtremeMode);
    io("ContactBonus", config.ContactBonus);
    io("PowerBonus", config.PowerBonus);
    io("StealBonus", config.StealBonus);
    io("PitchingBonus", config.PitchingBonus);
    io("DdaLevel", config.DdaLevel);
    io("AreSkillsEnabled", config.AreSkillsEnabled);
}

} // namespace

void from_json(const nlohmann::json& json, BaseballGameConfig& config) {
    ReadJsonMembers(json, config, [](auto& io, auto& self) { GameConfigMembers(io, self); });
}

void to_json(nlohmann::json& json, const BaseballGameConfig& config) {
    WriteJsonMembers(json, config, [](auto& io, auto& self) { GameConfigMembers(io, self); });
}

// Each call parses the file again, so changes made to one returned team do not reach the next.
std::shared_ptr<BaseballTeam> MpSagaMapLevel::GetTeam() const {
    if (TeamJsonFile.empty()) return nullptr;
    return std::make_shared<BaseballTeam>(
        JsonConverter::FromJson<BaseballTeam>(JsonConverter::LoadResourceTextfile(TeamJsonFile)));
}

bool MpSagaMap::IsUnlocked(const GlobalPlayerProfile& profile) const {
    // A progression of 2 opens maps 0, 1 and 2.
    return profile.SagaProgression.CurrentSagaMapProgression >= Id;
}

const MpSagaMap* MpSagaMaps::GetMapById(std::int32_t id) const {
    for (const auto& map : ListMaps)
        if (map.Id == id) return &map;
    return nullptr;
}

} // namespace xb
