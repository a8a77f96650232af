// The controller's gifts to a team: training points with their trail, the
// packaged legends and the live events' players.

#include "model/GlobalPlayerProfile.h"
#include "model/ListExtensions.h"
#include "model/MpEventPlayer.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/LegendPool.h"
#include "sports/baseball/PackagedPlayers.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int SHOP_LEGEND_YEARS = 5;
constexpr int GIFT_LEGEND_YEARS = 2;
// Compared with a D100 roll: 5 or lower makes the legend shiny.
constexpr int SHINY_CHANCE = 5;
constexpr int EVENT_PLAYER_LEVEL = 3;
constexpr int EVENT_PLAYER_YEARS = 3;
constexpr const char* PITCHER_POSITION = "P";

bool IsBatterPosition(const std::string& position) {
    return std::find(BaseballBatter::POSITIONS.begin(), BaseballBatter::POSITIONS.end(), position) !=
           BaseballBatter::POSITIONS.end();
}

} // namespace

// A negative amount spends points. The team is changed before the analytics are looked up, so a
// build without a sender still moves the points.
void VornEngine::AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) {
    team.AddTrainingPoints(amount);
    const auto& analytics = DataContainer::Instance().AnalyticsSender;
    if (!analytics) return;
    // The sender gets spending as a positive number: -20 is reported as 20 points spent. An amount
    // of 0 also takes the spent branch.
    if (amount >= 1)
        analytics->OnTrainingPointsEarned(amount, source);
    else
        analytics->OnTrainingPointsSpent(-amount, source);
}

// Draws a legend that fits the wishes and passes it to the overload below, which does the signing.
// Null means that the pool had none to give, and the team is then unchanged.
std::shared_ptr<BaseballPlayer> BaseballVornEngine::AddLegendaryPlayerToTeam(BaseballTeam& team, bool isFromShop,
                                                                     bool mustBePitcher,
                                                                     const std::string& position,
                                                                     const std::string& specificLegendId) {
    auto legend = LegendPool::Draw(team, *PackagedPlayers::Shared(), mustBePitcher, position, specificLegendId);
    if (!legend) return nullptr;
    return AddLegendaryPlayerToTeam(team, std::move(legend), isFromShop);
}

// Makes a drawn legend ready and signs him: new id, shiny roll and contract are set before he
// joins the team. Nothing is saved here, so the caller has to do it.
std::shared_ptr<BaseballPlayer> BaseballVornEngine::AddLegendaryPlayerToTeam(BaseballTeam& team,
                                                                     std::shared_ptr<BaseballPlayer> player,
                                                                     bool isFromShop) {
    if (!player) return nullptr;
    player->GenerateNewId();
    if (RandomExtension::RollD100() <= SHINY_CHANCE) player->IsShiny = true;
    // A legend bought in the shop stays 5 years, a gift 2.
    player->CurrentContract =
        std::make_shared<SportsContract>(isFromShop ? SHOP_LEGEND_YEARS : GIFT_LEGEND_YEARS, 0, false, false);
    team.AddNewPlayer(player, false);
    const auto season = BaseballDataContainer::Instance()->GetSeason();
    // Without a loaded season the legend is treated as in a men's league.
    if (!season || !season->IsWomenLeague()) player->Gender = SportsPlayer::GENDER_MALE;
    auto& hub = DataContainer::Instance();
    // Only legends joining the user's own club enter the profile's collection; one given to
    // another club leaves it alone.
    if (team.Id == hub.getPlayerTeamId())
        if (const auto profile = hub.GetPlayer()) profile->AddCollectedLegend(player->UniqueId);
    return player;
}

// Generates a player at level 3 from the event's description, signs him for 3 years and saves.
// Null comes back, with nothing changed or saved, when there is no season or the generator returns
// no player.
std::shared_ptr<BaseballPlayer> BaseballVornEngine::AddEventPlayer(const std::shared_ptr<BaseballSeason>& season,
                                                           BaseballTeam& coachTeam,
                                                           const MpEventPlayer& eventPlayer) {
    if (!season) return nullptr;
    std::shared_ptr<BaseballPlayer> player;
    if (eventPlayer.Position == PITCHER_POSITION) {
        player = BaseballPlayerGenerator::GeneratePitcher(eventPlayer.Name, EVENT_PLAYER_LEVEL, true, 0);
    } else {
        // A position that is neither the pitcher's nor in the batters' list does not fail the
        // grant: a random batter position takes its place.
        const std::string position = IsBatterPosition(eventPlayer.Position)
                                         ? eventPlayer.Position
                                         : std::string(ListExtensions::Sample(BaseballBatter::POSITIONS));
        player = BaseballPlayerGenerator::GenerateBatter(eventPlayer.Name, position, EVENT_PLAYER_LEVEL, 0);
    }
    if (!player) return nullptr;
    coachTeam.AddNewPlayer(player, false);
    // Written after the player has been generated and added, so the event's own age, nickname and
    // number replace whatever he had until then.
    player->Age = eventPlayer.Age;
    player->Nickname = eventPlayer.Nickname;
    player->JerseyNumber = eventPlayer.JerseyNumber;
    player->EventId = eventPlayer.EventId;
    player->CurrentContract = std::make_shared<SportsContract>(EVENT_PLAYER_YEARS, 0, false, false);
    auto& hub = DataContainer::Instance();
    // The purchase is noted before the global profile is saved further down. That profile has its
    // own save, apart from the season and player, so both calls are needed.
    if (const auto global = hub.GetGlobalPlayerProfile()) global->OnEventPlayerPurchased(eventPlayer.EventId);
    VornEngine::SaveSeasonAndPlayer(season, false);
    hub.SaveGlobalPlayerProfile();
    return player;
}

} // namespace xb
