#pragma once
// The reward items the game backend puts into the player's inventory
// ("training", "player" and "blacktop" of the "Reward Items" catalogue):
// found on entry by the online hub and the season leaderboards, and claimed
// for the user's team. An item is consumed only once what it grants is known
// to exist, so a reward is never used up for nothing.

#include "online/PlayfabService.h"
#include "sports/baseball/BaseballPlayer.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace xb {

class AbstractPlayerScreen;

struct MpRewardItems {
    using Item = PlayfabService::InventoryItem;

    static bool IsRewardClass(const std::string& itemClass);
    // Loads the catalogue, then the inventory; `found` gets the first reward
    // item, unless `owner` is gone by then. Nothing is called without one.
    static void LoadPending(QObject* owner, std::function<void(const Item&)> found);
    // The packaged free agent a "player" item grants: its custom `PlayerId`,
    // else a random free-agent batter; null when no free agent has that id.
    static std::shared_ptr<BaseballPlayer> FindLegend(const PlayfabService::CatalogItem& definition);
    // Claims `item` for the screen's team. False when the catalogue does not
    // know the item, which then stays pending. The season is saved with its
    // game days when `saveGameDays` is set, else in the background.
    static bool Claim(AbstractPlayerScreen& screen, const Item& item, bool saveGameDays);
};

} // namespace xb
