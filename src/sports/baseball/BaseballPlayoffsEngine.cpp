/*
 * Runs the bracket on state kept in the season: the current step, one list of team ids per round
 * and the playoff wins in the team records. StartPlayoffs fills the first two lists and adds the
 * wildcard day. After that, CheckIfPlayoffsDayIsNeeded either adds one more day to the current
 * round or closes it, which fills the next round's list, resets the wins and moves the step on.
 * Neighbours in a list are opponents, so the order of a list is the draw.
 */
#include "sports/baseball/BaseballPlayoffsEngine.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/StandingsCalculator.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/StatsRanking.h"
#include "state/GameDayContext.h"

#include <algorithm>

namespace xb {
namespace {

using Step = BaseballSeason::PlayoffsStep;

// Every team with its record; a team without one ranks as one that has not played.
std::vector<std::shared_ptr<SportsTeamStats>>
RecordsOf(BaseballSeason& season, const std::vector<std::shared_ptr<BaseballTeam>>& teams) {
    std::vector<std::shared_ptr<SportsTeamStats>> records;
    records.reserve(teams.size());
    for (const auto& team : teams) {
        auto record = season.GetTeamStatsById(team->Id);
        // The blank record only serves the ranking; it is not added to the season.
        records.push_back(record ? std::move(record) : std::make_shared<SportsTeamStats>(team->Id));
    }
    return records;
}

// The ids ordered by a key, highest first, equal keys keeping list order.
template <class KeyOf> std::vector<std::string> OrderByKey(const std::vector<std::string>& ids, KeyOf keyOf) {
    StatsRanking::Keyed<std::string> keyed{ids, {}, RankOrder::Highest};
    keyed.keys.reserve(ids.size());
    for (const auto& id : ids)
        keyed.keys.push_back(keyOf(id));
    return keyed.Ranked();
}

std::shared_ptr<BaseballGameScore> MakeGame(const std::string& homeTeamId, const std::string& visitorTeamId) {
    auto game = std::make_shared<BaseballGameScore>();
    game->homeTeamId = homeTeamId;
    game->visitorTeamId = visitorTeamId;
    return game;
}

// The two games of the wildcard day, between the wildcard teams in pairs.
void AddWildcardDay(BaseballSeason& season) {
    const auto& wildcards = season.ListPlayoffsWildcardTeamIds;
    auto gameDay = std::make_shared<BaseballGameDay>();
    // Four ids give the games 0 against 1 and 2 against 3. Testing i + 1 keeps the loop inside the
    // list, so a team left over at the end gets no game.
    for (std::size_t i = 0; i + 1 < wildcards.size(); i += 2)
        gameDay->AddGameScore(MakeGame(wildcards[i], wildcards[i + 1]));
    season.AddNewGameDay(gameDay);
}

} // namespace

int BaseballPlayoffsEngine::RequiredWins(const BaseballSeason& season, int winsRequired) {
    return season.IsCollegeMode() ? COLLEGE_SERIES_WINS : winsRequired;
}

int BaseballPlayoffsEngine::GetPlayoffsWins(BaseballSeason& season, const std::string& teamId) {
    const auto record = season.GetTeamStatsById(teamId);
    return record ? record->PlayoffsWins : 0;
}

void BaseballPlayoffsEngine::StartPlayoffs(BaseballSeason& season) {
    // A copy, so that erasing the null entries leaves the season's own list as it was.
    std::vector<std::shared_ptr<BaseballTeam>> teams = season.ListTeams;
    std::erase(teams, nullptr);
    const StandingsCalculator<BaseballTeam> standings(teams, RecordsOf(season, teams));

    std::vector<std::shared_ptr<BaseballTeam>> seeded;
    for (const int conference :
         {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_CENTRAL, SportsTeam::CONFERENCE_EAST}) {
        std::shared_ptr<BaseballTeam> first;
        std::shared_ptr<BaseballTeam> second;
        GetBestTeamsInConference(standings.listTeams, conference, first, second);
        // A conference too small to fill its places leaves them out.
        for (const auto& team : {first, second})
            if (team) seeded.push_back(team);
    }
    // Not yet the first-round draw: the wildcard winners join this list later and it is shuffled
    // again then.
    ListExtensions::Shuffle(seeded);
    season.ListPlayoffsTeamIds.clear();
    for (const auto& team : seeded)
        season.ListPlayoffsTeamIds.push_back(team->Id);

    std::vector<std::string> others;
    for (const auto& team : teams)
        if (std::find(seeded.begin(), seeded.end(), team) == seeded.end()) others.push_back(team->Id);
    // Ranks by wins alone, not by the standings used for the seeds. On equal wins the team that
    // comes earlier in the season's list goes first, and a team without a record counts as 0 wins.
    auto wildcards = OrderByKey(others, [&](const std::string& id) {
        const auto record = season.GetTeamStatsById(id);
        return record ? record->Wins : 0;
    });
    // Only a longer list is cut; resizing a shorter one to 4 would pad it with empty ids.
    if (wildcards.size() > WILDCARD_TEAMS) wildcards.resize(WILDCARD_TEAMS);
    // Shuffled after the cut, so wins decide who gets in and chance decides who meets whom and who
    // is at home.
    ListExtensions::Shuffle(wildcards);
    season.ListPlayoffsWildcardTeamIds = std::move(wildcards);

    AddWildcardDay(season);
}

void BaseballPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<BaseballTeam>>& listSortedTeams, int conference,
    std::shared_ptr<BaseballTeam>& firstTeam, std::shared_ptr<BaseballTeam>& secondTeam) {
    // Cleared first, so a place that cannot be filled comes back null whatever the caller's
    // variables held before.
    firstTeam = nullptr;
    secondTeam = nullptr;
    for (const auto& team : listSortedTeams) {
        if (!team || team->Conference != conference) continue;
        if (!firstTeam) {
            firstTeam = team;
        } else {
            secondTeam = team;
            // The list is in standings order, so the first two matches are the best two and the
            // rest need no look.
            return;
        }
    }
}

