/*
 * Works out what a home game brings a stadium: its crowd, its money and its food points.
 * OnGameEnded drives the process. It reads the guests, shops and booked event first, then records
 * the results, and only afterwards draws new guests, closes the event and lets computer stadiums
 * build. Food points come from the menu, where each dish's value is scaled by GetFoodFactor. The
 * catalogue must be set before a game is settled, and the host before the sport rules or the saver
 * are needed.
 */
#include "stadium/StadiumEngine.h"

#include "model/IChallengeProgress.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "stadium/IExpeditionProgress.h"
#include "stadium/IStadiumHost.h"
#include "stadium/StadiumContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/OutsideText.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

constexpr float TRENDY_FACTOR = 1.25f;
constexpr float UNTRENDY_FACTOR = 0.75f;
constexpr float NEUTRAL_FACTOR = 1.0f;
// Lassitude and the two specialty bonuses are added to or taken from the trend factor, not
// multiplied: a trendy dish the crowd is tired of gets 1.25 - 0.1 = 1.15.
constexpr float LASSITUDE_WITHOUT_POPULATION = 0.1f;
constexpr float SPECIALTY_BONUS = 0.1f;
constexpr float CHEF_SPECIALTY_BONUS = 0.05f;
constexpr float CHEF_SKILL_SCALE = 1000.0f;

constexpr int MAX_STREAK = 5;
constexpr double HOME_FAN_SPECTATORS = 140;
constexpr double VISITOR_FAN_SPECTATORS = 40;
constexpr double STREAK_SPECTATORS = 1000;
constexpr double TICKET_HOLDER_SHARE = 0.8;
constexpr double EVENT_SPECTATORS_PER_BONUS = 1000;
constexpr double LOW_PRICE_CROWD_MIN = 1.01;
constexpr double LOW_PRICE_CROWD_MAX = 1.1;
constexpr double DERBY_SHARE = 0.2;
constexpr double FLOOR_SHARE = 0.35;
constexpr double DERBY_MONEY = 0.02;
constexpr double SIZE_MONEY = 0.1;
constexpr double LOW_PRICE_MONEY = 0.01;
// The challenge type of an event that took place at the user's stadium.
constexpr auto STADIUM_EVENT_CHALLENGE = static_cast<IChallengeProgress::ChallengeType>(4);

// Trendy is tested first, so a category that is both trendy and untrendy counts as trendy.
float TrendFactor(StadiumFood::FoodCategory category, StadiumFood::FoodCategory trendy,
                  StadiumFood::FoodCategory untrendy, float trendyFactor, float untrendyFactor,
                  float otherFactor) {
    if (category == trendy) return trendyFactor;
    if (category == untrendy) return untrendyFactor;
    return otherFactor;
}

} // namespace

StadiumEngine& StadiumEngine::GetInstance() {
    static StadiumEngine instance;
    return instance;
}

// The lambda asks for the host at each load or save, not here, so the engine can be created before
// it has one. The type needs its full ::xb name because the member StadiumContainer hides it
// inside the class.
StadiumEngine::StadiumEngine()
    : StadiumContainer(
          std::make_shared<::xb::StadiumContainer>([this]() -> IDataSaver& { return Host().Saver(); })) {}

IStadiumHost& StadiumEngine::Host() const { return IStadiumHost::Require(host); }

bool StadiumEngine::AreTouristsEnabled() const {
    return Host().GetSportRules().stadiumTourists;
}

bool StadiumEngine::AreExpeditionsEnabled() const {
    return Host().GetSportRules().stadiumExpeditions;
}

// A null list does not clear anything: the container then saves the list it already holds.
void StadiumEngine::ImportGameSave(std::shared_ptr<IStadiumContainer::StadiumList> listStadiums) {
    StadiumContainer->SaveListStadiums(std::move(listStadiums));
}

// Walks the catalogue rather than the stadium's ids, so the result is in catalogue order, an id
// listed twice yields its shop once, and ids the catalogue lacks are dropped. Without a catalogue
// it is empty, whereas the money methods throw.
std::vector<StadiumShop> StadiumEngine::GetListStadiumShops(const Stadium& stadium) const {
    std::vector<StadiumShop> shops;
    if (!StadiumData) return shops;
    for (const auto& shop : StadiumData->ListShops)
        if (ListExtensions::Contains(stadium.ListShops, shop.Id)) shops.push_back(shop);
    return shops;
}

