/*
 * Gathers copied league players into national sides, plays their cup games and carries the outcome
 * back to the league. GenerateTeams fills ListTeams from a copy of the season, and the game days
 * appended to listGameDays refer to those teams by id. GenerateCurrentDayGames plays one day to
 * its end and records each result. Days are kept in the order of the calls, so GenerateGameDays
 * comes first, then StartPlayoffs, then StartPlayoffsFinale. FinishWorldCup comes last, because it
 * reads ChampionTeamId to hand out titles and the coach's award.
 */
#include "sports/baseball/BaseballWorldCup.h"

#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "state/DataContainer.h"
#include "store/RecordCodec.h"
#include "store/RecordRegistration.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace xb {
namespace {

constexpr std::size_t CONTINENTAL_TEAMS = 5;

// Puts a # before a bare code, so "3b3b6d" becomes "#3b3b6d". A code that already has one and an
// empty string pass through unchanged.
std::string Colour(const std::string& hex) {
    return hex.empty() || hex.front() == '#' ? hex : "#" + hex;
}

// A lower career ERA is the better pitcher; one who never pitched goes last.
double CareerEraKey(const BaseballPitcher& pitcher) {
    // Both tests must hold: a pitcher with no base ERA who has since thrown innings is still
    // ranked by EraForRating. Infinity sorts after every finite ERA, whereas a plain 0 would put
    // an untried pitcher first.
    if (pitcher.BaseCareerEra <= 0 && pitcher.inningsPlayed() <= 0)
        return std::numeric_limits<double>::infinity();
    return pitcher.EraForRating();
}

} // namespace

std::shared_ptr<BaseballSeason> BaseballWorldCup::CopySeason(BaseballSeason& season) {
    return RecordCodec::Copy(season);
}

// Takes candidates in the order given and does no sorting, so the caller must pass the best first.
// Short lists are fine: whatever is missing is left to FillEmptyPlayerSpots.
void BaseballWorldCup::AddPlayersToTeam(BaseballTeam& team,
                                        const std::vector<std::shared_ptr<BaseballBatter>>& batters,
                                        const std::vector<std::shared_ptr<BaseballPitcher>>& pitchers) {
    for (std::size_t i = 0; i < batters.size() && i < TEAM_BATTERS; ++i)
        team.listBatters.push_back(batters[i]);
    std::vector<std::shared_ptr<BaseballPitcher>> starters;
    std::vector<std::shared_ptr<BaseballPitcher>> relievers;
    // A starter who is set as a reliever competes for a relief spot. Each group keeps the incoming
    // order, and spare starters do not take relief spots: five starters and two relievers give
    // three starters, two relievers and one gap to fill.
    for (const auto& pitcher : pitchers)
        (pitcher->IsStarter && !pitcher->IsSetAsReliever ? starters : relievers).push_back(pitcher);
    for (std::size_t i = 0; i < starters.size() && i < TEAM_STARTERS; ++i)
        team.listPitchers.push_back(starters[i]);
    for (std::size_t i = 0; i < relievers.size() && i < TEAM_RELIEVERS; ++i)
        team.listPitchers.push_back(relievers[i]);
    // The bonus comes before the filler players join. Pitchers and positions are arranged last,
    // since both steps need the complete roster.
    team.ApplyEnergyBonus(TEAM_ENERGY_BONUS);
    BaseballTeamBuilder::FillEmptyPlayerSpots(team, PlayerNames::LoadPackaged(), false);
    team.ReorganizePitchers();
    team.OrganizePositions();
}

// The lists are taken by value, so sorting them leaves the caller's order alone. Stable sorts keep
// equal players in the order they came, which also settles the order among pitchers who never
// pitched.
void BaseballWorldCup::AddBestPlayersToTeam(BaseballTeam& team,
                                            std::vector<std::shared_ptr<BaseballBatter>> batters,
                                            std::vector<std::shared_ptr<BaseballPitcher>> pitchers) {
    std::stable_sort(batters.begin(), batters.end(),
                     [](const auto& a, const auto& b) { return a->CareerOps() > b->CareerOps(); });
    std::stable_sort(pitchers.begin(), pitchers.end(),
                     [](const auto& a, const auto& b) { return CareerEraKey(*a) < CareerEraKey(*b); });
    AddPlayersToTeam(team, batters, pitchers);
}