void BaseballPlayoffsEngine::GenerateGameDaysForPlayoffs(const GameDayContext& day) {
    if (BaseballSeasonOf(day).CurrentPlayoffsStep != Step::Wildcard)
        CheckIfPlayoffsDayIsNeeded(day);
    else
        AddWildcardDay(BaseballSeasonOf(day));
}

void BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(const GameDayContext& day) {
    BaseballSeason& season = BaseballSeasonOf(day);
    // These are separate ifs, not an else chain, because CloseRound changes the step that the next
    // test reads. When the last first-round series is decided, no day is added, the round closes,
    // and the second-round test below adds that round's first day in the same call.
    if (season.CurrentPlayoffsStep == Step::Wildcard) {
        // The wildcard round ends by the day count, not by a number of wins: it stays open until
        // PlayoffsDay reaches 2.
        if (season.PlayoffsDay < 2) return;
        CloseRound(season);
    }
    if (season.CurrentPlayoffsStep == Step::FirstRound &&
        !AddSeriesDay(season, season.ListPlayoffsTeamIds, FIRST_ROUND_WINS))
        CloseRound(season);
    if (season.CurrentPlayoffsStep == Step::SecondRound &&
        !AddSeriesDay(season, season.ListPlayoffsSecondRoundTeamIds, SERIES_WINS))
        CloseRound(season);
    if (season.CurrentPlayoffsStep == Step::Finale &&
        !AddSeriesDay(season, season.ListPlayoffsFinaleTeamIds, SERIES_WINS)) {
        // CloseRound is not used here: at the finale step it would rebuild the finale list from
        // the second-round one. The step moves on before FinishPlayoffs, which therefore runs with
        // the finale already behind it.
        season.StartNextPlayoffsStep();
        season.FinishPlayoffs(day);
    }
}

