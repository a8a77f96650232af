#pragma once
// The keeper of the current save slot's hockey records (the season, the game
// in progress, the yearly snapshots) and of the packaged real players, read
// once and checked player by player.

#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeySeasonStatsHistory.h"
#include "sports/hockey/HockeyTeam.h"
#include "state/LeagueDataContainer.h"

#include <memory>
#include <mutex>
#include <optional>

namespace xb {

class HockeyDataContainer : public LeagueDataContainer<HockeySeason, HockeyGame, HockeySeasonStatsHistory> {
public:
    static constexpr const char* DATA_FOLDER = "Data/Hockey/";
    static constexpr const char* EXISTING_PLAYERS_PATH = "Data/Hockey/players";

    static const std::shared_ptr<HockeyDataContainer>& Instance();

    std::string PackagedDataFolder() const override { return DATA_FOLDER; }

    // A new career's team and options; hockey reads no mod rosters.
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override;
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario* scenario) const override;

    // The packaged players by city ("Free Agents" for those without a club);
    // a malformed document or a player out of range throws, and the next call tries again.
    const HockeyTeam::ExistingPlayers& GetExistingPlayers();
    // The next read builds fresh player objects.
    void ResetExistingPlayers();

private:
    std::mutex existingPlayersMutex;
    std::optional<HockeyTeam::ExistingPlayers> listExistingPlayers;
};

} // namespace xb
