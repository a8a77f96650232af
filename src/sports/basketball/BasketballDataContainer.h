#pragma once
// The keeper of the current save slot's basketball records (the season and
// the game in progress; basketball keeps no yearly snapshots) and of the
// packaged basketball data the games read: the strategy catalogue, the
// rosters and the court commentary.

#include "sports/basketball/BasketballGame.h"
#include "sports/basketball/BasketballGameStrategies.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTeam.h"
#include "state/LeagueDataContainer.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace xb {

class IOnCourtPersonaEngine;
struct PersonaCourtSamples;

// Basketball stores no season statistics snapshots.
class BasketballNoStatsHistory;

class BasketballDataContainer
    : public LeagueDataContainer<BasketballSeason, BasketballGame, BasketballNoStatsHistory> {
public:
    static constexpr const char* DATA_FOLDER = "Data/basketball/";
    static constexpr const char* PLAYERS_RESOURCE_PATH = "Data/basketball/players";
    static constexpr const char* FREE_AGENTS_ENTRY = "Free Agents";

    // The game's keeper; tests make keepers of their own.
    static const std::shared_ptr<BasketballDataContainer>& Instance();
    BasketballDataContainer();
    ~BasketballDataContainer() override;

    std::string PackagedDataFolder() const override { return DATA_FOLDER; }
    // A new career's team and options; basketball reads no mod rosters.
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override;
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario* scenario) const override;

    // Set at start-up; until then read and checked from the package on first use.
    void SetGameStrategies(std::shared_ptr<const BasketballGameStrategies> strategies);
    std::shared_ptr<const BasketballGameStrategies> GetGameStrategies();

    // The packaged rosters by city, with the legends under "Free Agents";
    // a malformed document throws, and the next call tries again.
    const BasketballTeam::RosterMap& getExistingPlayers();
    // The next read builds fresh player objects.
    void ResetExistingPlayers();

    // The first samples make the engine; later calls keep it.
    void InitFieldPersonaEngine(const std::shared_ptr<const PersonaCourtSamples>& samples);
    IOnCourtPersonaEngine* getOnFieldPersonaEngine();

private:
    std::mutex packagedMutex;
    std::shared_ptr<const BasketballGameStrategies> gameStrategies;
    std::optional<BasketballTeam::RosterMap> listExistingPlayers;
    std::unique_ptr<IOnCourtPersonaEngine> fieldPersonaEngine;
};

} // namespace xb
