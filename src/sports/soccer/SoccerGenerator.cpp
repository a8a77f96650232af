/*
 * Builds a new soccer league around the user's club, and separately produces loose lists of
 * players. CreateNewSeason gathers and checks its ingredients first, then fills the clubs, the
 * calendar, the youth team and the opening records. It changes the user's team in place and works
 * through the shared data hubs. GenerateListPlayers instead uses the names and badges its
 * generator was built with, which FromHub takes from those hubs.
 */
#include "sports/soccer/SoccerGenerator.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/soccer/SoccerBadges.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRecords.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

std::shared_ptr<SoccerSeason> SoccerGenerator::CreateNewSeason(std::shared_ptr<SoccerTeam> playerTeam,
                                                               const SoccerCountry& country,
                                                               std::shared_ptr<SeasonConfig> seasonConfig) {
    if (!playerTeam || !seasonConfig) throw std::invalid_argument("A new league needs the user's team and options");
    auto& hub = DataContainer::Instance();
    auto& keeper = *SoccerDataContainer::Instance();
    const auto teamData = keeper.GetSoccerTeamData();
    // Leaving out the user's city here and his team name below keeps computer clubs from
    // duplicating either.
    const auto cities = GetShuffledListCities(country.ListCities, *playerTeam);
    // `auto` makes a copy, so erasing and shuffling do not disturb the catalogue.
    auto teamNames = teamData->getListTeamNames();
    std::erase(teamNames, playerTeam->Name);
    ListExtensions::Shuffle(teamNames);
    // Checked before anything is built, so a short catalogue changes nothing.
    if (cities.size() < static_cast<std::size_t>(COMPUTER_TEAMS) ||
        teamNames.size() < static_cast<std::size_t>(COMPUTER_TEAMS))
        throw std::runtime_error(StringExtensions::Format(
            "The soccer country {0} offers {1} cities and the catalogue {2} team names for {3} computer teams",
            country.Name, static_cast<int>(cities.size()), static_cast<int>(teamNames.size()), COMPUTER_TEAMS));

    auto season = std::make_shared<SoccerSeason>();
    season->SetConfig(seasonConfig);
    season->StartSeason();
    const auto& lastNames = hub.GetListLastNames();
    const bool useRandomRoster = seasonConfig->IsUsingRandomRosters;
    // With random rosters the set of existing players stays empty and the country's players are
    // not looked up.
    const SoccerTeam::ExistingPlayers existing =
        useRandomRoster ? SoccerTeam::ExistingPlayers{} : keeper.GetExistingPlayersFromCountry(country.Name);
    const SoccerBadges* badges = &keeper.Badges();

    playerTeam->GenerateTeam(lastNames, &existing, useRandomRoster, badges);
    season->AddNewTeam(playerTeam);
    for (int index = 0; index < COMPUTER_TEAMS; ++index) {
        // Both lists are already shuffled, so pairing them by index gives random combinations, and
        // no entry is used twice. The size check above keeps the index in range.
        const City& city = cities[static_cast<std::size_t>(index)];
        const std::string& name = teamNames[static_cast<std::size_t>(index)];
        auto team = std::make_shared<SoccerTeam>(city.name, name, city.color);
        team->Conference = city.conference;
        team->Logo = teamData->getLogoFromTeamName(name);
        team->GenerateTeam(lastNames, &existing, useRandomRoster, badges);
        // Only computer clubs get a drawn coach; the user's club keeps the CoachName it came with.
        team->CoachName = ListExtensions::Sample(lastNames);
        season->AddNewTeam(std::move(team));
    }
    season->GetFreeAgentsTeam();
    // This has to follow the loop that adds the clubs, since it goes through the players the
    // season holds by then. In a women's league the generated gender is left alone.
    if (!season->IsWomenLeague())
        for (const auto& player : season->GetAllListPlayers<SoccerPlayer>())
            player->Gender = SportsPlayer::GENDER_MALE;
    // A floor and not a fixed sum: a club that already has more keeps its money.
    if (seasonConfig->IsGodMode && playerTeam->TeamMoney() < GOD_MODE_MONEY) playerTeam->SetTeamMoney(GOD_MODE_MONEY);
    GenerateDaysForSeason(*season);

    // The youth team is optional. When there is one, it is regenerated with the new options and
    // saved at once.
    if (const auto youth = hub.GetMinorTeam<SoccerMinorTeam>()) {
        youth->GenerateTeam(*seasonConfig);
        hub.SaveMinorTeam();
    }
    MakeNewLeagueRecords(season->ListTeams, *playerTeam, lastNames, STADIUM_NAME_FORMAT);
    return season;
}

std::vector<City> SoccerGenerator::GetShuffledListCities(const std::vector<City>& listCities,
                                                         const SportsTeam& playerTeam) {
    // The filtered copy is what gets shuffled, so the country's own list keeps its order. Cities
    // are matched by name alone.
    std::vector<City> cities;
    std::copy_if(listCities.begin(), listCities.end(), std::back_inserter(cities),
                 [&playerTeam](const City& city) { return city.name != playerTeam.City; });
    ListExtensions::Shuffle(cities);
    return cities;
}

void SoccerGenerator::GenerateDaysForSeason(SoccerSeason& season) {
    season.GenerateCalendarDays(season.DaysInSeason());
}

// The generator gets a pointer to the packaged badges and does not own them.
SoccerGenerator SoccerGenerator::FromHub() {
    return {DataContainer::Instance().GetListLastNames(), &SoccerBadges::Packaged()};
}

// A count of 0 or less returns an empty list.
std::vector<std::shared_ptr<SoccerPlayer>> SoccerGenerator::GenerateListPlayers(int count, int level,
                                                                                bool isWomen) const {
    std::vector<std::shared_ptr<SoccerPlayer>> players;
    for (int index = 0; index < count; ++index) {
        const std::string lastName = ListExtensions::Sample(lastNames);
        // An outfield position is drawn first and overwritten when the d100 shows 85 to 100, so
        // about 16 players in 100 are goalkeepers.
        auto position = static_cast<SoccerPlayer::PositionType>(RandomExtension::NextInt(1, 3));
        if (RandomExtension::RollD100() >= 85) position = SoccerPlayer::PositionType::Goalkeeper;
        auto player = SoccerPlayer::GeneratePlayer(lastName, position, level, 0.0, badges);
        player->CurrentLineupWing = SoccerPlayer::WingPosition::None;
        player->Gender = isWomen ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE;
        // Only players who come out at rookie level receive a potential here; PlayerLevel must
        // therefore be set by GeneratePlayer beforehand.
        if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace xb
