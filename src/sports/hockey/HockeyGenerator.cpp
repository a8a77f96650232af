/*
 * Builds a new hockey league around the user's team. City and name lists are drawn and checked
 * first; then the season is started, the user's team and the computer teams are filled with
 * players and added, and the calendar is generated once they have all joined. The minor team and
 * the other records of a new league follow at the end. A separate helper generates loose players
 * outside any team.
 */
#include "sports/hockey/HockeyGenerator.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/TeamData.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRecords.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

std::shared_ptr<HockeySeason> HockeyGenerator::CreateNewSeason(std::shared_ptr<HockeyTeam> playerTeam,
                                                               const std::vector<int>& listSelectedCustomizedTeams,
                                                               std::shared_ptr<SeasonConfig> seasonConfig) {
    if (!playerTeam || !seasonConfig) throw std::invalid_argument("A new league needs the user's team and options");
    auto& hub = DataContainer::Instance();
    const auto teamData = hub.GetTeamData();
    const auto cities = GetShuffledListCities(teamData->listCities, *playerTeam, listSelectedCustomizedTeams);
    auto teamNames = teamData->getListTeamNames();
    // Takes the user's team name out of the draw, so that a computer team does not get it too.
    if (const auto own = std::find(teamNames.begin(), teamNames.end(), playerTeam->Name); own != teamNames.end())
        teamNames.erase(own);
    ListExtensions::Shuffle(teamNames);
    // Checked before anything is built, so a short catalogue changes nothing.
    if (cities.size() < static_cast<std::size_t>(COMPUTER_TEAMS) ||
        teamNames.size() < static_cast<std::size_t>(COMPUTER_TEAMS))
        throw std::runtime_error(StringExtensions::Format(
            "The hockey catalogue offers {0} cities and {1} team names for {2} computer teams",
            static_cast<int>(cities.size()), static_cast<int>(teamNames.size()), COMPUTER_TEAMS));

    auto season = std::make_shared<HockeySeason>();
    season->SetConfig(seasonConfig);
    season->StartSeason();
    const auto& lastNames = hub.GetListLastNames();
    // Random rosters pass an empty table instead of the existing players. It is a named local
    // because its address goes to each GenerateTeam call below and must stay valid until the last
    // one.
    const HockeyTeam::ExistingPlayers none;
    const HockeyTeam::ExistingPlayers& existing =
        seasonConfig->IsUsingRandomRosters ? none : HockeyDataContainer::Instance()->GetExistingPlayers();

    playerTeam->GenerateTeam(lastNames, &existing);
    season->AddNewTeam(playerTeam);
    // Raises the money to a floor and never lowers it: 40 becomes 250, while 300 stays 300.
    if (seasonConfig->IsGodMode && playerTeam->TeamMoney() < GOD_MODE_MONEY) playerTeam->SetTeamMoney(GOD_MODE_MONEY);

    // Cities and names are paired by index, which the size check above keeps in range. With the
    // user in conference 0, indices 0 to 14 fill that conference and 15 to 30 fill conference 1.
    for (int index = 0; index < COMPUTER_TEAMS; ++index) {
        const City& city = cities[static_cast<std::size_t>(index)];
        const std::string& name = teamNames[static_cast<std::size_t>(index)];
        auto team = std::make_shared<HockeyTeam>(city.name, name, city.color);
        team->Logo = teamData->getLogoFromTeamName(name);
        team->Conference = city.conference;
        team->GenerateTeam(lastNames, &existing);
        team->CoachName = ListExtensions::Sample(lastNames);
        // The move empties the local pointer, so everything set on the team has to come before
        // this line.
        season->AddNewTeam(std::move(team));
    }
    season->GetFreeAgentsTeam();
    // A women's league keeps the genders as generated; otherwise each listed player is set to
    // male.
    if (!season->IsWomenLeague())
        for (const auto& player : season->GetAllListPlayers<HockeyPlayer>())
            player->Gender = SportsPlayer::GENDER_MALE;
    GenerateDaysForSeason(*season);

    hub.GetMinorTeam<HockeyMinorTeam>();
    hub.SaveMinorTeam();
    MakeNewLeagueRecords(season->ListTeams, *playerTeam, lastNames, STADIUM_NAME_FORMAT);
    return season;
}

std::vector<City> HockeyGenerator::GetShuffledListCities(const std::vector<City>& listCities,
                                                         const SportsTeam& playerTeam,
                                                         const std::vector<int>& /*listSelectedCustomizedTeams*/) {
    auto shuffled = listCities;
    ListExtensions::Shuffle(shuffled);
    // The sort has to be stable: it groups the cities by conference while keeping the shuffled
    // order within each group, so the draw stays random.
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const City& a, const City& b) { return a.conference < b.conference; });
    // The user's team already fills one place in its conference, so 15 + 16 = 31 cities are
    // wanted. This relies on playerTeam.Conference being 0 or 1.
    const auto quotaOf = [&playerTeam](int conference) {
        return conference == playerTeam.Conference ? TEAMS_PER_CONFERENCE - 1 : TEAMS_PER_CONFERENCE;
    };
    std::vector<City> cities;
    int conference = 0;
    int taken = 0;
    for (const City& city : shuffled) {
        if (conference >= CONFERENCES) break;
        // The conference advances only when its quota is full. If conference 0 has just 12 usable
        // cities, those of conference 1 are all skipped and 12 are returned, which CreateNewSeason
        // rejects as too few.
        if (city.name == playerTeam.City || city.conference != conference) continue;
        cities.push_back(city);
        // Once the quota is reached, the leftover cities of that conference no longer match and
        // are passed over until the next group begins.
        if (++taken == quotaOf(conference)) {
            ++conference;
            taken = 0;
        }
    }
    return cities;
}

void HockeyGenerator::GenerateDaysForSeason(HockeySeason& season) {
    season.GenerateDaysForSeason(season.DaysInSeason());
}

// Names are sampled from a list that the loop leaves unchanged, so two players can share one. A
// count of 0 or less gives an empty list.
std::vector<std::shared_ptr<HockeyPlayer>> HockeyGenerator::GenerateListPlayers(int count, int level) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<HockeyPlayer>> players;
    for (int index = 0; index < count; ++index) {
        const std::string name = ListExtensions::Sample(lastNames);
        auto player = HockeyPlayer::GeneratePlayer(name, RandomExtension::NextInt(0, 4), level, 1.0);
        // Tests the level the player ended up with, not the argument; a rookie gets his potential
        // before the base stats are calculated.
        if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        player->CalculateBaseStats();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace xb
