/*
 * Creates the pool of unsigned players and decides who enters the hall of fame, then registers the
 * season and its options as records.
 */
#include "sports/hockey/HockeySeason.h"

#include "model/Logger.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {

void HockeySeason::GenerateNewFreeAgentsTeam() {
    Logger::Log("Generating the free agent team!");
    // The new club replaces any earlier pool; `pool` keeps the hockey type at hand while
    // freeAgentsTeam shares the same object.
    auto pool = std::make_shared<HockeyTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME,
                                             FREE_AGENTS_COLOR);
    freeAgentsTeam = pool;
    const auto& existing = HockeyDataContainer::Instance()->GetExistingPlayers();
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), &existing);
    // Contracts can only be cleared once GenerateTeam has filled the roster.
    for (const auto& player : pool->ListPlayers)
        player->CurrentContract.reset();
}

// Five all-star titles, two MVP titles or legendary status are each enough. Otherwise all three
// last conditions must hold, with strict limits: exactly 410 games or a rating of 90 fails.
bool HockeySeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) {
    const auto titles = [&player](int title) {
        return std::count(player.ListTitles.begin(), player.ListTitles.end(), title);
    };
    if (titles(HockeyPlayer::TITLE_ALL_STAR) >= 5) return true;
    if (titles(HockeyPlayer::TITLE_MVP) >= 2 || player.IsLegendary()) return true;
    if (player.PlayedGames() > HALL_OF_FAME_GAMES && player.GetPlayerRating() > 90)
        return player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    return false;
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeySeason)
XB_REGISTER_RECORD(xb::HockeySeasonConfig)
