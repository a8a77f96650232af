#pragma once
// A new soccer league: the user's club and 19 computer clubs in the cities
// of one country, with full rosters, the free agents and the 40-day
// calendar; the save's youth team, universities, stadiums, first challenge,
// welcome letter and daily-bonus clock are set up beside it. Also new random
// players from a last-name catalogue and the badge catalogue.

#include "model/City.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerTeamData.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerBadges;

class SoccerGenerator {
public:
    static constexpr int COMPUTER_TEAMS = 19;
    static constexpr double GOD_MODE_MONEY = 300;
    static constexpr const char* STADIUM_NAME_FORMAT = "{0} Stadium";

    // Throws std::runtime_error, before anything is built, when the country or
    // the catalogue is too small for the league.
    static std::shared_ptr<SoccerSeason> CreateNewSeason(std::shared_ptr<SoccerTeam> playerTeam,
                                                         const SoccerCountry& country,
                                                         std::shared_ptr<SeasonConfig> seasonConfig);
    // The country's cities but the user's club's, shuffled.
    static std::vector<City> GetShuffledListCities(const std::vector<City>& listCities, const SportsTeam& playerTeam);
    static void GenerateDaysForSeason(SoccerSeason& season);

    SoccerGenerator(const std::vector<std::string>& listLastNames, const SoccerBadges* badges)
        : lastNames(listLastNames), badges(badges) {}
    // The hub's last names and the packaged badges.
    static SoccerGenerator FromHub();

    // `count` new players off the pitch, in creation order; one in six or so a
    // goalkeeper, the rest spread over the three outfield lines.
    std::vector<std::shared_ptr<SoccerPlayer>> GenerateListPlayers(int count, int level, bool isWomen) const;

private:
    const std::vector<std::string>& lastNames;
    const SoccerBadges* badges;
};

} // namespace xb
