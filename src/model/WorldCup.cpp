/*
 * Runs the rules of the cup as a state machine over CurrentStep, while the derived class stores
 * the days and plays the games. StartCup resets the records and then has the days generated; after
 * each played day StartNextStep moves on. RecordResult books wins by the current step, and the
 * playoff rounds and the champion are picked by ranking those records, so a day's results must be
 * recorded before the next step starts.
 */
#include "model/WorldCup.h"

#include "model/ListExtensions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace xb {
namespace {

// Home index against visitor index, day by day.
constexpr std::array<std::array<std::pair<int, int>, 3>, 5> ROUND_ROBIN = {{
    {{{0, 1}, {2, 3}, {4, 5}}},
    {{{0, 2}, {1, 5}, {4, 3}}},
    {{{0, 3}, {1, 4}, {5, 2}}},
    {{{0, 4}, {1, 2}, {5, 3}}},
    {{{0, 5}, {1, 3}, {2, 4}}},
}};

} // namespace

// Pairs each team id with its figure, sorts the pairs and strips the figures off again. A team
// without a record counts as 0.
template <class Key> std::vector<std::string> WorldCup::TeamIdsBy(Key key) const {
    std::vector<std::pair<double, std::string>> keyed;
    for (const auto& id : GetListTeamIds()) {
        const auto stats = GetTeamStatsById(id);
        keyed.emplace_back(stats ? key(*stats) : 0.0, id);
    }
    // The stable sort keeps equal teams in GetListTeamIds order: figures 1, 2, 1 for A, B, C give
    // B, A, C.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    for (auto& entry : keyed)
        ids.push_back(std::move(entry.second));
    return ids;
}

void WorldCup::PrepareTeamForCup(IPersonaEngine* /*personaEngine*/) {
    ListTeamStats.clear();
    // Records are looked up by team id later, and RecordResult drops a game whose team has none,
    // so each team gets its record here.
    for (const auto& id : GetListTeamIds())
        ListTeamStats.push_back(std::make_shared<SportsTeamStats>(id));
    HasStarted = true;
    CurrentStep = CHAMPIONSHIP;
    CurrentChampionshipDay = 0;
}

void WorldCup::StartCup(IPersonaEngine* personaEngine) {
    PrepareTeamForCup(personaEngine);
    GenerateGameDays();
}

// Only builds the days and returns them; storing them is left to the caller. The table uses
// indexes 0 to 5, so with fewer than six team ids the at() in AddGameScore throws.
std::vector<std::shared_ptr<GameDay>> WorldCup::MakeRoundRobinDays() {
    const auto ids = GetListTeamIds();
    std::vector<std::shared_ptr<GameDay>> days;
    for (const auto& games : ROUND_ROBIN) {
        auto day = NewGameDay();
        for (const auto& [home, visitor] : games)
            AddGameScore(*day, ids, home, visitor);
        days.push_back(std::move(day));
    }
    return days;
}

void WorldCup::AddGameScore(GameDay& gameDay, const std::vector<std::string>& listTeamIds, int homeIndex,
                            int visitorIndex) {
    auto score = NewGameScore();
    score->homeTeamId = listTeamIds.at(static_cast<std::size_t>(homeIndex));
    score->visitorTeamId = listTeamIds.at(static_cast<std::size_t>(visitorIndex));
    AddGamescoreToGameDay(gameDay, score);
}

std::shared_ptr<GameDay> WorldCup::GenerateFirstPlayoffsRound() {
    auto best = TeamIdsBy([](const SportsTeamStats& stats) { return stats.Percentage(); });
    best.resize(std::min<std::size_t>(best.size(), 4));
    // The ranking decides who gets in, not who meets whom: after the shuffle the pairs are simply
    // 0 against 1 and 2 against 3.
    ListExtensions::Shuffle(best);
    auto day = NewGameDay();
    if (best.size() == 4) {
        AddGameScore(*day, best, 0, 1);
        AddGameScore(*day, best, 2, 3);
    }
    ListFirstRoundPlayoffs.insert(ListFirstRoundPlayoffs.end(), best.begin(), best.end());
    return day;
}