bool BaseballPlayoffsEngine::AddSeriesDay(BaseballSeason& season, const std::vector<std::string>& pairs,
                                          int winsRequired) {
    // Stays null until the first undecided pair creates the day; later pairs add to that same day.
    // With four pairs and three of them decided, the day holds one game. Null at the end means
    // that no series is open, and the caller takes false as the end of the round.
    std::shared_ptr<BaseballGameDay> gameDay;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        gameDay =
            CreatePlayoffsSeriesGameIfNeeded(season, pairs[i], pairs[i + 1], winsRequired, gameDay, true);
    if (!gameDay) return false;
    season.AddNewGameDay(gameDay);
    return true;
}

void BaseballPlayoffsEngine::CloseRound(BaseballSeason& season) {
    AddTeamForNextPlayoffsRound(season);
    season.StartNextPlayoffsStep();
}

void BaseballPlayoffsEngine::AddTeamForNextPlayoffsRound(BaseballSeason& season) {
    const Step step = season.CurrentPlayoffsStep;
    // The starting values are those of the second round; the branches below replace them for the
    // two earlier rounds.
    const std::vector<std::string>* source = &season.ListPlayoffsSecondRoundTeamIds;
    std::vector<std::string>* target = &season.ListPlayoffsFinaleTeamIds;
    std::size_t winners = SECOND_ROUND_WINNERS;
    if (step == Step::Wildcard) {
        source = &season.ListPlayoffsWildcardTeamIds;
        target = &season.ListPlayoffsTeamIds;
        winners = WILDCARD_WINNERS;
    } else if (step == Step::FirstRound) {
        source = &season.ListPlayoffsTeamIds;
        target = &season.ListPlayoffsSecondRoundTeamIds;
        winners = FIRST_ROUND_WINNERS;
    }
    // Sorting the whole round by wins finds the winners without looking at the pairs. In a series
    // to 3 each winner has 3 and each loser at most 2, so the top 4 of 8 teams are the four
    // winners. This works only because the wins cover this round alone.
    auto ordered = OrderByKey(*source, [&](const std::string& id) { return GetPlayoffsWins(season, id); });
    // After the wildcard games the target already holds the seeded teams, up to six, and the two
    // winners are added to make eight. The later lists are filled from scratch.
    if (step != Step::Wildcard) target->clear();
    if (ordered.size() > winners) ordered.resize(winners);
    target->insert(target->end(), ordered.begin(), ordered.end());
    ListExtensions::Shuffle(*target);
    // Must follow the ordering above, which reads these wins. Left in place, 3 wins from the first
    // round would leave a team one short of taking a series to 4.
    for (const auto& id : *source)
        if (const auto record = season.GetTeamStatsById(id)) record->ReinitPlayoffsStats();
}

std::shared_ptr<BaseballGameDay> BaseballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(
    BaseballSeason& season, const std::string& firstTeamId, const std::string& secondTeamId, int winsRequired,
    std::shared_ptr<BaseballGameDay> gameDay, bool isFirstHome) {
    const int required = RequiredWins(season, winsRequired);
    // Checked before a day is created, so a decided series hands back what it was given, null
    // included.
    if (GetPlayoffsWins(season, firstTeamId) >= required || GetPlayoffsWins(season, secondTeamId) >= required)
        return gameDay;
    if (!gameDay) gameDay = std::make_shared<BaseballGameDay>();
    gameDay->AddGameScore(isFirstHome ? MakeGame(firstTeamId, secondTeamId)
                                      : MakeGame(secondTeamId, firstTeamId));
    return gameDay;
}

void BaseballPlayoffsEngine::GeneratePlayoffsFinale(BaseballSeason& season) {
    const auto& finale = season.ListPlayoffsFinaleTeamIds;
    // Until both finalists are known no day is added.
    if (finale.size() < 2) return;
    auto gameDay = std::make_shared<BaseballGameDay>();
    gameDay->AddGameScore(MakeGame(finale[0], finale[1]));
    season.AddNewGameDay(gameDay);
}

} // namespace xb