void BaseballWorldCup::GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata) {
    // The copy is local, but the teams share ownership of the players picked from it, so those
    // players live on after it is gone.
    const auto copy = CopySeason(season);
    const auto batters = copy->AllListBatters();
    const auto pitchers = copy->AllListPitchers();
    // A repeated call replaces the earlier teams instead of adding to them.
    ListTeams.clear();
    for (int index = 0; index < TEAMS_COUNT; ++index) {
        const bool isHome = index == US_CONTINENT_ID;
        // Home players carry ContinentId -1, while the others carry the index of their continent
        // in the scouting list. The index of the home team itself is therefore not used to match
        // players.
        const int continentId = isHome ? -1 : index;
        std::shared_ptr<BaseballTeam> team;
        if (isHome) {
            team = std::make_shared<BaseballTeam>("US", "Ballplayers", "#3b3b6d");
            team->Logo = "eagle";
            team->CoachName = "Halm";
        } else {
            // The limit is the smaller of five and the number of continents listed. With four
            // listed, index 4 throws; with seven, the last two are not used. The throw comes
            // inside the loop, so teams built before it stay in ListTeams.
            if (static_cast<std::size_t>(index) >=
                std::min(CONTINENTAL_TEAMS, scoutingMetadata.ListContinents.size()))
                throw std::invalid_argument("The scouting tuning lacks the cup's continents");
            const Continent& continent = scoutingMetadata.ListContinents[static_cast<std::size_t>(index)];
            team = std::make_shared<BaseballTeam>(continent.Name, continent.WorldCupTeamName,
                                                  Colour(continent.WorldCupTeamColor));
            team->Logo = continent.WorldCupTeamLogo;
            // With no names to draw from, the coach keeps the name the team was constructed with.
            if (!continent.ListNames.empty())
                team->CoachName = RandomExtension::GetRandomElementOfList(continent.ListNames);
        }
        std::vector<std::shared_ptr<BaseballBatter>> teamBatters;
        std::vector<std::shared_ptr<BaseballPitcher>> teamPitchers;
        // A player whose ContinentId matches none of the loop's values joins no cup team.
        for (const auto& batter : batters)
            if (batter->ContinentId == continentId) teamBatters.push_back(batter);
        for (const auto& pitcher : pitchers)
            if (pitcher->ContinentId == continentId) teamPitchers.push_back(pitcher);
        AddBestPlayersToTeam(*team, std::move(teamBatters), std::move(teamPitchers));
        ListTeams.push_back(team);
    }
}

// Each test stands alone, so a coach may get several offers or none. The numbers are those of the
// loop in GenerateTeams. CoachingStyle holds one value and can add at most one team, which makes
// four offers the most possible.
std::vector<int> BaseballWorldCup::GetListInterestedTeamsForCoach(Season& /*season*/,
                                                                  const SportsTeam& coachTeam) {
    const auto holds = [&](int award) {
        return std::find(coachTeam.ListTeamTitles.begin(), coachTeam.ListTeamTitles.end(), award) !=
               coachTeam.ListTeamTitles.end();
    };
    // For a team of another sport the cast gives null, and only the steal test drops out.
    const auto* baseball = dynamic_cast<const BaseballTeam*>(&coachTeam);
    std::vector<int> teams;
    if (holds(SportsTeam::AWARD_WORLD_CUP)) teams.push_back(US_CONTINENT_ID);
    if (baseball && baseball->stealStrategy >= AGGRESSIVE_STEALS) teams.push_back(0);
    if (coachTeam.CoachingStyle == 1) teams.push_back(1);
    if (holds(SportsTeam::AWARD_FOLWEN_AWARD)) teams.push_back(2);
    if (coachTeam.CoachingStyle == 2) teams.push_back(3);
    if (coachTeam.CoachingStyle == 4) teams.push_back(4);
    return teams;
}

std::vector<std::string> BaseballWorldCup::GetListTeamIds() const {
    std::vector<std::string> ids;
    for (const auto& team : ListTeams)
        ids.push_back(team->Id);
    return ids;
}

// The returned list is new but shares the teams: reordering it leaves the cup alone, while
// changing a team in it changes the cup's own.
std::vector<std::shared_ptr<SportsTeam>> BaseballWorldCup::GetListTeams() const {
    return {ListTeams.begin(), ListTeams.end()};
}

// Returns null for an unknown id, which callers must check before use.
std::shared_ptr<BaseballTeam> BaseballWorldCup::GetBaseballTeamById(const std::string& id) const {
    for (const auto& team : ListTeams)
        if (team && team->Id == id) return team;
    return nullptr;
}

// A day or score of another sport, or a null score, is ignored without an error.
void BaseballWorldCup::AddGamescoreToGameDay(GameDay& gameDay, const std::shared_ptr<GameScore>& gameScore) {
    auto* day = dynamic_cast<BaseballGameDay*>(&gameDay);
    auto score = std::dynamic_pointer_cast<BaseballGameScore>(gameScore);
    if (day && score) day->AddGameScore(std::move(score));
}

