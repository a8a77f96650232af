/*
 * Builds a complete baseball league from a user's team, the save's options and a set of sources,
 * and returns it as a season. CreateNewSeason first settles cities and team names, then generates
 * the user's team and the computer teams, and after that applies the options that work on the
 * whole league, such as the women's league and the fantasy draft. Those later steps read the teams
 * through the season, so the teams must have been added to it by then. The calendar and the
 * neighbouring engines' records come last. The player list helpers stand apart and need no season.
 */
#include "sports/baseball/BaseballGenerator.h"

#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/PackagedPlayers.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "model/GlobalPlayerProfile.h"
#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "model/TimeUtils.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace xb {
namespace {

constexpr const char* kScenarioBatters = "Data/Scenarios/batters_";
constexpr const char* kScenarioPitchers = "Data/Scenarios/pitchers_";
// Conferences are numbered 0 to 2; the city selection walks them in that order.
constexpr int kConferences = 3;

// An empty remainder counts as hexadecimal, so the caller has to check the length first. The
// unsigned char parameter keeps isxdigit defined for bytes above 127.
bool IsHexColorBody(const std::string& text, std::size_t from) {
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The document's changes to a computer team of that catalogue city.
void ApplyCustomTeam(BaseballTeam& team, const BaseballCustomRosterTeam& custom) {
    // An empty field keeps the catalogue's value, and so does a colour that NormalizeColor
    // rejects.
    if (!custom.Name.empty()) team.Name = custom.Name;
    if (!custom.OverrideCityName.empty()) team.City = custom.OverrideCityName;
    if (!custom.Color.empty())
        if (const auto color = BaseballGenerator::NormalizeColor(custom.Color)) team.Color = *color;
    BaseballGenerator::ApplyCustomModLogoToTeam(team, custom);
}

// The order decides the result when several options are on: the payroll limit sets the money, god
// mode raises it to at least 300, and the special modes then cap it. A payroll of 200 with god
// mode and Epic Tiers goes 200, 300, 120. A payroll limit below 1 is ignored.
void ApplyMoneyRules(BaseballTeam& team, const BaseballSeasonConfig& config) {
    if (config.HasLimitedPayroll && config.MaxPayroll >= 1) team.SetTeamMoney(config.MaxPayroll);
    if (config.IsGodMode && team.TeamMoney() < BaseballGenerator::GOD_MODE_MONEY)
        team.SetTeamMoney(BaseballGenerator::GOD_MODE_MONEY);
    using Mode = SeasonConfig::SpecialGameMode;
    if (config.SpecialSelectedGameMode == Mode::EpicTiers &&
        team.TeamMoney() > BaseballGenerator::EPIC_TIERS_MAX_MONEY)
        team.SetTeamMoney(BaseballGenerator::EPIC_TIERS_MAX_MONEY);
    if (config.SpecialSelectedGameMode == Mode::College &&
        team.TeamMoney() > BaseballGenerator::COLLEGE_MAX_MONEY)
        team.SetTeamMoney(BaseballGenerator::COLLEGE_MAX_MONEY);
}

// Every player of the league's teams becomes a woman, with a first name to match.
void MakeWomensLeague(BaseballSeason& season, const PlayerNames& names) {
    for (const auto& player : season.GetAllListPlayers()) {
        // Players who are already women keep their first names.
        if (player->Gender == SportsPlayer::GENDER_FEMALE) continue;
        player->Gender = SportsPlayer::GENDER_FEMALE;
        // A player without a first name stays without one.
        if (!player->FirstName.empty()) player->FirstName = names.DrawFirstName(SportsPlayer::GENDER_FEMALE);
    }
}

// Lists the teams with fewer than 26 batters and pitchers together, in random order. An empty
// result means that no team has room left.
std::vector<std::shared_ptr<BaseballTeam>> FantasyDraftQueue(const BaseballSeason& season) {
    std::vector<std::shared_ptr<BaseballTeam>> queue;
    for (const auto& team : season.ListTeams)
        if (team->listBatters.size() + team->listPitchers.size() <
            static_cast<std::size_t>(BaseballGenerator::FANTASY_DRAFT_ROSTER_SIZE))
            queue.push_back(team);
    ListExtensions::Shuffle(queue);
    return queue;
}

} // namespace

BaseballGenerator::LeagueSources BaseballGenerator::PackagedSources() {
    LeagueSources sources;
    sources.names = PlayerNames::LoadPackaged();
    sources.teamData = DataContainer::Instance().GetTeamData();
    sources.existingBatters = PackagedPlayers::Shared()->GetExistingBatters();
    sources.existingPitchers = PackagedPlayers::Shared()->GetExistingPitchers();
    return sources;
}

// The season shares playerTeam and seasonConfig with the caller, and playerTeam is changed in
// place. A missing team, options object or catalogue throws std::invalid_argument before any of
// that happens.
std::shared_ptr<BaseballSeason> BaseballGenerator::CreateNewSeason(
    std::shared_ptr<BaseballTeam> playerTeam, const std::vector<int>& listSelectedCustomizedTeams,
    std::shared_ptr<BaseballSeasonConfig> seasonConfig, const BaseballCustomRoster* scenarioModData,
    const LeagueSources& sources) {
    if (!playerTeam || !seasonConfig || !sources.teamData)
        throw std::invalid_argument(
            "BaseballGenerator: a new league needs the user's team, options and catalogue");
    const BaseballSeasonConfig& config = *seasonConfig;
    // With the user's team added, the league has 15 or 30 teams.
    const int teamsCount = config.Is16TeamsLeague ? SMALL_LEAGUE_COMPUTER_TEAMS : COMPUTER_TEAMS;

    // The catalogue is checked before anything is built.
    const auto cities =
        GetShuffledListCities(*sources.teamData, *playerTeam, listSelectedCustomizedTeams, teamsCount);
    auto teamNames = sources.teamData->getListTeamNames();
    // Taking the user's team name out of the pool keeps a computer team from drawing it.
    std::erase(teamNames, playerTeam->Name);
    ListExtensions::Shuffle(teamNames);
    // The team loop below indexes both lists up to teamsCount, so this check also keeps those
    // accesses in range. Either list may be longer; the surplus is not used.
    if (cities.size() < static_cast<std::size_t>(teamsCount) ||
        teamNames.size() < static_cast<std::size_t>(teamsCount))
        throw std::runtime_error(StringExtensions::Format(
            "The team catalogue offers {0} cities and {1} team names for a league of {2} computer teams",
            static_cast<int>(cities.size()), static_cast<int>(teamNames.size()), teamsCount));

    auto season = std::make_shared<BaseballSeason>();
    season->CreationMetaId = CREATION_META_ID;
    season->SetConfig(seasonConfig);
    season->StartSeason();

    // The pointers start at the packaged rosters and may be turned to the scenario maps below.
    // Those maps are declared at function level because the pointers are still used in the team
    // loop, after the scenario block has ended.
    const BattersByCity* batters = &sources.existingBatters;
    const PitchersByCity* pitchers = &sources.existingPitchers;
    BattersByCity scenarioBatters;
    PitchersByCity scenarioPitchers;
    const bool hasScenario = !config.ScenarioId.empty();
    if (hasScenario && sources.scenario) {
        // A named scenario roster takes precedence over the custom document. If neither branch
        // applies, the packaged rosters stay in use.
        if (!sources.scenario->RosterToUse.empty()) {
            scenarioBatters =
                JsonConverter::FromResFile<BattersByCity>(kScenarioBatters + sources.scenario->RosterToUse);
            scenarioPitchers =
                JsonConverter::FromResFile<PitchersByCity>(kScenarioPitchers + sources.scenario->RosterToUse);
            batters = &scenarioBatters;
            pitchers = &scenarioPitchers;
        } else if (scenarioModData && sources.scenario->IsModdedConfig) {
            scenarioBatters = BaseballCustomRoster::TransformModDataIntoListExistingBatters(*scenarioModData);
            scenarioPitchers =
                BaseballCustomRoster::TransformModDataIntoListExistingPitchers(*scenarioModData);
            batters = &scenarioBatters;
            pitchers = &scenarioPitchers;
        }
    }
    // The document's team changes need a scenario id in the options, but not a scenario entry in
    // the sources. Names and logos can therefore come from the document while the players come
    // from the packaged rosters.
    const BaseballCustomRoster* customRoster = hasScenario ? scenarioModData : nullptr;

    BaseballTeamBuilder::GenerateTeam(*playerTeam, sources.names, batters, pitchers,
                                      config.IsUsingRandomRosters, &config);
    season->AddNewTeam(playerTeam);
    // In this function the money rules are applied to the user's team and not to the computer
    // teams.
    ApplyMoneyRules(*playerTeam, config);
    // The user's team takes just the logos from the document; its name, city and colour stay as
    // the user has them.
    if (customRoster)
        if (const auto* custom = customRoster->GetTeamFromCity(playerTeam->City))
            ApplyCustomModLogoToTeam(*playerTeam, *custom);

    for (int index = 0; index < teamsCount; ++index) {
        // Cities and names are paired by index after separate shuffles. Colour and conference
        // follow the city, while the logo follows the team name.
        const City& city = cities[static_cast<std::size_t>(index)];
        const std::string& name = teamNames[static_cast<std::size_t>(index)];
        auto team = std::make_shared<BaseballTeam>(city.name, name, city.color);
        team->Logo = sources.teamData->getLogoFromTeamName(name);
        team->Conference = city.conference;
        BaseballTeamBuilder::GenerateTeam(*team, sources.names, batters, pitchers,
                                          config.IsUsingRandomRosters, &config);
        team->CoachName = sources.names.DrawLastName();
        // The lookup uses the catalogue city and not team->City, because ApplyCustomTeam may
        // rename the team's city.
        if (customRoster)
            if (const auto* custom = customRoster->GetTeamFromCity(city.name))
                ApplyCustomTeam(*team, *custom);
        // College naming runs after the custom document, so it replaces a team name set there and
        // looks up the university by the city the document left.
        if (season->IsCollegeMode()) UpdateTeamWithCollegeData(*team, *sources.teamData);
        season->AddNewTeam(std::move(team));
    }

    season->GenerateNewFreeAgentsTeam(sources.names);
    if (config.IsWomenLeague) MakeWomensLeague(*season, sources.names);
    if (config.IsUsingFantasyDraft) PlayFantasyDraftClass(*season, sources.names);
    GenerateDaysForSeason(*season);

    if (const auto& engines = sources.engines) {
        engines->SetUpMinorTeam();
        engines->GenerateUniversitiesForTeams(sources.names.ListLastNames);
        engines->GenerateStadiumsForTeams(season->ListTeams, sources.names.ListLastNames,
                                          STADIUM_NAME_FORMATS);
        engines->InitFirstStarterChallenge();
    } else {
        Logger::LogWarning("New league without the farm team, universities, stadiums and first challenge");
    }
    // This writes to the global profile, so creating a league has an effect outside the returned
    // season. It happens with or without engines.
    DataContainer::Instance().GetGlobalPlayerProfile()->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    if (season->IsCollegeMode() && sources.engines)
        sources.engines->JoinMyUniversityInCollegeMode(*playerTeam);
    return season;
}

std::vector<City>
BaseballGenerator::GetShuffledListCities(const TeamData& teamData, const SportsTeam& playerTeam,
                                         const std::vector<int>& /*listSelectedCustomizedTeams*/,
                                         int teamsCount) {
    // A copy is shuffled, which leaves the shared catalogue in its own order.
    auto shuffled = teamData.listCities;
    ListExtensions::Shuffle(shuffled);
    // The stable sort groups the cities by conference but keeps the shuffled order within each
    // group, so the pick inside a conference stays random.
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const City& a, const City& b) { return a.conference < b.conference; });

    // Adding one counts the user's team. For 29 computer teams the quota is 30 / 3 = 10, and the
    // user's conference gets 9, which makes 10 + 10 + 9 = 29. For 14 it is 5 + 5 + 4.
    const int quota = (teamsCount + 1) / kConferences;
    const auto quotaOf = [&](int conference) {
        return conference == playerTeam.Conference ? quota - 1 : quota;
    };
    std::vector<City> cities;
    int conference = 0;
    int taken = 0;
    // A conference with no place left is passed over.
    const auto skipFullConferences = [&] {
        while (conference < kConferences && quotaOf(conference) <= 0)
            ++conference;
    };
    skipFullConferences();
    for (const City& city : shuffled) {
        if (conference >= kConferences) break;
        // The user's own city is left out, so no computer team takes it from the main list.
        if (city.name == playerTeam.City || city.conference != conference) continue;
        cities.push_back(city);
        if (++taken >= quotaOf(conference)) {
            ++conference;
            taken = 0;
            skipFullConferences();
        }
    }
    if (cities.size() < static_cast<std::size_t>(teamsCount)) {
        Logger::Log("Loading alternate cities");
        // The alternates are appended as a whole, so the result can be longer than teamsCount or
        // still too short. CreateNewSeason checks the size.
        cities.insert(cities.end(), teamData.ListAlternateCities.begin(), teamData.ListAlternateCities.end());
    }
    return cities;
}

