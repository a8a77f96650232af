// The stadium engine's calendar work: the day's jersey sales, the season's
// stadium awards, the legends-contest prize and every stadium's season end.

#include "model/RandomExtension.h"
#include "model/Season.h"
#include "stadium/StadiumEngine.h"
#include "stadium/IStadiumHost.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <functional>
#include <optional>

namespace xb {
namespace {

// An average attendance of 20,000 gives a base of 1,000 generic jerseys, which the luck factor
// moves to between 950 and 1,050.
constexpr double GENERIC_JERSEY_SHARE = 0.05;
constexpr double JERSEY_LUCK_MIN = 0.95;
constexpr double JERSEY_LUCK_MAX = 1.05;
// The range is drawn per player and then multiplied by popularity: a draw of 60 for a player of
// popularity 3 records 180 jerseys.
constexpr int PLAYER_JERSEYS_MIN = 50;
constexpr int PLAYER_JERSEYS_MAX = 100;
constexpr double AWARD_MONEY = 50;

// The first stadium of the list with the highest value: a stable sort's winner.
// Each value is read once per stadium.
std::shared_ptr<Stadium> Best(const IStadiumContainer::StadiumList& stadiums,
                              const std::function<double(const Stadium&)>& value) {
    std::shared_ptr<Stadium> best;
    double bestValue = 0;
    for (const auto& stadium : stadiums) {
        if (!stadium) continue;
        const double current = value(*stadium);
        // The first non-null stadium is taken whatever its value, so a league where everyone
        // scores zero still has a winner. The strict comparison leaves ties with the earlier
        // stadium.
        if (!best || current > bestValue) {
            best = stadium;
            bestValue = current;
        }
    }
    return best;
}

// A null winner means the award was not held this season, and the article receives no name for it.
std::optional<std::string> NameOf(const std::shared_ptr<Stadium>& stadium) {
    return stadium ? std::optional<std::string>(stadium->Name) : std::nullopt;
}

StadiumFood::FoodCategory RandomCategory() {
    return static_cast<StadiumFood::FoodCategory>(
        RandomExtension::NextInt(0, StadiumFood::LAST_TREND_CATEGORY));
}

} // namespace

// Records one round of sales for each listed team that has a stadium. The amounts are added to the
// stadium's totals, so calling this twice for the same day counts that day twice.
void StadiumEngine::ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>& listTeams) {
    for (const auto& team : listTeams) {
        if (!team) continue;
        const auto stadium = StadiumContainer->GetStadiumByTeamId(team->Id);
        if (!stadium) continue;
        stadium->AddGenericJerseySales(
            static_cast<int>(stadium->GetAverageAttendance() * GENERIC_JERSEY_SHARE *
                             RandomExtension::NextDouble(JERSEY_LUCK_MIN, JERSEY_LUCK_MAX)));
        // Generic jerseys are already recorded at this point, so a team that doesn't sell player
        // jerseys still has those.
        if (!team->SellsPlayerJerseys()) continue;
        for (const auto& player : team->GetListAllPlayers())
            if (player && player->Popularity() > 0)
                stadium->AddPlayerJerseySales(
                    player->Id,
                    RandomExtension::NextInt(PLAYER_JERSEYS_MIN, PLAYER_JERSEYS_MAX) * player->Popularity());
    }
}