const StadiumData& StadiumEngine::RequireData() const {
    if (!StadiumData) throw std::logic_error("The stadium engine has no catalogue");
    return *StadiumData;
}

// Decorations draw nobody. A level 0 shop counts 1 and a level 2 shop 5, so the two together bring
// 100 * 6 = 600 spectators.
int StadiumEngine::GetShopsAttendanceBonus(const std::vector<StadiumShop>& shops, const Stadium&) const {
    int bonus = 0;
    for (const auto& shop : shops)
        if (!shop.IsDecoration()) bonus += 2 * shop.Level + 1;
    return 100 * bonus;
}

double StadiumEngine::GetMoneyMadeForShopsOfLevel(const Stadium&, const std::vector<StadiumShop>& shops,
                                                  int level) const {
    const auto& generators = RequireData().ListGenerators;
    // The level is the index into the generators, so a level without one earns 0 instead of
    // reading past the end.
    if (level < 0 || static_cast<std::size_t>(level) >= generators.size()) return 0;
    const auto count = std::count_if(shops.begin(), shops.end(), [level](const StadiumShop& shop) {
        return !shop.IsDecoration() && shop.Level == level;
    });
    return IdleGenerator::GetRevenuePerClick(generators[static_cast<std::size_t>(level)],
                                             static_cast<int>(count));
}

double StadiumEngine::GetMoneyMadeForGame(const Stadium& stadium,
                                          const std::vector<StadiumShop>& shops) const {
    const auto& data = RequireData();
    double made = 0;
    for (std::size_t level = 0; level < data.ListGenerators.size(); ++level)
        made += GetMoneyMadeForShopsOfLevel(stadium, shops, static_cast<int>(level));
    // The guests' percentage applies to the shops alone, because decorations are added after it.
    // Shops making 1000 with a bonus of 0.1 and two decorations at 50 give 1100 + 100 = 1200.
    made *= 1 + stadium.GetGuestShoppingMoneyPercentageBonus(data);
    const auto decorations = std::count_if(shops.begin(), shops.end(),
                                           [](const StadiumShop& shop) { return shop.IsDecoration(); });
    return made + data.MonumentGenerator.initialRevenue * static_cast<double>(decorations);
}