void BaseballGenerator::ApplyCustomModLogoToTeam(BaseballTeam& newTeam,
                                                 const BaseballCustomRosterTeam& teamModData) {
    if (teamModData.Logo.size() > 1) newTeam.Logo = teamModData.Logo;
    if (teamModData.CustomLogoUrl.size() > 1 &&
        BaseballCustomRoster::IsAcceptedPictureAddress(teamModData.CustomLogoUrl))
        newTeam.CustomLogoUrl = teamModData.CustomLogoUrl;
}

void BaseballGenerator::UpdateTeamWithCollegeData(BaseballTeam& team, const TeamData& teamData) {
    // A city with an override always takes the university's name, but changes its city only when
    // the override gives one. Other cities draw a random university name.
    if (const auto university = teamData.GetUniversityOverrideByCity(team.City)) {
        if (!university->OverrideCity.empty()) team.City = university->OverrideCity;
        team.Name = university->OverrideName;
        return;
    }
    team.Name = ListExtensions::Sample(teamData.ListUniversityNames);
}

// Each player goes to the team at the front of the queue, which then leaves it. The first queue
// holds each team once whatever its size, so with 30 teams the first 30 turns go to 30 different
// teams. Later queues hold the teams that are still below 26 players at the moment of the rebuild.
void BaseballGenerator::PlayFantasyDraftClass(BaseballSeason& season, const PlayerNames& names) {
    auto queue = season.ListTeams;
    ListExtensions::Shuffle(queue);
    for (const auto& team : season.ListTeams) {
        for (const auto& player : team->GetListAllPlayers()) {
            // The queue is empty here when the last rebuild found no team with room. The player
            // then stays where he is.
            if (queue.empty()) {
                queue = FantasyDraftQueue(season);
                continue;
            }
            const auto next = queue.front();
            // A team that draws its own player uses up its turn without a move.
            if (next != team) {
                team->RemovePlayerById(player->Id);
                next->AddNewPlayer(player, false);
            }
            queue.erase(queue.begin());
            if (queue.empty()) queue = FantasyDraftQueue(season);
        }
    }
    // All rosters are filled before the first one is organised, so OrganizePositions also sees the
    // players added here.
    for (const auto& team : season.ListTeams)
        BaseballTeamBuilder::FillEmptyPlayerSpots(*team, names, season.IsCollegeMode());
    for (const auto& team : season.ListTeams)
        team->OrganizePositions();
}

