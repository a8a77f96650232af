#pragma once
// A new hockey league: the user's club and 31 computer clubs of the packaged
// catalogue, 16 a conference, with full rosters, the free-agent pool and the
// whole calendar; the save's farm team, universities, stadiums, first
// challenge, welcome letter and daily-bonus clock are set up beside it.

#include "model/City.h"
#include "model/SeasonConfig.h"
#include "sports/hockey/HockeySeason.h"

#include <memory>
#include <vector>

namespace xb {

class HockeyGenerator {
public:
    static constexpr int COMPUTER_TEAMS = 31;
    static constexpr int TEAMS_PER_CONFERENCE = 16;
    static constexpr int CONFERENCES = 2;
    static constexpr double GOD_MODE_MONEY = 250;
    static constexpr const char* STADIUM_NAME_FORMAT = "{0} Stadium";

    // Throws std::runtime_error when the catalogue is too small for the league,
    // before anything is built.
    static std::shared_ptr<HockeySeason> CreateNewSeason(std::shared_ptr<HockeyTeam> playerTeam,
                                                         const std::vector<int>& listSelectedCustomizedTeams,
                                                         std::shared_ptr<SeasonConfig> seasonConfig);
    // The computer clubs' cities, conference 0 first; the user's conference takes one fewer.
    static std::vector<City> GetShuffledListCities(const std::vector<City>& listCities, const SportsTeam& playerTeam,
                                                   const std::vector<int>& listSelectedCustomizedTeams);
    static void GenerateDaysForSeason(HockeySeason& season);
    static std::vector<std::shared_ptr<HockeyPlayer>> GenerateListPlayers(int count, int level);
};

} // namespace xb