double StadiumEngine::OnGameEnded(Stadium& stadium, int seasonDay, int homeTeamFans, int visitorTeamFans,
                                  int streak, bool shouldBuild, const std::string& gameDayId,
                                  const std::string& gamescoreId, bool isRivalryOrPlayoffs, int,
                                  IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    const auto& data = RequireData();
    // Longer streaks count as five either way: 8 wins weigh as 5, or 5000 spectators here and 5%
    // more money below.
    const int s = std::clamp(streak, -MAX_STREAK, MAX_STREAK);
    // With 50 home fans, 30 visiting fans, a streak of 2 and 1000 ticket holders, this is 7000 +
    // 1200 + 2000 + 800 = 11000. A losing streak can push it below zero; the attendance floor
    // further down absorbs that.
    const double base = HOME_FAN_SPECTATORS * homeTeamFans + VISITOR_FAN_SPECTATORS * visitorTeamFans +
                        STREAK_SPECTATORS * s + TICKET_HOLDER_SHARE * stadium.SeasonTicketHolders;
    const int guest = stadium.GetGuestAttendanceBonus(data, base);
    const auto shops = GetListStadiumShops(stadium);
    const int shopBonus = GetShopsAttendanceBonus(shops, stadium);

    int eventBonus = 0;
    if (stadium.UpcomingEvent) {
        eventBonus = static_cast<int>(EVENT_SPECTATORS_PER_BONUS * stadium.UpcomingEvent->Bonus);
        // Guests strengthen only events with a bonus of at least 1. A bonus of 2 gives 2000
        // spectators, and a guest share of 0.5 raises that to 3000.
        if (stadium.UpcomingEvent->Bonus >= 1)
            eventBonus = static_cast<int>((1.0f + stadium.GetGuestEventPercentageBonus(data)) *
                                          static_cast<float>(eventBonus));
    }
    const bool isLowPrice = stadium.GetAveragePrice() == Stadium::StadiumPrice::LOW;
    double crowd = base + guest;
    // The low-price boost multiplies fans and guests only; shops, event and derby are added
    // afterwards and are not boosted.
    if (isLowPrice) crowd *= RandomExtension::NextDouble(LOW_PRICE_CROWD_MIN, LOW_PRICE_CROWD_MAX);

    const int max = stadium.GetMaxAttendance();
    const int derby = isRivalryOrPlayoffs ? static_cast<int>(DERBY_SHARE * max) : 0;
    // The floor is applied before the cap, so attendance stays between 35% of the maximum and the
    // maximum. With 40000 places a derby adds 8000, and a total of 11000 is lifted to 14000.
    const int attendance =
        std::min(static_cast<int>(std::max(crowd + shopBonus + eventBonus + derby, FLOOR_SHARE * max)), max);

    const double made = GetMoneyMadeForGame(stadium, shops);
    // The parts are summed, not compounded. A streak of 5, an event bonus of 2000 spectators, a
    // derby and size 1 give 1 + 0.05 + 0.02 + 0.02 + 0.1 = 1.19, and a low price takes off 0.01.
    double factor = 1 + s / 100.0 + eventBonus / 1000.0 / 100.0 + (isRivalryOrPlayoffs ? DERBY_MONEY : 0) +
                    SIZE_MONEY * stadium.Size;
    if (isLowPrice) factor -= LOW_PRICE_MONEY;
    // Even a stadium without shops earns 1 for a game.
    const double money = std::max(1.0, made * factor);

    stadium.AddMoney(money, true);
    stadium.AddAttendance(attendance);
    stadium.AddGamePlayed(gameDayId, gamescoreId);

    const StadiumPopulationMetadata* touristMeta =
        data.GetPopulationMetaById(StadiumPopulationMetadata::POPULATION_TOURIST_ID);
    // Drawn after crowd and money are settled, so newly drawn guests cannot change this game's
    // takings, only the food points below and later games. The second season day passes true to
    // mark it as the second draw.
    if (AreTouristsEnabled() &&
        (seasonDay == data.seasonDayForSpecialGuest || seasonDay == data.seasonDay2ForSpecialGuest))
        stadium.ManageSpecialGuests(data.ListPotentialGuests, seasonDay == data.seasonDay2ForSpecialGuest,
                                    shouldBuild, touristMeta, postmanEngine);
    AddFoodPoints(stadium, touristMeta);
    // Closed only now, because the crowd and money above read the booked event. shouldBuild is set
    // for computer stadiums, so its negation tells that the stadium is the user's.
    if (stadium.UpcomingEvent)
        EndBookedEvent(stadium, !shouldBuild, attendance, personaEngine, postmanEngine);

    if (shouldBuild)
        BuildSomethingIfNeeded(stadium);
    else if (Expedition)
        Expedition->OnGameEnd();
    return money;
}

void StadiumEngine::EndBookedEvent(Stadium& stadium, bool isUserStadium, int attendance,
                                   IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) const {
    // Expects a booked event. This reference points into the stadium, so OnEventEnded must stay
    // the last step, after the messages have used the event.
    const StadiumEvent& event = *stadium.UpcomingEvent;
    if (isUserStadium) {
        if (personaEngine && !event.personaTexts.empty()) {
            std::string text = ListExtensions::Sample(event.personaTexts);
            // Typed names go in sealed: the post's expansion must not read them as tokens.
            text = StringExtensions::ReplaceEvery(text, Stadium::EVENT_NAME_TOKEN,
                                                  OutsideText::Seal(event.EventAttractionName));
            const std::string park = OutsideText::Seal(stadium.Name);
            personaEngine->AddArbitraryFanMessage(
                StringExtensions::ReplaceEvery(text, Stadium::PARK_NAME_TOKEN, park));
        }
        if (postmanEngine)
            postmanEngine->SendStadiumAfterEventMessage(stadium.Name, stadium.DirectorName, event.Name,
                                                        event.EventAttractionName, attendance);
        // Only the user's events advance challenges; a computer stadium goes straight to closing
        // its event.
        if (Challenges) Challenges->SetProgressToChallengesOfType(STADIUM_EVENT_CHALLENGE, 1, true);
    }
    stadium.OnEventEnded();
}

void StadiumEngine::AddFoodPoints(Stadium& stadium, const StadiumPopulationMetadata* touristMeta) const {
    // A menu over the limit earns nothing at all, tourist value included, rather than being cut
    // down to size.
    if (stadium.ListFoodItems.size() > StadiumFood::MAX_FOOD_ON_MENU) return;
    stadium.AddFoodFanPoints(GetFanPoints(stadium));
    stadium.AddFoodFamilyPoints(GetFamilyPoints(stadium));
    if (touristMeta) stadium.AddTouristDailyValue(*touristMeta);
}

