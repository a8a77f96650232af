/*
 * Finds a pending reward in the player's inventory and turns it into training points or a free
 * agent for the coach's team. LoadPending asks for the item definitions first and for the
 * inventory second, and Claim then looks up the definition of the item it is given. The grant
 * helpers consume the item first and change team and season in the success callback. Those
 * callbacks can outlive the screen, so they hold it through a QPointer.
 */
#include "ui/online/MpRewardItems.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/PackagedPlayers.h"
#include "state/VornEngine.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/NavigationArgs.h"

#include <QPointer>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

constexpr const char* TRAINING_CLASS = "training";
constexpr const char* PLAYER_CLASS = "player";
constexpr const char* REWARD_SOURCE = "mp";

nlohmann::json CustomData(const PlayfabService::CatalogItem& definition) {
    // The last argument makes the parser return a discarded value on malformed text instead of
    // throwing. That value is not an object, so broken text and JSON such as a bare number both
    // end as an empty object, and callers can search the result without a check.
    const auto data = nlohmann::json::parse(definition.customData, nullptr, false);
    return data.is_object() ? data : nlohmann::json::object();
}

// The result points into the map passed in, so that map has to outlive it. Null means there is no
// entry for the free agents.
const auto* FreeAgents(const auto& byCity) {
    const auto entry = byCity.find(SportsTeam::FREE_AGENTS_NAME);
    return entry == byCity.end() ? nullptr : &entry->second;
}

// Hands out a copy rather than the catalogue's own object, and null for a missing list or an id
// that no entry carries.
template <class List> std::shared_ptr<BaseballPlayer> CopyOf(const List* players, const std::string& id) {
    if (!players) return nullptr;
    for (const auto& player : *players)
        if (player && player->UniqueId == id) return BaseballRosters::Copy(*player);
    return nullptr;
}

void GrantTrainingPoints(QPointer<AbstractPlayerScreen> screen, const MpRewardItems::Item& item,
                         int points, bool saveGameDays) {
    // The team is captured beside the screen, so the points can still be added when the screen
    // closes before the reply.
    const auto team = screen->coachTeam;
    PlayfabService::GetInstance().ConsumeItem(
        item,
        [screen, team, points, saveGameDays](int) {
            if (!team) return;
            VornEngine::AddTrainingPoints(*team, points, REWARD_SOURCE);
            if (saveGameDays) BaseballDataContainer::Instance()->SaveSeason(true);
            else if (screen) screen->SaveSeasonThen();
            if (screen) screen->Toast(screen->GetString("leaderboards_get_reward_training", {points}));
        },
        [screen] {
            if (screen) screen->ToastWithTranslation("leaderboards_get_reward_error");
        });
}

void GrantLegend(QPointer<AbstractPlayerScreen> screen, const MpRewardItems::Item& item,
                 std::shared_ptr<BaseballPlayer> legend, bool saveGameDays) {
    const auto team = screen->coachTeam;
    PlayfabService::GetInstance().ConsumeItem(
        item,
        [screen, team, legend, saveGameDays](int) {
            const auto season = BaseballDataContainer::Instance()->GetSeason();
            if (!team || !season) return;
            BaseballVornEngine::AddLegendaryPlayerToTeam(*team, legend, false);
            // One other team, drawn at random, gets a legendary player too. The user's team is
            // left out by its Id, and the draw needs at least one candidate, hence the test for an
            // empty list.
            std::vector<std::shared_ptr<BaseballTeam>> others;
            for (const auto& other : season->ListTeams)
                if (other && other->Id != team->Id) others.push_back(other);
            if (!others.empty())
                BaseballVornEngine::AddLegendaryPlayerToTeam(*ListExtensions::Sample(others), false, false, "", "");
            if (saveGameDays) BaseballDataContainer::Instance()->SaveSeason(true);
            else if (screen) screen->SaveSeasonThen();
            if (screen)
                screen->NavigateToScreen("PlayerArrival", std::make_shared<PlayerDetailsArgs>(
                                                              team->Id, legend->Id, false, false, false));
        },
        [screen] {
            if (screen) screen->ToastWithTranslation("leaderboards_get_reward_error");
        });
}

} // namespace

bool MpRewardItems::IsRewardClass(const std::string& itemClass) {
    static constexpr std::array<const char*, 3> classes = {TRAINING_CLASS, PLAYER_CLASS, "blacktop"};
    return std::any_of(classes.begin(), classes.end(), [&](const char* name) { return itemClass == name; });
}

void MpRewardItems::LoadPending(QObject* owner, std::function<void(const Item&)> found) {
    const QPointer<QObject> self(owner);
    auto& backend = PlayfabService::GetInstance();
    backend.LoadItemDefinitions([self, found](const std::vector<PlayfabService::CatalogItem>&) {
        if (!self) return;
        PlayfabService::GetInstance().LoadPlayerItems([self, found](const PlayfabService::InventoryResult& result) {
            // The owner is tested again because it can go away between the two replies.
            if (!self) return;
            for (const auto& item : result.items)
                if (IsRewardClass(item.itemClass)) {
                    // The search ends at the first match: with two rewards in the inventory, the
                    // second waits for a later LoadPending.
                    found(item);
                    return;
                }
        });
    });
}

std::shared_ptr<BaseballPlayer> MpRewardItems::FindLegend(const PlayfabService::CatalogItem& definition) {
    auto& catalogue = *PackagedPlayers::Shared();
    const auto* batters = FreeAgents(catalogue.GetExistingBatters());
    std::string id;
    // A random batter is the default. A string `PlayerId` in the definition replaces it, while a
    // `PlayerId` of another JSON type is ignored.
    if (batters && !batters->empty()) id = ListExtensions::Sample(*batters)->UniqueId;
    const auto data = CustomData(definition);
    if (const auto custom = data.find("PlayerId"); custom != data.end() && custom->is_string())
        id = custom->get<std::string>();
    // Batters are searched before pitchers, so an id found in both lists gives the batter. A
    // custom id found in neither gives null and does not fall back to the random batter.
    if (auto batter = CopyOf(batters, id)) return batter;
    return CopyOf(FreeAgents(catalogue.GetExistingPitchers()), id);
}

bool MpRewardItems::Claim(AbstractPlayerScreen& screen, const Item& item, bool saveGameDays) {
    const auto definition = PlayfabService::GetInstance().GetItemById(item.itemId);
    if (!definition) return false;
    const QPointer<AbstractPlayerScreen> self(&screen);
    if (item.itemClass == TRAINING_CLASS) {
        const auto data = CustomData(*definition);
        const auto found = data.find("points");
        const int points = found != data.end() && found->is_number_integer() ? found->get<int>() : 0;
        GrantTrainingPoints(self, item, points, saveGameDays);
    } else if (item.itemClass == PLAYER_CLASS) {
        auto legend = FindLegend(*definition);
        if (!legend) {
            // Leaving before GrantLegend is what keeps the item, since the request to consume it
            // is made there. The result is still true, because false is kept for an item without a
            // definition.
            Logger::LogError("Reward item " + item.itemId + " names no free agent; it stays in the inventory");
            screen.ToastWithTranslation("leaderboards_get_reward_error");
            return true;
        }
        GrantLegend(self, item, std::move(legend), saveGameDays);
    }
    return true;
}

} // namespace xb
