#pragma once
// A new save's football league, built in one call when the user confirms the
// team: the user's team and 31 computer teams in two conferences of 16 with
// their rosters, cities and names from football's packaged catalogue, the
// free-agent pool, the regular-season calendar, and the neighbouring engines'
// records of a new save. Also the random players a draft class is drawn from.

#include "model/TeamData.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonConfig.h"
#include "sports/football/INewFootballLeagueEngines.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class FootballGenerator {
public:
    static constexpr int COMPUTER_TEAMS = 31;
    static constexpr int TEAMS_PER_CONFERENCE = 16;
    static constexpr int CONFERENCES = 2;
    static constexpr double GOD_MODE_MONEY = 2000;
    static constexpr const char* TEAMS_RESOURCE_PATH = "Data/football/teams";
    static constexpr const char* STADIUM_NAME_FORMAT = "{0} Stadium";

    // What a new league is drawn from besides its options.
    struct LeagueSources {
        std::vector<std::string> lastNames;
        std::shared_ptr<const TeamData> teamData;
        const FootballTeam::RosterMap* existingPlayers = nullptr;
        // None leaves the neighbouring engines' records of a new save undone (logged).
        std::shared_ptr<INewFootballLeagueEngines> engines;
    };

    // The hub's last names, football's catalogue and packaged rosters; no engines.
    static LeagueSources PackagedSources();

    // Throws std::runtime_error, building nothing, when the catalogue lacks the
    // cities or team names the league needs.
    static std::shared_ptr<FootballSeason> CreateNewSeason(std::shared_ptr<FootballTeam> playerTeam,
                                                           std::shared_ptr<FootballSeasonConfig> seasonConfig,
                                                           const LeagueSources& sources);
    // The computer teams' cities in team order: per conference its quota (one
    // fewer in the user's), a conference that runs short handing over to the
    // next, then the alternate cities when those fall short.
    static std::vector<City> GetShuffledListCities(const TeamData& teamData, const SportsTeam& playerTeam,
                                                   int teamsCount);
    static void generateDaysForSeason(FootballSeason& season);
    // Random players at any position of the level, in creation order.
    static std::vector<std::shared_ptr<FootballPlayer>>
    GenerateListPlayers(int count, int level, const std::vector<std::string>& lastNames);
};

} // namespace xb
