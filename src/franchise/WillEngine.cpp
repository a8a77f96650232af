/*
 * Keeps the players' traits in one map by player id, loaded through the host on first access and
 * held until the game restarts. Adding works out the finished label first, then stores and saves
 * at once; removal saves too, while retirement changes memory alone. The instance from GetInstance
 * is built without a host, so SetHost must come before the first access to the map.
 */
#include "franchise/WillEngine.h"

#include "model/DotNetFormat.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <optional>

namespace xb {
namespace {

using Condition = WillTraitMetadata::OtherPlayerCondition;

// Leaves out null entries and the player himself, matched by id, so a label never names its own
// carrier.
std::vector<std::shared_ptr<SportsPlayer>> Others(const std::vector<std::shared_ptr<SportsPlayer>>& players,
                                                  const SportsPlayer& player) {
    std::vector<std::shared_ptr<SportsPlayer>> others;
    for (const auto& other : players)
        if (other && other->Id != player.Id) others.push_back(other);
    return others;
}

// The other person a template names, drawn from the team; none when nobody fits.
std::optional<std::string> DrawOtherName(const SportsPlayer& player, const SportsTeam& team,
                                         Condition condition) {
    const auto groups = team.GetLineupAndStaff();
    // Without a lineup and staff nobody is drawn, not even for PLAYER, which could otherwise fall
    // back on the whole team.
    if (!groups) return std::nullopt;
    std::vector<std::shared_ptr<SportsPlayer>> candidates;
    // BATTER and PITCHER have a fixed pool. For PLAYER a roll of 49 or less takes the lineup, and
    // 50 or more takes all players.
    if (condition == Condition::BATTER)
        candidates = Others(groups->lineup, player);
    else if (condition == Condition::PITCHER)
        candidates = Others(groups->staff, player);
    else if (RandomExtension::RollD100() <= WillEngine::LINEUP_TEAMMATE_CHANCE)
        candidates = Others(groups->lineup, player);
    else
        candidates = Others(team.GetListAllPlayers(), player);
    // An empty pool is not exchanged for another one, so the draw can fail although the team has
    // other players.
    if (candidates.empty()) return std::nullopt;
    return RandomExtension::GetRandomElementOfList(candidates)->Name;
}

} // namespace

WillEngine::WillEngine() = default;

WillEngine::WillEngine(IFranchiseHost& handed) : host(handed) {}

WillEngine& WillEngine::GetInstance() {
    static WillEngine instance;
    return instance;
}

std::shared_ptr<WillEngine> WillEngine::Shared() {
    // Aliases nothing: the instance lives as long as the program.
    return std::shared_ptr<WillEngine>(std::shared_ptr<void>(), &GetInstance());
}

WillEngine::TraitMap& WillEngine::GetMapPlayerIdAndTraits() {
    if (!traits) {
        traits = host->Saver().Load<TraitMap>(PREFS_WILL);
        // An empty map stands for "loaded, nothing stored", which keeps later calls from loading
        // again.
        if (!traits) traits = std::make_shared<TraitMap>();
    }
    return *traits;
}

std::vector<WillTrait> WillEngine::GetTraitsForPlayer(const SportsPlayer& player) {
    const auto& map = GetMapPlayerIdAndTraits();
    const auto found = map.find(player.Id);
    return found == map.end() ? std::vector<WillTrait>{} : found->second;
}

void WillEngine::AddTraitToPlayer(const SportsPlayer& player, const SportsTeam& team,
                                  const WillTraitMetadata& traitMetadata) {
    // Tested before the draw, so a repeated trait neither uses up random numbers nor saves.
    if (HasPlayerTrait(player, traitMetadata.Id)) return;
    // Under NONE the name is used as it stands, without going through Format, so braces in it have
    // no meaning there.
    std::string label = traitMetadata.Name;
    if (traitMetadata.Condition == Condition::COACH) {
        label = DotNetFormat::Format(traitMetadata.Name, {team.CoachName});
    } else if (traitMetadata.Condition != Condition::NONE) {
        const auto other = DrawOtherName(player, team, traitMetadata.Condition);
        if (!other) return;
        label = DotNetFormat::Format(traitMetadata.Name, {*other});
    }
    // Indexing creates the entry for a player who had no trait yet.
    GetMapPlayerIdAndTraits()[player.Id].emplace_back(traitMetadata.Id, std::move(label));
    SaveWillTraits();
}

// A player who loses his last trait keeps an empty entry, which GetTraitsForPlayer reports just
// like a missing one.
void WillEngine::RemoveTraitFromPlayer(const SportsPlayer& player, const WillTraitMetadata& traitMetadata) {
    auto& map = GetMapPlayerIdAndTraits();
    const auto found = map.find(player.Id);
    if (found != map.end())
        std::erase_if(found->second,
                      [&](const WillTrait& trait) { return trait.MetadataId == traitMetadata.Id; });
    SaveWillTraits();
}

bool WillEngine::HasPlayerTrait(const SportsPlayer& player, const std::string& traitId) {
    const auto playerTraits = GetTraitsForPlayer(player);
    return std::any_of(playerTraits.begin(), playerTraits.end(),
                       [&](const WillTrait& trait) { return trait.MetadataId == traitId; });
}

void WillEngine::OnPlayerRetired(const SportsPlayer& player) {
    // Loads the map if need be; a player without an entry is no error.
    GetMapPlayerIdAndTraits().erase(player.Id);
}

void WillEngine::SaveWillTraits() {
    if (traits) host->Saver().Save(PREFS_WILL, traits);
}

} // namespace xb
