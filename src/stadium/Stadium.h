#pragma once
// One team's ballpark: its money and size, what it built, its menu and chef,
// the booked event and the special guest, its visitors, prices and awards, and
// the season's attendances, earnings and jersey sales. The fields in
// declaration order are its saved form, one element of the slot's stadium list.

#include "stadium/StadiumChef.h"
#include "stadium/StadiumEvent.h"
#include "stadium/StadiumFood.h"
#include "stadium/StadiumPopulationData.h"
#include "stadium/StadiumShop.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class IPostmanEngine;
class SportsPlayer;
class SportsTeam;
class StadiumData;
class StadiumGuest;
class StadiumPopulationMetadata;

class Stadium {
public:
    static constexpr int MAX_SIZE = 4;
    static constexpr int MAX_UNLOCKABLE_SPOTS = 5;
    static constexpr const char* PARK_NAME_TOKEN = "PARK";
    static constexpr const char* EVENT_NAME_TOKEN = "EVENT";
    static constexpr int AWARD_BEST_FOOD = 0;
    static constexpr int AWARD_BEST_SHOPPING = 1;
    static constexpr int AWARD_BEST_FAMILY_VALUE = 2;
    static constexpr int AWARD_BEST_BALLPARK = 3;
    static constexpr int AWARD_BEST_TOURIST_ATTRACTION = 4;
    static constexpr int AWARD_BEST_MUSEUM = 5;
    static constexpr double INITIAL_MONEY = 7.0;

    // The computer's building preference.
    enum class StadiumStrategy : std::int32_t {
        BUILD_SHOPS = 0,
        BUILD_DECORATIONS = 1,
        MAKE_EVENTS = 2,
        BUILD_BIGGER = 3
    };
    enum class StadiumPrice : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    using JerseySales = std::vector<std::pair<std::string, std::int32_t>>;
    using PlayerJerseySales = std::vector<std::pair<std::shared_ptr<SportsPlayer>, std::int32_t>>;

    // Also what the store's reader builds before it fills the fields in.
    Stadium();
    Stadium(std::string teamId, std::string teamName);

    void InitStrategies();
    void ResetTeamId(std::string teamId) { TeamId = std::move(teamId); }
    std::string ToString() const { return TeamId + " - " + Name; }

    // Never below 0; a game's earning also joins the season's earnings.
    void AddMoney(double bonus, bool isGameEarning);
    void AddAttendance(int totalAttendance) { ListSeasonAttendances.push_back(totalAttendance); }
    void AddTicketHolders(int newTicketHoldersCount) { SeasonTicketHolders += newTicketHoldersCount; }
    // Closes the building since the last game and wears the tourists' event need down.
    void AddGamePlayed(std::string gameDayId, std::string gamescoreId);
    int GetAverageAttendance() const;
    int GetMaxAttendance() const;

    // The purchases do nothing when the money does not cover the price.
    void BuildShop(const StadiumShop& shop, double price);
    void OrganizeEvent(const StadiumEvent& stadiumEvent);
    // Moves the booked event to the last one and counts its food points.
    void OnEventEnded();
    double GetExtensionPrice() const;
    bool CanBuildExtension() const { return Size < MAX_SIZE; }
    // Demolishes the shops (decorations stay), the menu and the bought spots;
    // callers check CanBuildExtension.
    void BuildExtension();
    void UnlockExtraSpot() { ++UnlockedShopsSpots; }
    int GetMaxUnlockableSpots() const { return MAX_UNLOCKABLE_SPOTS; }
    // Shops, decorations not counted.
    int GetMaxShopsCount() const { return 10 + 10 * Size + UnlockedShopsSpots; }

    // The first MAX_FOOD_ON_MENU ids, in the given order.
    void ReorganizeMenu(const std::vector<std::int32_t>& listAvailableFoodIds);
    void SetNewSpecialty(int foodIndex) { SpecialtyFoodItem = foodIndex; }
    void AddFoodFanPoints(int points) { FoodFansPoints += points; }
    void AddFoodFamilyPoints(int points) { FoodFamilyPoints += points; }
    int GetFoodRating() const { return FoodFansPoints; }
    double GetFamilyValue() const { return FoodFamilyPoints; }
    void RecruitChef(std::shared_ptr<StadiumChef> chef) { Chef = std::move(chef); }
    void RetireChef() { Chef.reset(); }