// The pointers lead into the catalogue, so they must not outlive it. An oversized menu counts as
// empty here too, which makes the point getters return 0 when called directly.
std::vector<const StadiumFood*> StadiumEngine::GetMenu(const Stadium& stadium) const {
    std::vector<const StadiumFood*> menu;
    if (!StadiumData || stadium.ListFoodItems.size() > StadiumFood::MAX_FOOD_ON_MENU) return menu;
    for (const auto& food : StadiumData->ListStadiumFood)
        if (ListExtensions::Contains(stadium.ListFoodItems, food.Id)) menu.push_back(&food);
    return menu;
}

int StadiumEngine::SumMenu(Stadium& stadium, int populationMetadataId,
                           std::int32_t StadiumFood::*value) const {
    int points = 0;
    for (const StadiumFood* food : GetMenu(stadium))
        points += static_cast<int>(GetFoodFactor(stadium, *food, populationMetadataId) * (food->*value));
    return points;
}

int StadiumEngine::GetFanPoints(Stadium& stadium) const {
    return SumMenu(stadium, NO_POPULATION, &StadiumFood::FansValue);
}

int StadiumEngine::GetFamilyPoints(Stadium& stadium) const {
    return SumMenu(stadium, NO_POPULATION, &StadiumFood::FamilyValue);
}

int StadiumEngine::GetTouristFoodPoints(Stadium& stadium) const {
    return SumMenu(stadium, StadiumPopulationMetadata::POPULATION_TOURIST_ID, &StadiumFood::TouristValue);
}

// Starts from the food trend, then adds or subtracts lassitude, specialty, chef and guest parts.
// When the id finds no population, the stadium's own trends and the constants at the top apply.
float StadiumEngine::GetFoodFactor(Stadium& stadium, const StadiumFood& food,
                                   int populationMetadataId) const {
    const StadiumPopulationMetadata* meta =
        StadiumData ? StadiumData->GetPopulationMetaById(populationMetadataId) : nullptr;
    float factor = 0;
    if (meta) {
        // Leaves before any bonus, so for such a population even a guest's bonus cannot make up
        // for the missing chef.
        if (meta->RequireAChef && !stadium.Chef) return 0;
        // A population with its own trend ignores the stadium's trendy and untrendy food and
        // brings its own factors. Otherwise the stadium's trends count, and only the default
        // factor comes from the population.
        if (meta->CanHaveTheirOwnFoodTrend) {
            const auto& population = stadium.GetPopulationDataById(populationMetadataId);
            factor = TrendFactor(food.Category, population.TrendyFood, population.UntrendyFood,
                                 meta->FoodTrendTrendyFactor, meta->FoodTrendUntrendyFactor,
                                 meta->DefaultFoodFactor);
        } else {
            factor = TrendFactor(food.Category, stadium.TrendyFood, stadium.UntrendyFood, TRENDY_FACTOR,
                                 UNTRENDY_FACTOR, meta->DefaultFoodFactor);
        }
    } else {
        factor = TrendFactor(food.Category, stadium.TrendyFood, stadium.UntrendyFood, TRENDY_FACTOR,
                             UNTRENDY_FACTOR, NEUTRAL_FACTOR);
    }
    // Lassitude is tested before the specialty, so a specialty the crowd is tired of loses points
    // and does not get its 0.1.
    if (ListExtensions::Contains(stadium.ListLassitudeFoodItems, food.Id))
        factor -= meta ? meta->FoodLassitudeFactor : LASSITUDE_WITHOUT_POPULATION;
    else if (food.Id == stadium.SpecialtyFoodItem)
        factor += SPECIALTY_BONUS;
    if (stadium.Chef) {
        // Both chef parts stack, also on a dish under lassitude: a matching specialty adds 0.05,
        // and a food bonus of 50 adds another 0.05.
        if (stadium.Chef->HasSpecialty(food.Category)) factor += CHEF_SPECIALTY_BONUS;
        factor += stadium.Chef->GetFoodBonus(food) / CHEF_SKILL_SCALE;
    }
    const float guestBonus = StadiumData ? stadium.GetGuestFoodBonus(*StadiumData, populationMetadataId) : 0;
    // The floor comes after the guest bonus, so the bonus first offsets any penalty, and heavy
    // lassitude can at worst make a dish worthless, not turn its points negative.
    return std::max(factor + guestBonus, 0.0f);
}

} // namespace xb
