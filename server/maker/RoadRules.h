#pragma once
// The rules of the road trip, its guilds and the ballparks, from
// content/maker-seed.json (the guilds' prices from the backend's title data): the trips in turn, one a week,
// each visiting its towns a day at a time; the guild tuning the clients read with the trip; and each ballpark
// building's gold, cost, level cap and build time.

#include "maker/MakerMessage.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::server {

struct RoadTripRules {
    std::string name;
    int modifiers = 0;
    std::vector<std::string> towns;
};

// As the clients read it ("Metadatas" of "road/active"), plus what only the service uses.
struct GuildRules {
    std::vector<std::int64_t> parkUpgradePrices;
    std::int64_t revenuesPerLevel = 0;
    std::int64_t allowedShieldsPerLevel = 0;
    std::int64_t maxMoneyPerLevel = 0;
    std::int64_t maxParkLevel = 0;
    // Minutes a trip takes for each division between the two guilds.
    std::int64_t divisionTimeTravel = 0;
    // By shop item: shield, home protection, win bonus, karma bomb.
    std::vector<std::int64_t> itemPrices;
    std::int64_t fastTravelPrice = 0;
    std::vector<std::int64_t> levelUpNeededPoints;
    // Gems, from the title data "mp_guild_creation_price" and "mp_guild_edit_price".
    std::int64_t creationPrice = 0;
    std::int64_t editPrice = 0;
    // The most one transfer moves from the bank to a department.
    std::int64_t maxTransfer = 5000;

    nlohmann::json Metadata() const;
};

struct RoadRules {
    std::vector<RoadTripRules> trips;
    std::int64_t startingGems = 0;
    std::int64_t travelMinutes = 0;
    int winPoints = 0;
    int lossPoints = 0;
    // Paid into the guild's bank, up to its cap.
    std::int64_t winGold = 0;
    std::int64_t lossGold = 0;
    std::int64_t gemsPerGame = 0;
    std::int64_t sabotagePrice = 0;
    // The share of its next win's points a karma bomb takes from the guild it fell on.
    std::int64_t karmaBombCutPercent = 0;
    // "{0}" stands for the name of the guild on its way.
    MakerMessage pingMessage;
    GuildRules guild;

    static RoadRules FromSeed(const nlohmann::json& road, std::int64_t creationPrice, std::int64_t editPrice);
};

struct BuildingRules {
    std::int64_t goldGeneration = 0;
    std::int64_t upgradeCost = 0;
    std::int64_t maxLevel = 0;
    std::int64_t buildMinutes = 0;
};

struct BallparkRules {
    std::int64_t startingGold = 0;
    // By building id: the ballpark, the fan club, the scouting.
    std::vector<BuildingRules> buildings;
    std::int64_t attackMinutes = 0;
    // A tier for each this many ballpark levels.
    std::int64_t levelsPerTier = 1;
    std::int64_t lossGold = 0;
    std::size_t opponents = 10;

    static BallparkRules FromSeed(const nlohmann::json& ballparks);
    // What a building's next level costs, and what the ballpark makes at its level.
    std::int64_t UpgradeCost(std::int64_t building, std::int64_t level) const;
    std::int64_t GoldGeneration(std::int64_t ballparkLevel) const;
};

} // namespace xb::server