    // Created and kept when the stadium has none of that population.
    StadiumPopulationData& GetPopulationDataById(int id);
    // The mean of the population's food, shop and monument needs and the
    // tourists' event need, in whole numbers.
    int GetTouristAverageNeed(const StadiumPopulationMetadata& populationMeta);
    void AddTouristDailyValue(const StadiumPopulationMetadata& populationMeta);
    int GetOverallTouristsValue() const { return TouristsValuePoints; }
    // Percent; a stadium of size 0 draws no guest.
    int GetProbabilityToHaveGuest(const StadiumPopulationMetadata* populationMeta);
    // The user's stadium (not `isAiTeam`) announces its guest by letter.
    void ManageSpecialGuests(const std::vector<std::shared_ptr<StadiumGuest>>& listPotentialGuests,
                             bool isSecondChanceDay, bool isAiTeam,
                             const StadiumPopulationMetadata* populationMeta, IPostmanEngine* postmanEngine);
    int GetGuestAttendanceBonus(const StadiumData& stadiumData, double baseAttendance) const;
    float GetGuestFoodBonus(const StadiumData& stadiumData, int populationId) const;
    float GetGuestShoppingMoneyPercentageBonus(const StadiumData& stadiumData) const;
    float GetGuestEventPercentageBonus(const StadiumData& stadiumData) const;

    // The levels of the memorabilia shops built.
    int GetShoppingRating(const StadiumData& stadiumData) const;
    // The user's museum for the coach's stadium, a fresh draw by size for the others.
    int GetMuseumValue(bool isCoachTeam) const;
    void AddAward(int award) { ListAwards.push_back(award); }
    int GetAwardsCount(int award) const;

    // LOW when the three price levels add up to less than 3, else MEDIUM.
    StadiumPrice GetAveragePrice() const;

    void AddGenericJerseySales(int sales) { JerseySalesGeneric += sales; }
    void AddPlayerJerseySales(const std::string& playerId, int sales);
    int GetTotalJerseySales() const;
    // The team's players with sales, best seller first; players who left are skipped.
    PlayerJerseySales GetSpecialPlayerJerseySalesMap(const SportsTeam& team) const;

    // Clears the season's counters; the booked event, awards, shops, money,
    // chef and trends stay.
    void OnSeasonEnded();

    std::string TeamId;
    std::string Name;
    std::int32_t Size = 0;
    double Money = INITIAL_MONEY;
    std::string DirectorName;
    std::int32_t SeasonTicketHolders = 0;
    // Kept in the saved form; nothing reads it.
    std::int32_t BrilmontPoints = 0;
    std::int32_t UnlockedShopsSpots = 0;
    // Something was bought since the last home game.
    bool IsBuilding = false;
    StadiumStrategy Strategy = StadiumStrategy::BUILD_SHOPS;
    std::string LastGameGameDayId;
    std::string LastGameGamescoreId;
    // Catalogue ids of the shops and decorations built.
    std::vector<std::int32_t> ListShops;
    std::vector<std::int32_t> ListSeasonAttendances;
    std::vector<double> ListSeasonEarnings;
    std::vector<std::int32_t> ListAwards;
    // Catalogue ids of the foods on the menu.
    std::vector<std::int32_t> ListFoodItems;
    // The house specialty's food id; -1 for none.
    std::int32_t SpecialtyFoodItem = -1;
    std::int32_t FoodFansPoints = 0;
    std::int32_t FoodFamilyPoints = 0;
    std::int32_t TouristsValuePoints = 0;
    // Last season's menu, which tires the public.
    std::vector<std::int32_t> ListLassitudeFoodItems;
    StadiumFood::FoodCategory TrendyFood = StadiumFood::FoodCategory::Burger;
    StadiumFood::FoodCategory UntrendyFood = StadiumFood::FoodCategory::Sandwiches;
    std::shared_ptr<StadiumEvent> UpcomingEvent;
    std::shared_ptr<StadiumEvent> LastEvent;
    std::shared_ptr<StadiumChef> Chef;
    // The catalogue id of this season's special guest; empty for none.
    std::string StadiumGuestId;
    bool IsCuisineShowAvailable = false;
    bool IsCuisineShowFinished = false;
    std::vector<StadiumPopulationData> listPopulations;
    StadiumPrice FoodPrice = StadiumPrice::MEDIUM;
    StadiumPrice ShoppingPrice = StadiumPrice::MEDIUM;
    StadiumPrice TicketsPrice = StadiumPrice::MEDIUM;
    std::int32_t JerseySalesGeneric = 0;
    // Sales per player id, in the order the players first sold.
    JerseySales mapPlayerIdAndJerseySales;

    template <class Archive> void serialize(Archive& ar) {
        ar(TeamId, Name, Size, Money, DirectorName, SeasonTicketHolders, BrilmontPoints, UnlockedShopsSpots,
           IsBuilding, Strategy, LastGameGameDayId, LastGameGamescoreId, ListShops, ListSeasonAttendances,
           ListSeasonEarnings, ListAwards, ListFoodItems, SpecialtyFoodItem, FoodFansPoints, FoodFamilyPoints,
           TouristsValuePoints, ListLassitudeFoodItems, TrendyFood, UntrendyFood, UpcomingEvent, LastEvent,
           Chef, StadiumGuestId, IsCuisineShowAvailable, IsCuisineShowFinished, listPopulations, FoodPrice,
           ShoppingPrice, TicketsPrice, JerseySalesGeneric, mapPlayerIdAndJerseySales);
    }
};

} // namespace xb