// Playoff wins are enough to find the finalists: after the first round its two winners have 1 and
// the other teams 0.
std::shared_ptr<GameDay> WorldCup::GenerateFinalePlayoffsRound() {
    auto best =
        TeamIdsBy([](const SportsTeamStats& stats) { return static_cast<double>(stats.PlayoffsWins); });
    best.resize(std::min<std::size_t>(best.size(), 2));
    auto day = NewGameDay();
    if (best.size() == 2) AddGameScore(*day, best, 0, 1);
    ListFinalePlayoffs.insert(ListFinalePlayoffs.end(), best.begin(), best.end());
    return day;
}

void WorldCup::RecordResult(const std::string& winnerId, const std::string& loserId) {
    const auto winner = GetTeamStatsById(winnerId);
    const auto loser = GetTeamStatsById(loserId);
    if (!winner || !loser) return;
    // The step at the time of recording decides which pair of counters grows, so championship wins
    // never count towards the title.
    if (CurrentStep == CHAMPIONSHIP) {
        ++winner->Wins;
        ++loser->Loses;
    } else {
        ++winner->PlayoffsWins;
        ++loser->PlayoffsLoses;
    }
}

void WorldCup::StartNextStep(Season& season, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    switch (CurrentStep) {
    case CHAMPIONSHIP:
        ++CurrentChampionshipDay;
        // With five days the counter runs from 0 to 4, and the call after the fifth day raises it
        // to 5 and opens the playoffs.
        if (CurrentChampionshipDay >= static_cast<int>(GetListGameDays().size())) {
            // The step changes before the hook runs, so StartPlayoffs already sees FIRST_ROUND;
            // the final below follows the same order.
            CurrentStep = FIRST_ROUND;
            StartPlayoffs();
        }
        break;
    case FIRST_ROUND:
        CurrentStep = FINALE;
        StartPlayoffsFinale();
        break;
    case FINALE:
        FinishWorldCup(season, personaEngine, postmanEngine);
        break;
    case FINISHED:
        break;
    }
}

void WorldCup::FinishWorldCup(Season& /*season*/, IPersonaEngine* personaEngine,
                              IPostmanEngine* postmanEngine) {
    CurrentStep = FINISHED;
    // The winner of the final has 2 playoff wins against 1 for the losing finalist, so it ranks
    // first.
    const auto ranked =
        TeamIdsBy([](const SportsTeamStats& stats) { return static_cast<double>(stats.PlayoffsWins); });
    ChampionTeamId = ranked.empty() ? std::string() : ranked.front();
    if (const auto champion = GetTeamById(ChampionTeamId))
        SendEndOfCupMessages(personaEngine, postmanEngine, *champion);
}

void WorldCup::AcceptToCoachTeam(int index) {
    CoachedContinentIdByPlayer = index >= 0 && index < TEAMS_COUNT ? index : -1;
}

std::shared_ptr<SportsTeam> WorldCup::GetCoachTeam() const {
    if (CoachedContinentIdByPlayer < 0) return nullptr;
    const auto teams = GetListTeams();
    // The index is applied to GetListTeams, so that list has to run in the same order as
    // GetListTeamIds.
    const auto index = static_cast<std::size_t>(CoachedContinentIdByPlayer);
    return index < teams.size() ? teams[index] : nullptr;
}

std::shared_ptr<GameDay> WorldCup::GetCurrentGameDay() const {
    const auto days = GetListGameDays();
    if (CurrentStep == FINISHED || days.empty()) return nullptr;
    if (CurrentStep == CHAMPIONSHIP) {
        const auto index = static_cast<std::size_t>(CurrentChampionshipDay);
        return index < days.size() ? days[index] : nullptr;
    }
    // In the playoffs the current day is taken to be the last one, which relies on each round's
    // day being appended at the end.
    return days.back();
}

std::shared_ptr<SportsTeam> WorldCup::GetTeamById(const std::string& id) const {
    for (const auto& team : GetListTeams())
        if (team && team->Id == id) return team;
    return nullptr;
}

std::shared_ptr<SportsTeamStats> WorldCup::GetTeamStatsById(const std::string& id) const {
    for (const auto& stats : ListTeamStats)
        if (stats && stats->TeamId == id) return stats;
    return nullptr;
}

} // namespace xb
