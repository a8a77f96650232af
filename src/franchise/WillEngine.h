#pragma once
// The lasting traits of the save's players: given and taken by story events
// and the off-field world, asked for by their conditions, forgotten when a
// player retires. One record of the current slot, loaded on first use.

#include "franchise/IFranchiseHost.h"
#include "franchise/IPlayerTraits.h"
#include "franchise/WillData.h"
#include "franchise/WillTrait.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;
class SportsTeam;

class WillEngine : public IPlayerTraits {
public:
    static constexpr const char* PREFS_WILL = "PREFS_WILL";
    // A PLAYER template draws its teammate from the lineup on a d100 at most this.
    static constexpr int LINEUP_TEAMMATE_CHANCE = 49;

    using TraitMap = std::map<std::string, std::vector<WillTrait>>;

    static WillEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit WillEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }
    // The instance as the controller attaches engines: shared, never deleted.
    static std::shared_ptr<WillEngine> Shared();

    WillEngine(const WillEngine&) = delete;
    WillEngine& operator=(const WillEngine&) = delete;

    void InitMetadata(std::shared_ptr<const ::xb::WillData> willData) { data = std::move(willData); }
    // None before InitMetadata.
    const std::shared_ptr<const ::xb::WillData>& GetWillData() const { return data; }

    // Loaded from the current slot on first use; empty when nothing is stored.
    TraitMap& GetMapPlayerIdAndTraits();
    // A copy: changing it changes nothing stored.
    std::vector<WillTrait> GetTraitsForPlayer(const SportsPlayer& player);
    // At most one trait per template; a template naming someone else gives
    // nothing when the team has nobody to name. Saves when it adds.
    void AddTraitToPlayer(const SportsPlayer& player, const SportsTeam& team,
                          const WillTraitMetadata& traitMetadata);
    void RemoveTraitFromPlayer(const SportsPlayer& player, const WillTraitMetadata& traitMetadata);
    bool HasPlayerTrait(const SportsPlayer& player, const std::string& traitId);
    // Not saved: the off-season start saves once it is done.
    void OnPlayerRetired(const SportsPlayer& player) override;
    // Nothing before the map was loaded.
    void SaveWillTraits();
    void RestartGame() { traits.reset(); }
    // None before the map was loaded.
    std::shared_ptr<TraitMap> ExportTraits() const { return traits; }

private:
    WillEngine();

    FranchiseHostSlot host;
    std::shared_ptr<const ::xb::WillData> data;
    std::shared_ptr<TraitMap> traits;
};

} // namespace xb
