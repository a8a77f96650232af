#pragma once
// A new basketball league: the user's team and 29 computer teams of
// basketball's packaged catalogue, 15 a conference, with their rosters, the
// free-agent pool and the 82-day calendar; the save's farm team,
// universities, stadiums, first challenge, welcome letter and daily-bonus
// clock are set up beside it. Also the random players of a draft class.

#include "model/City.h"
#include "model/SeasonConfig.h"
#include "sports/basketball/BasketballSeason.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasketballGenerator {
public:
    static constexpr int COMPUTER_TEAMS = 29;
    static constexpr int FIRST_CONFERENCE_QUOTA = 15;
    static constexpr int SECOND_CONFERENCE_QUOTA = 115;
    static constexpr int CONFERENCES = 2;
    static constexpr const char* TEAMS_RESOURCE_PATH = "Data/basketball/teams";
    static constexpr const char* STADIUM_NAME_FORMAT = "{0} Stadium";

    // Throws std::invalid_argument for a user's team outside the two
    // conferences and std::runtime_error when the catalogue lacks the cities
    // or team names the league takes, both before anything is built.
    static std::shared_ptr<BasketballSeason> CreateNewSeason(std::shared_ptr<BasketballTeam> playerTeam,
                                                             const std::vector<int>& listSelectedCustomizedTeams,
                                                             std::shared_ptr<SeasonConfig> seasonConfig);
    // The computer teams' cities: conference 0 first (one fewer when it is
    // the user's), then every other city of conference 1.
    static std::vector<City> GetShuffledListCities(const std::vector<City>& listCities, const SportsTeam& playerTeam,
                                                   const std::vector<int>& listSelectedCustomizedTeams);
    static void generateDaysForSeason(BasketballSeason& season);
    // Random last names and positions at the level; rookies get a potential.
    static std::vector<std::shared_ptr<BasketballPlayer>> generateListPlayers(int count, int level);
};

} // namespace xb
