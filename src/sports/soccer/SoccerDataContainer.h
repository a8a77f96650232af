#pragma once
// The keeper of the current save slot's soccer records (the season, the game
// in progress, the yearly snapshots), of the packaged real players and of the
// three packaged assets the match and the player model read.

#include "sports/soccer/SoccerBadges.h"
#include "sports/soccer/SoccerGame.h"
#include "sports/soccer/SoccerGameMetadata.h"
#include "sports/soccer/SoccerGoalMetadatas.h"
#include "sports/soccer/SoccerInGameMessages.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonStatsHistory.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerTeamData.h"
#include "state/LeagueDataContainer.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace xb {

class SoccerDataContainer : public LeagueDataContainer<SoccerSeason, SoccerGame, SoccerSeasonStatsHistory> {
public:
    static constexpr const char* DATA_FOLDER = "Data/Soccer/";
    static constexpr const char* EXISTING_PLAYERS_PATH = "Data/Soccer/players";
    static constexpr const char* COUNTRY_ROSTERS_PATH = "Data/Soccer/Rosters/players_";
    static constexpr const char* TEAM_DATA_PATH = "Data/Soccer/teams";

    static const std::shared_ptr<SoccerDataContainer>& Instance();

    std::string PackagedDataFolder() const override { return DATA_FOLDER; }
    // A new career's team and options; soccer reads no mod rosters.
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override;
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario* scenario) const override;

    // Reads the four packaged assets; a missing or malformed one throws.
    void LoadPackagedAssets();
    // Also forgets the arcade run, which belongs to the slot left.
    void RestartGame() override;

    // The packaged players by city ("Free Agents" for those without a club);
    // a malformed document or a player out of range throws, and the next call tries again.
    const SoccerTeam::ExistingPlayers& GetExistingPlayers();
    void ResetExistingPlayers();
    // The country's packaged players by city, read anew on every call; none
    // when the country has no roster file or its name cannot name one.
    SoccerTeam::ExistingPlayers GetExistingPlayersFromCountry(const std::string& country) const;
    // The resource path of the country's roster; none for a name holding
    // anything but letters, digits and blanks.
    static std::optional<std::string> CountryRostersPath(const std::string& country);
    // The soccer catalogue of countries, cities and team names, read once.
    std::shared_ptr<const SoccerTeamData> GetSoccerTeamData();
    // The packaged badges, else the catalogue read from the resource.
    const SoccerBadges& Badges();

    std::optional<SoccerGameMetadata> GameMetadata;
    std::optional<SoccerInGameMessages> InGameMessages;
    std::optional<SoccerBadges> BadgeCatalogue;
    std::optional<SoccerGoalMetadatas> GoalMetadatas;

private:
    std::mutex existingPlayersMutex;
    std::optional<SoccerTeam::ExistingPlayers> listExistingPlayers;
    std::mutex teamDataMutex;
    std::shared_ptr<const SoccerTeamData> teamData;
};

} // namespace xb
