/*
 * Builds a new basketball league around the user's team and makes batches of random players.
 * CreateNewSeason checks its input, draws cities and names for the computer teams, fills the
 * season with generated teams, then sets up the free agents, calendar, farm team and league
 * records. The drawn cities and names are paired by index, so both lists must be long enough
 * before the first team is made. Last names come from the shared DataContainer.
 */
#include "sports/basketball/BasketballGenerator.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/TeamData.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRecords.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

std::shared_ptr<BasketballSeason>
BasketballGenerator::CreateNewSeason(std::shared_ptr<BasketballTeam> playerTeam,
                                     const std::vector<int>& listSelectedCustomizedTeams,
                                     std::shared_ptr<SeasonConfig> seasonConfig) {
    if (!playerTeam || !seasonConfig) throw std::invalid_argument("A new league needs the user's team and options");
    // The conference steers the city quotas below, so a value other than 0 or 1 is refused first.
    if (playerTeam->Conference < 0 || playerTeam->Conference >= CONFERENCES)
        throw std::invalid_argument("The user's basketball team plays in the first or the second conference");
    auto& hub = DataContainer::Instance();
    const auto teamData = JsonConverter::FromResFile<TeamData>(TEAMS_RESOURCE_PATH);
    const auto cities = GetShuffledListCities(teamData.listCities, *playerTeam, listSelectedCustomizedTeams);
    auto teamNames = teamData.getListTeamNames();
    // Keeps a computer team from getting the user's team name. It runs before the size check, so
    // the 29 names needed are counted without the user's.
    std::erase(teamNames, playerTeam->Name);
    // Both are taken by index below, so a short catalogue is refused before anything is built.
    if (cities.size() < static_cast<std::size_t>(COMPUTER_TEAMS) ||
        teamNames.size() < static_cast<std::size_t>(COMPUTER_TEAMS))
        throw std::runtime_error(StringExtensions::Format(
            "The basketball catalogue offers {0} cities and {1} team names for {2} computer teams",
            static_cast<int>(cities.size()), static_cast<int>(teamNames.size()), COMPUTER_TEAMS));
    // Only the first 29 names are used, so the shuffle decides both which names appear and which
    // city each one joins.
    ListExtensions::Shuffle(teamNames);

    auto season = std::make_shared<BasketballSeason>();
    season->SetConfig(seasonConfig);
    season->StartSeason();
    const auto& lastNames = hub.GetListLastNames();
    // An empty roster map stands in for the packaged players when the options ask for random
    // rosters, so GenerateTeam is called the same way in both cases.
    const BasketballTeam::RosterMap none;
    const BasketballTeam::RosterMap& existing =
        seasonConfig->IsUsingRandomRosters ? none : BasketballDataContainer::Instance()->getExistingPlayers();

    playerTeam->GenerateTeam(lastNames, &existing);
    season->AddNewTeam(playerTeam);
    for (int index = 0; index < COMPUTER_TEAMS; ++index) {
        const City& city = cities[static_cast<std::size_t>(index)];
        const std::string& name = teamNames[static_cast<std::size_t>(index)];
        auto team = std::make_shared<BasketballTeam>(city.name, name, city.color);
        team->Logo = teamData.getLogoFromTeamName(name);
        team->Conference = city.conference;
        team->GenerateTeam(lastNames, &existing);
        team->CoachName = ListExtensions::Sample(lastNames);
        season->AddNewTeam(std::move(team));
    }
    // The result is dropped here; the call also runs for a women's league, which skips the block
    // below.
    season->GetFreeAgentsTeam();
    // Runs after the teams and free agents are in the season, since it overwrites the gender of
    // players already generated. A women's league keeps what generation gave.
    if (!season->IsWomenLeague()) {
        for (const auto& player : season->GetAllListPlayers<BasketballPlayer>())
            player->Gender = SportsPlayer::GENDER_MALE;
        for (const auto& player : season->GetFreeAgentsTeam()->ListPlayers)
            player->Gender = SportsPlayer::GENDER_MALE;
    }
    generateDaysForSeason(*season);

    // The farm team is requested as the basketball type before SaveMinorTeam stores it.
    hub.GetMinorTeam<BasketballMinorTeam>();
    hub.SaveMinorTeam();
    MakeNewLeagueRecords(season->ListTeams, *playerTeam, lastNames, STADIUM_NAME_FORMAT);
    return season;
}

// Shuffles first and then sorts by conference. The stable sort keeps the shuffled order inside
// each conference, so the draw stays random while conference 0 comes first.
std::vector<City> BasketballGenerator::GetShuffledListCities(const std::vector<City>& listCities,
                                                             const SportsTeam& playerTeam,
                                                             const std::vector<int>& /*listSelectedCustomizedTeams*/) {
    auto shuffled = listCities;
    ListExtensions::Shuffle(shuffled);
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const City& a, const City& b) { return a.conference < b.conference; });
    // The user's team fills one place of its own conference. With the user in conference 0, 14
    // cities are taken there and CreateNewSeason draws the other 15 from conference 1; otherwise
    // the split is 15 and 14.
    const auto quotaOf = [&playerTeam](int conference) {
        const int quota = conference == 0 ? FIRST_CONFERENCE_QUOTA : SECOND_CONFERENCE_QUOTA;
        return conference == playerTeam.Conference ? quota - 1 : quota;
    };
    std::vector<City> cities;
    int conference = 0;
    int taken = 0;
    // The conference advances only when its quota is met, and its surplus cities are then skipped.
    // If conference 0 runs short, no city of conference 1 is taken, and CreateNewSeason refuses
    // the short list.
    for (const City& city : shuffled) {
        if (conference >= CONFERENCES) break;
        if (city.name == playerTeam.City || city.conference != conference) continue;
        cities.push_back(city);
        if (++taken == quotaOf(conference)) {
            ++conference;
            taken = 0;
        }
    }
    return cities;
}

void BasketballGenerator::generateDaysForSeason(BasketballSeason& season) {
    season.GenerateCalendarDays(season.DaysInSeason());
}

// A count of zero or less gives an empty list.
std::vector<std::shared_ptr<BasketballPlayer>> BasketballGenerator::generateListPlayers(int count, int level) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<BasketballPlayer>> players;
    for (int index = 0; index < count; ++index) {
        auto player = BasketballPlayer::GeneratePlayer(ListExtensions::Sample(lastNames),
                                                       RandomExtension::NextInt(0, BasketballPlayer::POSITION_CENTER),
                                                       level, 0);
        if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace xb
