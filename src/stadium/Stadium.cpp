/*
 * Runs one ballpark's money, building, menu, guest, tourists and jersey sales through a season.
 * Purchases compare Money with the price first and change nothing when it falls short. Tourist
 * figures go through GetPopulationDataById, which creates a missing entry, so the methods that use
 * it are not const. A special guest is kept only by id; the bonus methods look it up in
 * StadiumData at each call, and OnSeasonEnded clears it so that another can be drawn.
 */
#include "stadium/Stadium.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "stadium/IMuseum.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumGuest.h"
#include "stadium/StadiumPopulationMetadata.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <numeric>

namespace xb {
namespace {

constexpr int TOURIST_ID = StadiumPopulationMetadata::POPULATION_TOURIST_ID;
using BonusType = StadiumGuest::StadiumGuestBonusType;

} // namespace

// The factor makes this about 900 to 1100 holders, the fraction cut off. The other constructor
// delegates here, so named stadiums get the same random start.
Stadium::Stadium() : SeasonTicketHolders(static_cast<int>(1000 * RandomExtension::NextDouble(0.9, 1.1))) {
    InitStrategies();
}

Stadium::Stadium(std::string teamId, std::string teamName) : Stadium() {
    TeamId = std::move(teamId);
    Name = std::move(teamName);
}

void Stadium::InitStrategies() {
    Strategy = static_cast<StadiumStrategy>(RandomExtension::NextInt(0, 3));
}

void Stadium::AddMoney(double bonus, bool isGameEarning) {
    // A negative bonus is a cost: with 5 in hand, -8 leaves 0 and not -3. The season's earnings
    // still record the full -8 when it comes from a game.
    Money = std::max(0.0, Money + bonus);
    if (isGameEarning) ListSeasonEarnings.push_back(bonus);
}

void Stadium::AddGamePlayed(std::string gameDayId, std::string gamescoreId) {
    LastGameGameDayId = std::move(gameDayId);
    LastGameGamescoreId = std::move(gamescoreId);
    IsBuilding = false;
    GetPopulationDataById(TOURIST_ID).OnGamePlayed();
}

int Stadium::GetAverageAttendance() const {
    // Without this test a season with no home game yet would divide by zero. The mean is cut to a
    // whole number, so 20000 and 20001 give 20000.
    if (ListSeasonAttendances.empty()) return 0;
    const double total = std::accumulate(ListSeasonAttendances.begin(), ListSeasonAttendances.end(), 0.0);
    return static_cast<int>(total / static_cast<double>(ListSeasonAttendances.size()));
}

int Stadium::GetMaxAttendance() const {
    // Size 0 seats 20000 and size 4 seats 60000; the cap keeps a larger Size at 60000 too.
    return std::min(Size, MAX_SIZE) * 10000 + 20000;
}

void Stadium::BuildShop(const StadiumShop& shop, double price) {
    if (Money < price) return;
    ListShops.push_back(shop.Id);
    IsBuilding = true;
    Money -= price;
}

void Stadium::OrganizeEvent(const StadiumEvent& stadiumEvent) {
    if (Money < stadiumEvent.Price) return;
    // The stadium keeps its own copy, so later changes to the argument do not reach it. An event
    // already booked is replaced.
    UpcomingEvent = std::make_shared<StadiumEvent>(stadiumEvent);
    Money -= stadiumEvent.Price;
}

void Stadium::OnEventEnded() {
    // The pointer must be handed over before UpcomingEvent is reset. With nothing booked,
    // LastEvent becomes null and no points are added, but the tourists' data is still notified.
    LastEvent = UpcomingEvent;
    if (LastEvent) {
        FoodFansPoints += LastEvent->FansPoints;
        FoodFamilyPoints += LastEvent->FamilyPoints;
    }
    UpcomingEvent.reset();
    GetPopulationDataById(TOURIST_ID).OnEventEnded();
}

double Stadium::GetExtensionPrice() const {
    switch (Size) {
    case 0:
        return 700;
    case 1:
        return 10000;
    case 2:
        return 300000;
    case 3:
        return 1000000;
    default:
        return 3000000;
    }
}

void Stadium::BuildExtension() {
    // Read before Size grows, because the price depends on it: leaving size 1 costs 10000, while
    // asking after the increment would charge 300000.
    const double price = GetExtensionPrice();
    if (Money < price) return;
    // Erasing by id removes all entries of that shop at once, so one built twice disappears
    // completely.
    for (const auto& shop : StadiumEngine::GetInstance().GetListStadiumShops(*this))
        if (!shop.IsDecoration()) std::erase(ListShops, shop.Id);
    // The menu is emptied below, so the specialty goes back to none with it.
    SpecialtyFoodItem = -1;
    IsBuilding = false;
    UnlockedShopsSpots = 0;
    ListFoodItems.clear();
    ++Size;
    Money -= price;
}

void Stadium::ReorganizeMenu(const std::vector<std::int32_t>& listAvailableFoodIds) {
    // Taking the smaller count keeps the end iterator inside the given list; an empty list leaves
    // an empty menu.
    const auto count = std::min<std::size_t>(StadiumFood::MAX_FOOD_ON_MENU, listAvailableFoodIds.size());
    ListFoodItems.assign(listAvailableFoodIds.begin(),
                         listAvailableFoodIds.begin() + static_cast<long>(count));
}

// Adding an entry can move the whole vector, so a reference from an earlier call must not be used
// after a call that may create another population.
StadiumPopulationData& Stadium::GetPopulationDataById(int id) {
    const auto found =
        std::find_if(listPopulations.begin(), listPopulations.end(),
                     [id](const StadiumPopulationData& data) { return data.PopulationMetaId == id; });
    if (found != listPopulations.end()) return *found;
    return listPopulations.emplace_back(id);
}

int Stadium::GetTouristAverageNeed(const StadiumPopulationMetadata& populationMeta) {
    // Only the event need is stored with the tourists; the metadata works out the other three from
    // this stadium. Needs of 40, 60, 20 and 35 add up to 155 and give 38.
    const int eventNeed = GetPopulationDataById(TOURIST_ID).EventNeed;
    return (populationMeta.GetFoodNeedLevel(*this) + populationMeta.GetShopNeedLevel(*this) +
            populationMeta.GetMonumentsNeedLevel(*this) + eventNeed) /
           4;
}

void Stadium::AddTouristDailyValue(const StadiumPopulationMetadata& populationMeta) {
    TouristsValuePoints += GetTouristAverageNeed(populationMeta);
}

int Stadium::GetProbabilityToHaveGuest(const StadiumPopulationMetadata* populationMeta) {
    if (Size == 0) return 0;
    const int need = populationMeta ? GetTouristAverageNeed(*populationMeta) : 0;
    // Size 3 with an average need of 45 gives 3 + 4 = 7 percent; without metadata the need counts
    // as 0 and 3 percent remains.
    return Size + need / 10;
}

void Stadium::ManageSpecialGuests(const std::vector<std::shared_ptr<StadiumGuest>>& listPotentialGuests,
                                  bool isSecondChanceDay, bool isAiTeam,
                                  const StadiumPopulationMetadata* populationMeta,
                                  IPostmanEngine* postmanEngine) {
    // One guest at a time: a stadium that has one leaves before any roll is made.
    if (!StadiumGuestId.empty()) return;
    int probability = GetProbabilityToHaveGuest(populationMeta);
    // Whole-number halving turns 7 into 3 and 1 into 0.
    if (isSecondChanceDay) probability /= 2;
    if (RandomExtension::RollD100() >= probability) return;
    const auto guest = ListExtensions::Sample(listPotentialGuests);
    if (!guest) return;
    // Stored before the computer teams leave, so they get the guest and its bonuses as well, just
    // no letter. A missing mail engine costs only the letter.
    StadiumGuestId = guest->Id;
    if (isAiTeam) return;
    if (postmanEngine)
        postmanEngine->SendSpecialGuestMessage(Name, *guest);
    else
        Logger::LogWarning("The special guest's letter is not sent: no mail engine");
}

namespace {

std::shared_ptr<const StadiumGuest> FindGuest(const StadiumData& stadiumData, const std::string& guestId) {
    // An empty id is the ordinary case of no guest and is not logged, unlike an id the catalogue
    // does not know. Both return null, so callers need a single test.
    if (guestId.empty()) return nullptr;
    auto guest = stadiumData.GetGuestById(guestId);
    if (!guest) Logger::Log("No guest found with id " + guestId);
    return guest;
}

} // namespace

int Stadium::GetGuestAttendanceBonus(const StadiumData& stadiumData, double baseAttendance) const {
    const auto guest = FindGuest(stadiumData, StadiumGuestId);
    if (!guest) return 0;
    // The percentage is kept as a fraction: 0.25 on a base of 30000 adds 7500. The plain
    // ATTENDANCE kind adds its value whatever the base.
    if (guest->BonusType == BonusType::ATTENDANCE_PERCENTAGE)
        return static_cast<int>(guest->BonusValue * baseAttendance);
    if (guest->BonusType == BonusType::ATTENDANCE) return static_cast<int>(guest->BonusValue);
    return 0;
}

float Stadium::GetGuestFoodBonus(const StadiumData& stadiumData, int populationId) const {
    const auto guest = FindGuest(stadiumData, StadiumGuestId);
    if (!guest) return 0;
    // The overall bonus counts for every population, the tourists' one only when the caller asks
    // about tourists.
    const bool applies = guest->BonusType == BonusType::FOOD_OVERALL_BONUS ||
                         (guest->BonusType == BonusType::FOOD_TOURISTS_BONUS && populationId == TOURIST_ID);
    return applies ? guest->BonusValue : 0;
}

float Stadium::GetGuestShoppingMoneyPercentageBonus(const StadiumData& stadiumData) const {
    const auto guest = FindGuest(stadiumData, StadiumGuestId);
    return guest && guest->BonusType == BonusType::SHOPPING_OVERALL_BONUS ? guest->BonusValue : 0;
}

float Stadium::GetGuestEventPercentageBonus(const StadiumData& stadiumData) const {
    const auto guest = FindGuest(stadiumData, StadiumGuestId);
    return guest && guest->BonusType == BonusType::EVENT_BONUS ? guest->BonusValue : 0;
}

int Stadium::GetShoppingRating(const StadiumData& stadiumData) const {
    int rating = 0;
    // Walks the catalogue and not the built list, so a shop's level counts once even if its id was
    // built twice.
    for (const auto& shop : stadiumData.ListShops)
        if (shop.Type == StadiumShop::ShopType::TYPE_MEMORABILIA &&
            std::find(ListShops.begin(), ListShops.end(), shop.Id) != ListShops.end())
            rating += shop.Level;
    return rating;
}

int Stadium::GetMuseumValue(bool isCoachTeam) const {
    // Adding 1 to Size keeps the smallest parks from always scoring 0.
    if (!isCoachTeam) return RandomExtension::NextInt(1, 5) * (Size + 1);
    const auto& museum = StadiumEngine::GetInstance().Museum;
    return museum ? museum->GetMuseumAttractiveness() : 0;
}

int Stadium::GetAwardsCount(int award) const {
    return static_cast<int>(std::count(ListAwards.begin(), ListAwards.end(), award));
}

Stadium::StadiumPrice Stadium::GetAveragePrice() const {
    // Adds the enum values, so their numbers matter: LOW, LOW and HIGH make 2 and give LOW, three
    // MEDIUM make 3 and give MEDIUM.
    const int sum =
        static_cast<int>(FoodPrice) + static_cast<int>(TicketsPrice) + static_cast<int>(ShoppingPrice);
    return sum < 3 ? StadiumPrice::LOW : StadiumPrice::MEDIUM;
}

void Stadium::AddPlayerJerseySales(const std::string& playerId, int sales) {
    const auto found = std::find_if(mapPlayerIdAndJerseySales.begin(), mapPlayerIdAndJerseySales.end(),
                                    [&](const auto& entry) { return entry.first == playerId; });
    if (found == mapPlayerIdAndJerseySales.end())
        mapPlayerIdAndJerseySales.emplace_back(playerId, sales);
    else
        found->second += sales;
}

int Stadium::GetTotalJerseySales() const {
    int total = JerseySalesGeneric;
    for (const auto& [playerId, sales] : mapPlayerIdAndJerseySales)
        total += sales;
    return total;
}

Stadium::PlayerJerseySales Stadium::GetSpecialPlayerJerseySalesMap(const SportsTeam& team) const {
    // Sorts a copy, which leaves the saved order of first sales alone; the stable sort also keeps
    // that order between players with equal sales.
    auto byBestSeller = mapPlayerIdAndJerseySales;
    std::stable_sort(byBestSeller.begin(), byBestSeller.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    PlayerJerseySales result;
    for (const auto& [playerId, sales] : byBestSeller)
        if (auto player = team.getPlayerById(playerId)) result.emplace_back(std::move(player), sales);
    return result;
}

void Stadium::OnSeasonEnded() {
    LastEvent.reset();
    IsBuilding = false;
    ListSeasonEarnings.clear();
    ListSeasonAttendances.clear();
    JerseySalesGeneric = 0;
    FoodFansPoints = 0;
    FoodFamilyPoints = 0;
    TouristsValuePoints = 0;
    StadiumGuestId.clear();
    mapPlayerIdAndJerseySales.clear();
    // Copied and not moved, because the menu itself carries on into the next season.
    ListLassitudeFoodItems = ListFoodItems;
    GetPopulationDataById(TOURIST_ID).OnSeasonEnded();
}

} // namespace xb