void BaseballGenerator::GenerateDaysForSeason(BaseballSeason& season) {
    season.GenerateCalendar(season.DaysInSeason());
}

std::vector<std::shared_ptr<BaseballBatter>>
BaseballGenerator::GenerateListBatters(int battersCount, int level, const PlayerNames& names) {
    std::vector<std::shared_ptr<BaseballBatter>> batters;
    for (int i = 0; i < battersCount; ++i) {
        const std::string name = names.DrawLastName();
        const std::string position = ListExtensions::Sample(BaseballBatter::POSITIONS);
        auto batter = BaseballPlayerGenerator::GenerateBatter(name, position, level, 0);
        // The first name waits until the batter exists, because his gender is settled by then and
        // decides which names fit.
        batter->FirstName = names.DrawFirstName(batter->Gender);
        batters.push_back(std::move(batter));
    }
    return batters;
}

std::vector<std::shared_ptr<BaseballPitcher>>
BaseballGenerator::GenerateListPitchers(int pitchersCount, int level, const PlayerNames& names) {
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
    for (int i = 0; i < pitchersCount; ++i) {
        // The share is compared with the index, so relievers come first. For 10 pitchers the limit
        // is 6.6: indexes 0 to 6 are relievers and 7 to 9 starters. A single pitcher is a
        // reliever.
        const bool isStarter = static_cast<float>(pitchersCount) * STARTERS_SHARE < static_cast<float>(i);
        auto pitcher = BaseballPlayerGenerator::GeneratePitcher(names.DrawLastName(), level, isStarter, 0);
        pitcher->FirstName = names.DrawFirstName(pitcher->Gender);
        pitchers.push_back(std::move(pitcher));
    }
    return pitchers;
}

// "ff8800" becomes "#ff8800", and letter case is kept. "#ff880" also has six characters, but it
// already starts with "#", gets no second one and fails the length check.
std::optional<std::string> BaseballGenerator::NormalizeColor(const std::string& color) {
    std::string normalized = color;
    if (normalized.size() == 6 && !normalized.starts_with(SportsTeam::SHARP))
        normalized = SportsTeam::SHARP + normalized;
    if (normalized.size() != 7 || !normalized.starts_with(SportsTeam::SHARP) ||
        !IsHexColorBody(normalized, 1))
        return std::nullopt;
    return normalized;
}

} // namespace xb
