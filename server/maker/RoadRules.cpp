/*
 * Reads the road-trip, guild and ballpark rules from the seed's JSON and refuses a seed the game
 * routes could not work with. Required keys are read with at(), so a missing one throws instead of
 * leaving a field at its default. The checks on list sizes matter later, when the routes index
 * these lists or divide by their length without looking again. Metadata turns the guild part back
 * into JSON for the client, while the ballpark methods work out costs from the loaded figures.
 */
#include "maker/RoadRules.h"

#include <algorithm>
#include <stdexcept>

namespace xb::server {
namespace {

constexpr std::size_t kBuildings = 3;
constexpr std::size_t kShopItems = 4;

} // namespace

// The item prices are found by position, in the order FromSeed stores them. The level-up points
// and the creation and edit prices are not part of this answer.
nlohmann::json GuildRules::Metadata() const {
    return {{"ParkUpgradePrices", parkUpgradePrices},
            {"RevenuesPerLevel", revenuesPerLevel},
            {"AllowedShieldsPerLevel", allowedShieldsPerLevel},
            {"MaxMoneyPerLevel", maxMoneyPerLevel},
            {"MaxParkLevel", maxParkLevel},
            {"DivisionTimeTravel", divisionTimeTravel},
            {"ShieldPrice", itemPrices.at(0)},
            {"HomeProtectionPrice", itemPrices.at(1)},
            {"WinBonusItemPrice", itemPrices.at(2)},
            {"KarmaBombPrice", itemPrices.at(3)},
            {"FastTravelHardCurrencyPrice", fastTravelPrice}};
}

// The creation and edit prices come from the caller; everything else is read from the road object.
RoadRules RoadRules::FromSeed(const nlohmann::json& road, std::int64_t creationPrice,
                              std::int64_t editPrice) {
    RoadRules rules;
    for (const auto& trip : road.at("trips")) {
        rules.trips.push_back(
            {trip.at("name"), trip.at("modifiers"), trip.at("towns").get<std::vector<std::string>>()});
        // The town of the day is picked by a remainder over this list, so an empty one would mean
        // dividing by zero.
        if (rules.trips.back().towns.empty()) throw std::runtime_error("A road trip needs towns");
    }
    if (rules.trips.empty()) throw std::runtime_error("The road trip needs one trip at least");
    rules.startingGems = road.at("startingGems");
    rules.travelMinutes = road.at("travelMinutes");
    rules.winPoints = road.at("winPoints");
    rules.lossPoints = road.at("lossPoints");
    rules.winGold = road.at("winGold");
    rules.lossGold = road.at("lossGold");
    rules.gemsPerGame = road.at("gemsPerGame");
    rules.sabotagePrice = road.at("sabotagePrice");
    // Kept within 0 to 100 so that a bomb can neither add points nor take more than the win
    // earned.
    rules.karmaBombCutPercent = std::clamp<std::int64_t>(road.at("karmaBombCutPercent"), 0, 100);
    rules.pingMessage = MakerMessage::FromJson(road.at("pingMessage"));
    const auto& guild = road.at("guild");
    GuildRules& g = rules.guild;
    g.parkUpgradePrices = guild.at("ParkUpgradePrices").get<std::vector<std::int64_t>>();
    g.revenuesPerLevel = guild.at("RevenuesPerLevel");
    g.allowedShieldsPerLevel = guild.at("AllowedShieldsPerLevel");
    g.maxMoneyPerLevel = guild.at("MaxMoneyPerLevel");
    g.maxParkLevel = guild.at("MaxParkLevel");
    g.divisionTimeTravel = guild.at("DivisionTimeTravel");
    // The order is shield, home protection, win bonus, karma bomb. Metadata reads the same
    // positions, so both must change together, along with kShopItems.
    g.itemPrices = {guild.at("ShieldPrice"), guild.at("HomeProtectionPrice"), guild.at("WinBonusItemPrice"),
                    guild.at("KarmaBombPrice")};
    g.fastTravelPrice = guild.at("FastTravelHardCurrencyPrice");
    g.levelUpNeededPoints = guild.at("levelUpNeededPoints").get<std::vector<std::int64_t>>();
    g.creationPrice = creationPrice;
    g.editPrice = editPrice;
    // Every level below the cap needs its price.
    if (g.maxParkLevel < 0 || g.parkUpgradePrices.size() < static_cast<std::size_t>(g.maxParkLevel) ||
        g.itemPrices.size() != kShopItems ||
        std::any_of(g.itemPrices.begin(), g.itemPrices.end(), [](std::int64_t price) { return price < 1; }))
        throw std::runtime_error("The guild needs a price for every park level and shop item");
    return rules;
}

BallparkRules BallparkRules::FromSeed(const nlohmann::json& ballparks) {
    BallparkRules rules;
    rules.startingGold = ballparks.at("startingGold");
    for (const auto& building : ballparks.at("buildings"))
        rules.buildings.push_back({building.at("goldGeneration"), building.at("upgradeCost"),
                                   building.at("maxLevel"), building.at("buildMinutes")});
    if (rules.buildings.size() != kBuildings) throw std::runtime_error("A ballpark has three buildings");
    rules.attackMinutes = ballparks.at("attackMinutes");
    // Zero or a negative number becomes 1.
    rules.levelsPerTier = std::max<std::int64_t>(1, ballparks.at("levelsPerTier").get<std::int64_t>());
    rules.lossGold = ballparks.at("lossGold");
    rules.opponents = ballparks.at("opponents");
    return rules;
}

// The price rises by one base cost per level: a base of 500 at level 2 costs 1500. An unknown
// building throws, a negative one too, since the cast makes it a huge index.
std::int64_t BallparkRules::UpgradeCost(std::int64_t building, std::int64_t level) const {
    return buildings.at(static_cast<std::size_t>(building)).upgradeCost * (level + 1);
}

// Only the first building's figure counts, and level 0 already earns one share: 20 gold at level 3
// gives 80.
std::int64_t BallparkRules::GoldGeneration(std::int64_t ballparkLevel) const {
    return buildings.at(0).goldGeneration * (ballparkLevel + 1);
}

} // namespace xb::server
