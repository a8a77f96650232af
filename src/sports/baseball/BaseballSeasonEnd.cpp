/*
 * Closes a baseball year by changing the season object it refers to. Titles and bonuses are read
 * from the final standings and playoff lists, so AddTeamTitlesAtSeasonEnd has to run before
 * UpgradeTeamsAfterSeason resets the team records and before the restart clears the playoff state.
 * The upgrade also depends on those records for the coach changes, the end of rebuilding and the
 * college division moves. RestartSeason finishes with the fan balance, which works on popularity
 * alone.
 */
#include "sports/baseball/BaseballSeasonEnd.h"

#include "franchise/AiDirector.h"
#include "franchise/CollectableRings.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/StandingsCalculator.h"
#include "sports/baseball/BaseballAwarder.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/BaseballTeamSeasonRules.h"
#include "stadium/ISouvenirCollector.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace xb {
namespace {

constexpr int kCollegeVeteranAge = 19;
constexpr double kFansMalusMin = 0.9;
constexpr double kFansMalusMax = 1.1;
constexpr std::size_t kTeamsChangingDivision = 2;

bool IsDynamicDifficultyOn(const Season& season) {
    return season.SeasonConfig && season.SeasonConfig->IsDynamicDifficultyOn;
}

bool HasTitle(const SportsTeam& team, int title) {
    return std::find(team.ListTeamTitles.begin(), team.ListTeamTitles.end(), title) !=
           team.ListTeamTitles.end();
}

} // namespace

// The harder modes and college rule the bonus out first, then the league option. The director is
// asked last and only with dynamic difficulty on, so no draw is spent on a team that is already
// excluded.
bool BaseballSeasonEnd::IsPayrollBonusAllowed(const std::string& teamId) {
    if (season.IsHardMode() || season.IsExtremeMode() || season.IsEpicMode() || season.IsCollegeMode())
        return false;
    if (season.SeasonConfig && !season.SeasonConfig->ArePayrollBonusEnabled) return false;
    return !IsDynamicDifficultyOn(season) || AiDirector::CanReceivePayrollBonus(season, teamId);
}

