/*
 * Sets up a small college cup around the franchise player and turns its outcome into a draft pick.
 * GenerateTeams takes the player from a copy of the season, gives him a team named after his
 * university and adds opponents from the catalogue. FinishWorldCup then draws the pick from a
 * range that depends on whether his team won, and DraftOrder places the coach's team at a given
 * pick among the shuffled league teams.
 */
#include "sports/baseball/MyPlayerCollegeCup.h"

#include "careers/MyPlayerEngine.h"
#include "careers/UniversityEngine.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/TeamData.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

constexpr std::size_t RGB_DIGITS = 6;

// "#RRGGBB" of a catalogue colour, its alpha digits dropped.
std::string TeamColour(const std::string& colour) {
    // "#11223344" becomes "#112233". The min only ever shortens, so a colour with fewer digits is
    // not padded.
    std::string digits = colour.starts_with('#') ? colour.substr(1) : colour;
    digits.resize(std::min(digits.size(), RGB_DIGITS));
    return "#" + digits;
}

std::string RandomUnlockedLogo(const TeamData* teamData) {
    std::vector<std::string> logos;
    if (teamData)
        for (const auto& name : teamData->listTeamNames)
            if (!name.isLocked) logos.push_back(name.logo);
    return logos.empty() ? std::string() : ListExtensions::Sample(logos);
}

} // namespace

// A university drawn here is written to the player, so later calls with the same catalogue find it
// again. The result points into `catalogue` and is null only when the catalogue has nothing to
// offer.
const UniversityMetadata* MyPlayerCollegeCup::EnsureUniversity(SportsPlayer& player,
                                                               const UniversityMetadatas& catalogue) {
    if (const auto* university = catalogue.GetMetadataById(player.UniversityId)) return university;
    if (catalogue.ListMetadatas.empty()) return nullptr;
    const auto& drawn = catalogue.ListMetadatas[static_cast<std::size_t>(
        RandomExtension::NextInt(0, static_cast<int>(catalogue.ListMetadatas.size()) - 1))];
    player.UniversityId = drawn.Id;
    return &drawn;
}

int MyPlayerCollegeCup::DrawDraftPick(bool isChampion, int leagueTeams) {
    const int teams = std::max(1, leagueTeams);
    if (isChampion) return RandomExtension::NextInt(1, std::min(CHAMPION_LAST_PICK, teams));
    // The bounds are kept from crossing in a tiny league: with one team and LOSER_FIRST_PICK above
    // 1, both are 1.
    const int first = std::min(LOSER_FIRST_PICK, teams);
    return RandomExtension::NextInt(first, std::max(first, teams - 1));
}

std::vector<std::shared_ptr<SportsTeam>> MyPlayerCollegeCup::DraftOrder(
    std::vector<std::shared_ptr<SportsTeam>> leagueTeams, const std::string& coachTeamId, int draftPick) {
    const auto coach = std::find_if(leagueTeams.begin(), leagueTeams.end(),
                                    [&](const auto& team) { return team && team->Id == coachTeamId; });
    if (coach == leagueTeams.end()) return {};
    // The team is held by its own pointer because the erase invalidates `coach`. Null entries go
    // only afterwards, as removing them first would invalidate it too.
    auto coachTeam = *coach;
    leagueTeams.erase(coach);
    std::erase(leagueTeams, nullptr);
    ListExtensions::Shuffle(leagueTeams);
    // Pick 3 means index 2. A pick beyond the league puts the team last, and 0 or less counts as
    // 1.
    const auto position = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(1, draftPick)) - 1, 0,
                                                  leagueTeams.size());
    leagueTeams.insert(leagueTeams.begin() + static_cast<std::ptrdiff_t>(position), std::move(coachTeam));
    return leagueTeams;
}

void MyPlayerCollegeCup::GenerateTeams(BaseballSeason& season, const ScoutingMetadata& /*scoutingMetadata*/) {
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    if (!catalogue || catalogue->ListMetadatas.empty())
        throw std::invalid_argument("A college cup needs the university catalogue");
    const auto leaguePlayer = MyPlayerEngine::GetInstance().GetPlayerFromSeason(season);
    if (!leaguePlayer) throw std::invalid_argument("A college cup needs the franchise player in the season");
    // Done before the season is copied, so that a drawn university stays with the league's own
    // player.
    const UniversityMetadata* university = EnsureUniversity(*leaguePlayer, *catalogue);

    const auto copy = CopySeason(season);
    const auto player = std::dynamic_pointer_cast<BaseballPlayer>(copy->GetPlayerById(leaguePlayer->Id));
    if (!player) throw std::invalid_argument("The franchise player of a college cup plays baseball");
    player->BecomesAllStar();

    const auto teamData = DataContainer::Instance().GetTeamData();
    // The old teams are cleared only after the checks above, so a throw from those checks leaves
    // them in place.
    ListTeams.clear();
    ListTeamStats.clear();
    auto playerTeam = GenerateTeam(teamData.get(), *university);
    playerTeam->AddNewPlayer(player, false);
    // The id is read before the move below, which leaves `playerTeam` empty; GetCoachTeam relies
    // on it.
    playerTeamId = playerTeam->Id;
    ListTeams.push_back(std::move(playerTeam));

    std::vector<const UniversityMetadata*> others;
    for (const auto& entry : catalogue->ListMetadatas)
        if (entry.Id != university->Id) others.push_back(&entry);
    // A one-university catalogue still fills the cup, with namesakes.
    if (others.empty()) others.push_back(university);
    // Each draw is made from the full list, so two opponents may share a university.
    for (int i = 0; i < OPPONENTS; ++i)
        ListTeams.push_back(GenerateTeam(teamData.get(), *ListExtensions::Sample(others)));
    for (const auto& team : ListTeams)
        ListTeamStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
}

std::shared_ptr<BaseballTeam> MyPlayerCollegeCup::GenerateTeam(const TeamData* teamData,
                                                               const UniversityMetadata& university) const {
    auto team = std::make_shared<BaseballTeam>("", university.Name, TeamColour(university.Color));
    team->Logo = RandomUnlockedLogo(teamData);
    AddPlayersToTeam(*team);
    return team;
}

void MyPlayerCollegeCup::AddPlayersToTeam(BaseballTeam& team) {
    // Filling comes first so that the generated players get the energy bonus and a position as
    // well.
    BaseballTeamBuilder::FillEmptyPlayerSpots(team, PlayerNames::LoadPackaged(), false);
    team.ApplyEnergyBonus(TEAM_ENERGY_BONUS);
    team.OrganizePositions();
}

void MyPlayerCollegeCup::GenerateGameDays() {
    const auto days = MakeRoundRobinDays();
    listGameDays.push_back(std::static_pointer_cast<BaseballGameDay>(days.front()));
}

void MyPlayerCollegeCup::FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                                        IPostmanEngine* postmanEngine) {
    WorldCup::FinishWorldCup(season, personaEngine, postmanEngine);
    // Drawn once: finishing the cup again keeps the pick already made.
    if (DraftPick == NO_DRAFT_PICK)
        DraftPick = DrawDraftPick(IsPlayerTeamChampion(), static_cast<int>(season.GetListTeams().size()));
}

std::shared_ptr<BaseballTeam> MyPlayerCollegeCup::GetCoachTeam() const {
    return GetBaseballTeamById(playerTeamId);
}

} // namespace xb

XB_REGISTER_RECORD(xb::MyPlayerCollegeCup)
