/*
 * Builds a new league in one pass and, separately, random players of a given level.
 * CreateNewSeason checks its inputs, draws cities and team names, and only then creates the
 * season, adding the user's team first and the computer teams after it. City i and name i make
 * computer team i, so both lists must reach COMPUTER_TEAMS. The config is set before any roster is
 * generated, and the teams are in place before the calendar and the stadiums.
 */
#include "sports/football/FootballGenerator.h"

#include "model/GlobalPlayerProfile.h"
#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/TimeUtils.h"
#include "sports/football/FootballDataContainer.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// Expects a season that already carries its config, which is passed on to the roster generation.
// The team is returned unattached; the caller adds it to the season.
std::shared_ptr<FootballTeam> GenerateTeam(const City& city, const std::string& name,
                                           const FootballSeason& season,
                                           const FootballGenerator::LeagueSources& sources) {
    auto team = std::make_shared<FootballTeam>(city.name, name, city.color);
    team->Logo = sources.teamData->getLogoFromTeamName(name);
    team->Conference = city.conference;
    team->GenerateTeam(sources.lastNames, sources.existingPlayers, season.IsUsingRandomRosters(),
                       season.SeasonConfig.get());
    team->CoachName = ListExtensions::Sample(sources.lastNames);
    return team;
}

} // namespace

FootballGenerator::LeagueSources FootballGenerator::PackagedSources() {
    LeagueSources sources;
    sources.lastNames = DataContainer::Instance().GetListLastNames();
    sources.teamData =
        std::make_shared<const TeamData>(JsonConverter::FromResFile<TeamData>(TEAMS_RESOURCE_PATH));
    // Borrowed, not owned: the map stays with the data container. The engines stay null here, so a
    // caller who wants the farm team and stadiums sets them on the result.
    sources.existingPlayers = &FootballDataContainer::Instance()->getExistingPlayers();
    return sources;
}

std::shared_ptr<FootballSeason>
FootballGenerator::CreateNewSeason(std::shared_ptr<FootballTeam> playerTeam,
                                   std::shared_ptr<FootballSeasonConfig> seasonConfig,
                                   const LeagueSources& sources) {
    if (!playerTeam || !seasonConfig || !sources.teamData || sources.lastNames.empty())
        throw std::invalid_argument(
            "A new football league needs the user's team, its options and its catalogue");
    const auto cities = GetShuffledListCities(*sources.teamData, *playerTeam, COMPUTER_TEAMS);
    auto names = sources.teamData->getListTeamNames();
    // Keeps a computer team from taking the user's name. The size check comes after this, so a
    // catalogue of 31 distinct names that includes the user's is refused with 30 left.
    std::erase(names, playerTeam->Name);
    // Both are taken by index below, so a short catalogue is refused before anything is built.
    if (cities.size() < static_cast<std::size_t>(COMPUTER_TEAMS) ||
        names.size() < static_cast<std::size_t>(COMPUTER_TEAMS))
        throw std::runtime_error(
            "The football team catalogue holds too few cities or team names for a league");
    ListExtensions::Shuffle(names);

    auto season = std::make_shared<FootballSeason>();
    season->SetConfig(seasonConfig);
    season->StartSeason();
    playerTeam->GenerateTeam(sources.lastNames, sources.existingPlayers, season->IsUsingRandomRosters(),
                             seasonConfig.get());
    // God mode only ever adds money.
    if (seasonConfig->IsGodMode && playerTeam->TeamMoney() < GOD_MODE_MONEY)
        playerTeam->SetTeamMoney(GOD_MODE_MONEY);
    season->AddNewTeam(playerTeam);
    for (int i = 0; i < COMPUTER_TEAMS; ++i)
        season->AddNewTeam(GenerateTeam(cities[static_cast<std::size_t>(i)],
                                        names[static_cast<std::size_t>(i)], *season, sources));
    if (!season->FreeAgentsTeam)
        season->GenerateNewFreeAgentsTeam(sources.lastNames, sources.existingPlayers);
    generateDaysForSeason(*season);

    if (const auto& engines = sources.engines) {
        engines->SetUpMinorTeam();
        engines->GenerateUniversitiesForTeams(sources.lastNames);
        engines->GenerateStadiumsForTeams(season->ListTeams, sources.lastNames, STADIUM_NAME_FORMAT);
        engines->InitFirstStarterChallenge();
        engines->SendTutorialLetter(*playerTeam, sources.lastNames);
        if (season->IsCollegeMode()) engines->JoinMyUniversityInCollegeMode(*playerTeam);
    } else {
        Logger::LogWarning(
            "New football league without the farm team, universities, stadiums and first challenge");
    }
    DataContainer::Instance().GetGlobalPlayerProfile()->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    return season;
}

// With the user in conference 0 the quotas are 15 and 16, which add up to the 31 computer teams.
// teamsCount only decides whether alternates are added; it trims nothing, so the result may be
// longer and the caller takes the first ones.
std::vector<City> FootballGenerator::GetShuffledListCities(const TeamData& teamData,
                                                           const SportsTeam& playerTeam, int teamsCount) {
    auto shuffled = teamData.listCities;
    ListExtensions::Shuffle(shuffled);
    // The walk below needs the conferences in ascending order. A stable sort keeps the shuffled
    // order inside each, so which cities make the quota stays random.
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const City& a, const City& b) { return a.conference < b.conference; });
    const auto quotaOf = [&](int conference) {
        return conference == playerTeam.Conference ? TEAMS_PER_CONFERENCE - 1 : TEAMS_PER_CONFERENCE;
    };
    std::vector<City> cities;
    int conference = 0;
    int taken = 0;
    for (const City& city : shuffled) {
        // A conference that runs short hands over to the next one rather than ending the walk.
        if (city.conference > conference) {
            // Say conference 0 yields 12 of its 15: the count restarts here, conference 1 still
            // adds at most 16, and the 28 cities fall short of 31.
            conference = city.conference;
            taken = 0;
        }
        if (conference >= CONFERENCES) break;
        // The user's own city is passed over without using up the quota.
        if (city.name == playerTeam.City || city.conference != conference || taken >= quotaOf(conference))
            continue;
        cities.push_back(city);
        ++taken;
    }
    if (cities.size() < static_cast<std::size_t>(teamsCount)) {
        Logger::Log("Loading alternate cities");
        // Appended whole, in catalogue order and outside the quotas; GenerateTeam gives the team
        // whatever conference its city has.
        cities.insert(cities.end(), teamData.ListAlternateCities.begin(), teamData.ListAlternateCities.end());
    }
    return cities;
}

void FootballGenerator::generateDaysForSeason(FootballSeason& season) {
    season.GenerateDaysForSeason(season.DaysInSeason());
}

std::vector<std::shared_ptr<FootballPlayer>>
FootballGenerator::GenerateListPlayers(int count, int level, const std::vector<std::string>& lastNames) {
    std::vector<std::shared_ptr<FootballPlayer>> players;
    for (int i = 0; i < count; ++i) {
        const std::string name = ListExtensions::Sample(lastNames);
        int position = RandomExtension::NextInt(0, FootballPlayer::POSITION_KICKOFF_RETURNER);
        // A roll of 8 or 9 is replaced by a second roll over the range ending at
        // POSITION_TIGHT_END, which gives the positions in that range extra weight.
        if (position == 8 || position == 9)
            position = RandomExtension::NextInt(0, FootballPlayer::POSITION_TIGHT_END);
        auto player = FootballPlayer::generatePlayer(name, position, level, 0);
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace xb