void BaseballSeasonEnd::AddTeamTitlesAtSeasonEnd(const GameDayContext& day, BaseballTeam& coachTeam,
                                                 const CollectableRings& collectableRings) {
    IPostmanEngine* postmanEngine = day.mail;
    const StandingsCalculator<BaseballTeam> standings(season.ListTeams, season.ListTeamsStats);
    // The first team of a conference in the standings' list takes its title, so this relies on
    // that list being ordered best first. A conference without teams gives no title.
    for (const int conference :
         {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_CENTRAL, SportsTeam::CONFERENCE_EAST}) {
        const auto leader = std::find_if(standings.listTeams.begin(), standings.listTeams.end(),
                                         [&](const auto& team) { return team->Conference == conference; });
        if (leader != standings.listTeams.end())
            (*leader)->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    }

    // The user's team needs the permission check, and the answer is drawn again for the champion's
    // bonus: with dynamic difficulty on, a champion may receive 0.5, 1.0, both or nothing.
    if (ListExtensions::Contains(season.ListPlayoffsTeamIds, coachTeam.Id) &&
        IsPayrollBonusAllowed(coachTeam.Id))
        coachTeam.AddMoneyBonus(PLAYOFFS_MONEY_BONUS);
    if (IsDynamicDifficultyOn(season)) {
        // The other playoff teams are paid without a draw; the user's team is skipped because its
        // own bonus was settled above.
        for (const auto& teamId : season.ListPlayoffsTeamIds) {
            if (teamId == coachTeam.Id) continue;
            if (const auto team = season.GetBaseballTeamById(teamId))
                team->AddMoneyBonus(PLAYOFFS_MONEY_BONUS);
        }
    }

    const auto champion = season.GetBaseballTeamById(season.PlayoffsChampionTeamId);
    // The conference titles and playoff money given above remain; only the champion's part is
    // dropped.
    if (!champion) {
        Logger::LogWarning("The season ends without a champion in the league");
        return;
    }
    const bool isCoachChampion = champion->Id == coachTeam.Id;
    // Read before this year's cup title is added: the second cup earns one
    // trophy, the third the other.
    if (HasTitle(*champion, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        // Zero stands for no trophy: a champion who already holds both gets neither again, and no
        // letter is sent.
        int trophy = 0;
        if (!HasTitle(*champion, SportsTeam::AWARD_FOLWEN_AWARD))
            trophy = SportsTeam::AWARD_FOLWEN_AWARD;
        else if (!HasTitle(*champion, SportsTeam::AWARD_BREMMIK_AWARD))
            trophy = SportsTeam::AWARD_BREMMIK_AWARD;
        if (trophy != 0) {
            champion->AddAwardTitle(trophy);
            if (isCoachChampion && !season.IsFranchisePlayerMode() && postmanEngine) {
                if (trophy == SportsTeam::AWARD_FOLWEN_AWARD)
                    postmanEngine->SendFolwenAwardMessage(coachTeam);
                else
                    postmanEngine->SendBremmikAwardMessage(coachTeam);
            }
        }
    }

    if (isCoachChampion) {
        if (IsPayrollBonusAllowed(coachTeam.Id)) coachTeam.AddMoneyBonus(CHAMPION_MONEY_BONUS);
        if (day.souvenirCollector)
            day.souvenirCollector->AddSouvenir(ISouvenirCollector::SouvenirType::CUP, coachTeam.Id, "");
        // A random pick needs at least one ring to choose from.
        if (!collectableRings.ListRings.empty())
            coachTeam.AddRing(RandomExtension::GetRandomElementOfList(collectableRings.ListRings).Id);
    }

    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

int BaseballSeasonEnd::CoachChangeMaxWins() const {
    // Multiplying before dividing keeps the integer result useful: a season half as long as
    // DAYS_IN_SEASON gives 17 wins, while dividing first would give 0.
    return COACH_CHANGE_MAX_WINS * season.DaysInSeason() / BaseballSeason::DAYS_IN_SEASON;
}

void BaseballSeasonEnd::UpgradeTeamsAfterSeason(bool isPreseason) {
    auto& hub = DataContainer::Instance();
    const auto playerTeamId = hub.getPlayerTeamId();
    const bool college = season.IsCollegeMode();
    // Must come before the team loop, which resets the records that the division ranking reads.
    if (college && !isPreseason) season.CollegeChangeDivisions();

    // Both league averages are taken once, before any team is upgraded, so every team's season is
    // measured against the same figures.
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    const double averageRuns9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    const int coachChangeMaxWins = CoachChangeMaxWins();
    // Rebuilding ends with more wins than half the season's days: with 80 days, 40 wins are not
    // enough and 41 are.
    const int rebuildingEndWins = season.DaysInSeason() / 2;

    for (const auto& team : season.ListTeams) {
        const bool isUserTeam = team->Id == playerTeamId;
        if (!isPreseason) BaseballTeamSeasonRules::SaveSeasonWar(*team, averageRunsPerOut, averageRuns9);
        const auto record = season.GetTeamStatsById(team->Id);
        // Decided before the upgrade, which receives the answer, and before StopRebuilding can
        // change the flag tested here. A team without a record, the user's team and a rebuilding
        // team keep their coach.
        const bool changesCoach = !isPreseason && record && record->Wins <= coachChangeMaxWins &&
                                  !isUserTeam && !team->EconomyIsRebuilding;
        BaseballTeamSeasonRules::UpgradeTeamAfterSeason(*team, true, isUserTeam, changesCoach, isPreseason);
        if (changesCoach) {
            const auto& lastNames = hub.GetListLastNames();
            if (!lastNames.empty()) team->ChangeCoach(RandomExtension::GetRandomElementOfList(lastNames));
        }
        if (record) {
            // The wins have to be read before ReinitStats wipes them on the next line.
            if (!isPreseason && record->Wins > rebuildingEndWins) team->StopRebuilding();
            record->ReinitStats();
        }
        // In college a rookie aged 19 or more loses the rookie level; this runs on the preseason
        // call too.
        if (college)
            for (const auto& player : team->GetListAllPlayers())
                if (player->Age >= kCollegeVeteranAge &&
                    player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE)
                    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    }
}

void BaseballSeasonEnd::RestartSeason(const GameDayContext& day) {
    // The qualified name runs the base class's restart directly, without virtual dispatch to an
    // override in the baseball season.
    season.Season::RestartSeason();
    if (!season.ListTeams.empty())
        season.LegendsContestCity = RandomExtension::GetRandomElementOfList(season.ListTeams)->City;
    season.CurrentPlayoffsStep = BaseballSeason::PlayoffsStep::None;
    season.ListPlayoffsWildcardTeamIds.clear();
    season.ListPlayoffsSecondRoundTeamIds.clear();
    season.HasPickedInternationalProspect = false;

    const PlayerProfile* profile = day.profile;
    // The vote falls on seasons 25, 50, 75 and so on; the test above zero is needed because 0 % 25
    // is also 0.
    if (profile && profile->SeasonsCount > 0 && profile->SeasonsCount % ALL_TIME_VOTE_SEASONS == 0 &&
        !season.IsCollegeMode()) {
        if (day.mail)
            BaseballAwarder::VoteForBestPlayerOfAllTime(season, *day.mail);
        else
            Logger::Log("An award vote skipped: no mail engine for the all-time vote, is attached");
    }
    BalanceFansAfterSeason();
}

// Takes the same amount from every team when the league's total popularity exceeds 100 per team.
// Ten teams with 1200 in total are 200 over the ceiling of 1000, or 20 each, and the random factor
// makes the loss about 18 to 22. The cast drops fractions, so a tiny excess costs nothing.
void BaseballSeasonEnd::BalanceFansAfterSeason() {
    if (season.ListTeams.empty()) return;
    const long long teams = static_cast<long long>(season.ListTeams.size());
    long long total = 0;
    for (const auto& team : season.ListTeams)
        total += team->Popularity();
    const long long ceiling = FANS_POPULARITY_PER_TEAM * teams;
    if (total <= ceiling) return;
    const double excessPerTeam = static_cast<double>(total - ceiling) / static_cast<double>(teams);
    const int malus =
        static_cast<int>(RandomExtension::NextDouble(kFansMalusMin, kFansMalusMax) * excessPerTeam);
    for (const auto& team : season.ListTeams)
        team->AddPopularity(-malus);
}

void BaseballSeasonEnd::CollegeChangeDivisions() {
    // Each division's teams in league order, ranked by win percentage.
    const auto ranked = [this](int division, bool bestFirst) {
        std::vector<std::pair<double, std::shared_ptr<BaseballTeam>>> teams;
        for (const auto& team : season.ListTeams) {
            if (team->Conference != division) continue;
            const auto record = season.GetTeamStatsById(team->Id);
            // Thrown while the groups are still being picked, so a missing record leaves every
            // division as it was.
            if (!record) throw std::out_of_range("BaseballSeason: no record for team " + team->Id);
            teams.emplace_back(record->Percentage(), team);
        }
        // The stable sort keeps teams with equal percentages in league order, which makes the
        // choice repeatable.
        std::stable_sort(teams.begin(), teams.end(), [bestFirst](const auto& a, const auto& b) {
            return bestFirst ? a.first > b.first : a.first < b.first;
        });
        std::vector<std::shared_ptr<BaseballTeam>> picked;
        // A division with fewer than two teams sends what it has.
        for (std::size_t i = 0; i < std::min(kTeamsChangingDivision, teams.size()); ++i)
            picked.push_back(teams[i].second);
        return picked;
    };
    const int top = SportsTeam::CONFERENCE_WEST;
    const int middle = SportsTeam::CONFERENCE_EAST;
    const int bottom = SportsTeam::CONFERENCE_CENTRAL;
    // Every group is chosen before anyone moves; the later move wins for a
    // team that is in two groups of a small middle division.
    const std::pair<std::vector<std::shared_ptr<BaseballTeam>>, int> moves[] = {
        {ranked(top, false), middle},
        {ranked(middle, true), top},
        {ranked(middle, false), bottom},
        {ranked(bottom, true), middle},
    };
    // With a middle division of three teams at .700, .500 and .300, the .500 team is among both
    // the best two and the worst two. The moves are applied in order, so it goes up first and then
    // ends at the bottom.
    for (const auto& [teams, division] : moves)
        for (const auto& team : teams)
            team->Conference = division;
}

// Batters and pitchers are separate lists, so both are walked; an unknown team id changes nothing.
void BaseballSeasonEnd::RelaxTeam(const std::string& teamId) {
    const auto team = season.GetBaseballTeamById(teamId);
    if (!team) return;
    for (const auto& batter : team->listBatters)
        batter->addOrRemoveEnergy(RELAX_ENERGY);
    for (const auto& pitcher : team->listPitchers)
        pitcher->addOrRemoveEnergy(RELAX_ENERGY);
}

} // namespace xb