// The static casts that fill listGameDays are unchecked and valid only for days of this type.
std::shared_ptr<GameDay> BaseballWorldCup::NewGameDay() const {
    return std::make_shared<BaseballGameDay>();
}

std::shared_ptr<GameScore> BaseballWorldCup::NewGameScore() const {
    return std::make_shared<BaseballGameScore>();
}

// Call it once for each day, as it plays every score whose two teams are found without looking for
// an earlier result. Without a current baseball day it does nothing.
void BaseballWorldCup::GenerateCurrentDayGames() {
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(GetCurrentGameDay());
    if (!day) return;
    for (const auto& score : day->listGameScores) {
        const auto home = GetBaseballTeamById(score->homeTeamId);
        const auto visitor = GetBaseballTeamById(score->visitorTeamId);
        // A pairing with an unknown team is left unplayed, and the rest of the day goes on.
        if (!home || !visitor) continue;
        // No engine is attached: a cup game tells nobody in the league.
        BaseballGame game(home, visitor);
        while (!game.IsFinished)
            game.PlayNextPitch();
        // The score must be filled first, because the winner and loser ids recorded next are read
        // from it.
        score->initFromGame(&game);
        RecordResult(score->GetWinnerTeamId(), score->GetLoserTeamId());
        home->rotateStarters();
        visitor->rotateStarters();
    }
}

std::vector<std::shared_ptr<GameDay>> BaseballWorldCup::GetListGameDays() const {
    return {listGameDays.begin(), listGameDays.end()};
}

void BaseballWorldCup::StartPlayoffs() {
    listGameDays.push_back(std::static_pointer_cast<BaseballGameDay>(GenerateFirstPlayoffsRound()));
}

void BaseballWorldCup::StartPlayoffsFinale() {
    listGameDays.push_back(std::static_pointer_cast<BaseballGameDay>(GenerateFinalePlayoffsRound()));
}

// Appends without clearing, so it belongs at the start, while listGameDays is still empty.
void BaseballWorldCup::GenerateGameDays() {
    for (const auto& day : MakeRoundRobinDays())
        listGameDays.push_back(std::static_pointer_cast<BaseballGameDay>(day));
}

// The base step goes first, so that spots still open after it are filled here. The names are
// loaded once and shared by all teams.
void BaseballWorldCup::PrepareTeamForCup(IPersonaEngine* personaEngine) {
    WorldCup::PrepareTeamForCup(personaEngine);
    const auto names = PlayerNames::LoadPackaged();
    for (const auto& team : ListTeams)
        BaseballTeamBuilder::FillEmptyPlayerSpots(*team, names, false);
}

// Either engine may be null, and its message is then skipped.
void BaseballWorldCup::SendEndOfCupMessages(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                            const SportsTeam& championTeam) {
    if (personaEngine) personaEngine->AddWorldCupChampionMessage(championTeam);
    if (postmanEngine) postmanEngine->AddWorldCupChampionMessage(championTeam);
}

// The test uses the cup team the user coaches, but the award goes to his club in the given season.
// If that club is not found, nothing is awarded.
void BaseballWorldCup::AwardTheCoach(Season& season, int award) const {
    const auto coached = GetCoachTeam();
    if (!coached || coached->Id != ChampionTeamId) return;
    if (const auto userTeam = season.GetTeamById(DataContainer::Instance().getPlayerTeamId()))
        userTeam->AddAwardTitle(award);
}

// Pass the real league here, not a copy, since titles are written to its players. If the champion
// is not found, the player titles are skipped but AwardTheCoach still runs.
void BaseballWorldCup::FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                                      IPostmanEngine* postmanEngine) {
    WorldCup::FinishWorldCup(season, personaEngine, postmanEngine);
    if (const auto champion = GetBaseballTeamById(ChampionTeamId)) {
        // Cup players keep their league ids, so the league's own players are found.
        for (const auto& player : season.GetAllListPlayers()) {
            const std::string& id = player->Id;
            const auto isId = [&id](const auto& cupPlayer) { return cupPlayer->Id == id; };
            // Batters are checked first and pitchers only otherwise, so a player gets one title at
            // most. Champion players whose id is not in the league match nobody.
            if (std::any_of(champion->listBatters.begin(), champion->listBatters.end(), isId))
                player->AddTitle(BaseballBatter::BATTER_TITLE_WORLD_CUP);
            else if (std::any_of(champion->listPitchers.begin(), champion->listPitchers.end(), isId))
                player->AddTitle(BaseballPitcher::PITCHER_TITLE_WORLD_CUP);
        }
    }
    AwardTheCoach(season, SportsTeam::AWARD_WORLD_CUP);
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballWorldCup)