// Picks the winners, has the article written, then hands out the four regular awards. Those four
// winners are chosen before any award is added, so award money cannot influence them. The tourist
// and museum awards depend on settings and are added as soon as their winner is known.
void StadiumEngine::GiveAwards(Season& season, const std::string& coachTeamId, IPersonaEngine* personaEngine,
                               IQuilloEngine* quilloEngine, IPostmanEngine* postmanEngine) {
    const auto& data = RequireData();
    const auto stadiums = StadiumContainer->GetListStadiums();
    // Without stadiums there would be no winner to dereference below.
    if (!stadiums || stadiums->empty()) return;
    const auto ballpark = Best(*stadiums, [](const Stadium& s) { return s.GetAverageAttendance(); });
    const auto food = Best(*stadiums, [](const Stadium& s) { return s.GetFoodRating(); });
    const auto shopping = Best(*stadiums, [&data](const Stadium& s) { return s.GetShoppingRating(data); });
    const auto family = Best(*stadiums, [](const Stadium& s) { return s.FoodFamilyPoints; });

    // Stays null while tourists are disabled, which the article call turns into an absent name.
    std::shared_ptr<Stadium> tourists;
    if (AreTouristsEnabled()) {
        tourists = Best(*stadiums, [](const Stadium& s) { return s.GetOverallTouristsValue(); });
        AddAwardToStadium(season, *tourists, Stadium::AWARD_BEST_TOURIST_ATTRACTION);
    }
    std::shared_ptr<Stadium> museum;
    if (Host().GetSportRules().stadiumMuseum) {
        // The flag tells the museum valuation whether the stadium belongs to the coach's own team.
        museum = Best(*stadiums,
                      [&coachTeamId](const Stadium& s) { return s.GetMuseumValue(s.TeamId == coachTeamId); });
        AddAwardToStadium(season, *museum, Stadium::AWARD_BEST_MUSEUM);
    }

    // The article needs both engines, and the message needs the article's id, so it is sent only
    // from inside this block. The awards below are given either way.
    if (personaEngine && quilloEngine) {
        const std::string articleId = quilloEngine->CreateArticleAboutStadiumAwards(
            personaEngine->GetRandomReporter(), ballpark->Name, food->Name, shopping->Name, family->Name,
            NameOf(tourists), NameOf(museum));
        if (postmanEngine) postmanEngine->SendStadiumAwardsMessage(articleId);
    }

    AddAwardToStadium(season, *ballpark, Stadium::AWARD_BEST_BALLPARK);
    AddAwardToStadium(season, *food, Stadium::AWARD_BEST_FOOD);
    AddAwardToStadium(season, *shopping, Stadium::AWARD_BEST_SHOPPING);
    AddAwardToStadium(season, *family, Stadium::AWARD_BEST_FAMILY_VALUE);
    if (food->Chef) food->Chef->OnBestFoodStadiumAwardWon();
}

// The award itself is recorded under any rules; only the training points and money depend on the
// sport's setting. Rewards add up per award, so a stadium that wins three collects 150 in money.
void StadiumEngine::AddAwardToStadium(Season& season, Stadium& stadium, int award) const {
    stadium.AddAward(award);
    if (!Host().GetSportRules().stadiumAwardRewards) return;
    // A team missing from the season costs only the training points; the stadium is still paid.
    if (const auto team = season.GetTeamById(stadium.TeamId))
        team->AddTrainingPoints(RequireData().AwardsTpReward);
    stadium.AddMoney(AWARD_MONEY, false);
}

void StadiumEngine::GiveMoneyForLegendsContest(const SportsTeam* team, int money) {
    if (!team) return;
    if (const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(team->Id))
        stadium->AddMoney(money, true);
}

// Closes the season for each stadium, then refills chefs for the league. Computer teams make their
// investment and menu decisions before their stadium's own season end runs, so they decide on the
// figures of the season just played.
void StadiumEngine::OnSeasonEnded(IStadiumContainer::StadiumList& listStadiums,
                                  const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    // Drawn once before the loop so that the whole league shares the same food trends.
    const auto trendy = RandomCategory();
    const auto untrendy = RandomCategory();
    for (const auto& stadium : listStadiums) {
        if (!stadium) continue;
        const bool isComputer = stadium->TeamId != playerTeamId;
        if (isComputer) {
            // With a maximum of 40,000, an average of 19,000 makes the team start over with its
            // strategies, while 20,000 lets it consider an extension. The extension also needs
            // more money than its price, not just an equal amount.
            if (stadium->GetAverageAttendance() < stadium->GetMaxAttendance() / 2)
                stadium->InitStrategies();
            else if (stadium->Money > stadium->GetExtensionPrice() && stadium->CanBuildExtension())
                stadium->BuildExtension();
            // The stadium still holds last season's trends here; the new ones are assigned further
            // down.
            ReorganizeStadiumMenu(*stadium);
        }
        stadium->OnSeasonEnded();
        stadium->TrendyFood = trendy;
        stadium->UntrendyFood = untrendy;
        stadium->IsCuisineShowAvailable = false;
        stadium->IsCuisineShowFinished = false;
        if (stadium->Chef) {
            // The chef's season end comes before the retirement question, so the answer reflects
            // the finished season.
            stadium->Chef->OnSeasonEnded();
            if (stadium->Chef->ShouldRetire()) {
                // The message reads the chef, so it has to go out before RetireChef. Only the
                // user's own chef is announced.
                if (!isComputer && postmanEngine)
                    postmanEngine->SendChefRetiringMessage(*stadium->Chef, stadium->Chef->RestaurantName);
                stadium->RetireChef();
            }
        }
    }
    // Runs after the loop so that places vacated by this season's retirements are included.
    FillEmptyChefsSpot(playerTeamId);
    StadiumContainer->ResetChefChallenge();
}

} // namespace xb
