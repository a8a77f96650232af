/*
 * Keeps a league's teams beside a parallel list of standings records, both tied by team id, and a
 * calendar that is a list of day ids in playing order. A day number is a position in that list:
 * the id found there goes to the day store, which returns the cached day or loads it. Teams have
 * to be added before the first day is drawn, because drawing pairs up the team ids and keeps the
 * list it built. Scores are changed inside the day the store hands out, and they reach the slot
 * when the game days are saved, apart from the season's own serialisation.
 */
#pragma once
// The season of a league sport played one game a day by every team (hockey,
// soccer), over the sport's team, standings record and game-day types: the
// teams with their records, the free-agent pool, the playoff rounds, the
// season's MVP and the calendar, whose days live in the save slot apart from
// the season (LeagueGameDayStore). A sport derives from it, supplies its
// calendar sizes, its free-agent pool and its hall-of-fame test, and
// serialises cereal::base_class of this template first.

#include "model/ListExtensions.h"
#include "model/Season.h"
#include "state/LeagueGameDayStore.h"

#include <algorithm>
#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

// Team needs Id and ListPlayers; TeamStats is built from a team id and offers TeamId, Wins and
// GetSeasonPoints. Day is default constructible, has an id, and gives its scores through shared
// pointers, whose element type GenerateGameDayForDay creates.
template <class Team, class TeamStats, class Day> class LeagueSeason : public Season {
public:
    // Serialised as its number, so renumbering a step would change what existing saves mean. The
    // values also have to stay consecutive, because StartNextPlayoffsStep adds one to reach the
    // next round.
    enum class PlayoffsStep : std::int32_t {
        None = 0,
        Wildcard = 1,
        FirstRound = 2,
        SecondRound = 3,
        Finale = 4,
        Finished = 5
    };
    using TeamList = std::vector<std::shared_ptr<Team>>;
    using GameScorePtr = std::decay_t<decltype(std::declval<Day&>().GetGameScoreByTeamId(""))>;

    static constexpr int PLAYOFFS_TEAM_SCORE = 50;
    static constexpr int FINALE_TEAM_SCORE = 75;
    static constexpr int CHAMPION_SCORE = 100;
    static constexpr int SCORE_PER_WIN = 10;

    // Both the stored integer and the step, so that they never disagree.
    void SetCurrentPlayoffsStep(PlayoffsStep step) {
        CurrentPlayoffsStep = step;
        currentPlayoffsStep = static_cast<int>(step);
    }
    void StartNextPlayoffsStep() {
        // From FirstRound (2) this gives SecondRound (3). There is no upper limit here, so the
        // caller advances only while the step is before Finished.
        SetCurrentPlayoffsStep(static_cast<PlayoffsStep>(static_cast<int>(CurrentPlayoffsStep) + 1));
    }

    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override {
        // A null team fails the cast just as a team of another sport does, so both are refused
        // before either list changes.
        auto team = std::dynamic_pointer_cast<Team>(newTeam);
        if (!team) throw std::invalid_argument("A team of another sport cannot join this league");
        // The record is made first because it reads the team's id, and the pointer is moved away
        // on the next line. Each team added here gets exactly one record, which GetSeasonScore
        // relies on.
        ListTeamsStats.push_back(std::make_shared<TeamStats>(team->Id));
        ListTeams.push_back(std::move(team));
    }

    // Every team plays once: the shuffled teams meet two by two, the first at home.
    void GenerateGameDayForDay(int /*day*/) override {
        // A copy, so shuffling leaves the kept id list in the order of ListTeams.
        auto ids = getListTeamIds();
        // Checked before anything is drawn, so an odd league stores no day and lists no id.
        if (ids.size() % 2 != 0) throw std::logic_error("A league day needs an even number of teams");
        ListExtensions::Shuffle(ids);
        if (!ids.empty() && ids.back() == ListTeams.front()->Id && CurrentDay == 1) ListExtensions::Shuffle(ids);
        auto gameDay = std::make_shared<Day>();
        // Four shuffled ids give two games, 0 against 1 and 2 against 3. Testing index + 1 rather
        // than size - 1 keeps the unsigned arithmetic from wrapping when there are no teams; the
        // day then has no games.
        for (std::size_t index = 0; index + 1 < ids.size(); index += 2) {
            auto score = std::make_shared<typename GameScorePtr::element_type>();
            score->homeTeamId = ids[index];
            score->visitorTeamId = ids[index + 1];
            gameDay->AddGameScore(std::move(score));
        }
        AddGameDay(gameDay);
    }

    // The calendar's first `days` days, stored in one commit.
    void GenerateCalendarDays(int days) {
        // Each turn appends one day to the calendar, so a second call lengthens it instead of
        // replacing it. The call is virtual: a sport that overrides GenerateGameDayForDay draws
        // its own days inside the same commit.
        gameDays.DrawCalendar([this, days] {
            for (int day = 0; day < days; ++day)
                GenerateGameDayForDay(day);
        });
    }
    void AddGameDay(const std::shared_ptr<Day>& gameDay) {
        // The store goes first: it throws on a null day or an id it already caches, and then the
        // calendar gains no entry. It also ensures the pointer is set before its id is read below.
        gameDays.Add(gameDay);
        ListGamedaysIds.push_back(gameDay->id);
    }
    // Throws std::invalid_argument for a day of another sport.
    void AddNewGameDay(const std::shared_ptr<GameDay>& gameDay) {
        auto day = std::dynamic_pointer_cast<Day>(gameDay);
        if (!day) throw std::invalid_argument("A game day of another sport cannot join this calendar");
        AddGameDay(day);
    }
    void SaveGamedays() override { gameDays.Save(); }
    void SaveGamedaysAsync(IDataSaver& saver) { gameDays.SaveAsync(saver); }
    void DeleteAllGameDays() {
        // The ids are the only way to name the stored days, so they are cleared after the
        // deletion. The store logs its failures rather than throwing them, so the list is emptied
        // even when a day could not be deleted.
        gameDays.DeleteAll(ListGamedaysIds);
        ListGamedaysIds.clear();
    }
    // None beyond the calendar; a negative day is refused.
    std::shared_ptr<Day> GetGameDay(int day) {
        if (day < 0) throw std::out_of_range("A game day before the first");
        // Tested after the negative case, since a negative number cast to an unsigned type would
        // become huge and pass for a day beyond the end. With 10 ids, day 9 is the last and day 10
        // gives null.
        if (static_cast<std::size_t>(day) >= ListGamedaysIds.size()) return nullptr;
        return GetGameDayById(ListGamedaysIds[static_cast<std::size_t>(day)]);
    }
    // Every non-null day returned counts as changed, so even a read causes a write at the next
    // save. Fetch the day again instead of holding it for long: a request that finds eight cached
    // entries empties the cache, and later changes through an old pointer are not seen by Save.
    std::shared_ptr<Day> GetGameDayById(const std::string& gameDayId) { return gameDays.Get(gameDayId); }
    std::shared_ptr<Day> GetCurrentGameDay() { return GetGameDay(CurrentDay); }
    std::shared_ptr<Day> CurrentGameDay() { return GetCurrentGameDay(); }
    // On day 0 there is no earlier day, and asking for day -1 would throw instead of giving null.
    std::shared_ptr<Day> GetLastGameDay() { return CurrentDay == 0 ? nullptr : GetGameDay(CurrentDay - 1); }
    std::size_t CachedGameDaysCount() const { return gameDays.CachedCount(); }

    GameScorePtr GetTodayTeamGameScore(const std::string& teamId) {
        // Having no game day today is an ordinary answer here and gives null, unlike
        // GetGameScoreForTeamAndDay, which throws through RequireToday.
        const auto today = GetCurrentGameDay();
        return today ? today->GetGameScoreByTeamId(teamId) : nullptr;
    }
    template <class Score> GameScorePtr GetGameScoreForTeamAndDay(const Score& gameScore) {
        // Finds today's game by both teams in their roles: a score with home and visitor swapped
        // does not match and gives null. The pointer returned is the day's own score, so writing
        // to it changes the day.
        const auto today = RequireToday();
        for (const auto& score : today->GetListGameScores())
            if (score->homeTeamId == gameScore.homeTeamId && score->visitorTeamId == gameScore.visitorTeamId)
                return score;
        return nullptr;
    }
    template <class Score> void UpdateGameScoreForTeamAndDay(const Score& gameScore) {
        // Copies into the score the day already holds, so other holders of that pointer see the
        // result. The lookup has marked the day as changed, so the next save writes it; a game not
        // on today's list is ignored.
        if (const auto stored = GetGameScoreForTeamAndDay(gameScore)) stored->Copy(gameScore);
    }

    std::shared_ptr<Team> getTeamById(const std::string& teamId) const {
        for (const auto& team : ListTeams)
            if (team->Id == teamId) return team;
        return nullptr;
    }
    template <class T> std::shared_ptr<T> GetTeamById(const std::string& teamId) {
        // Null both when no team has the id and when the team is not a T, so a caller cannot tell
        // the two apart.
        return std::dynamic_pointer_cast<T>(getTeamById(teamId));
    }
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) override { return getTeamById(teamId); }
    template <class T> std::shared_ptr<T> GetTeamStatsById(const std::string& teamId) {
        return std::dynamic_pointer_cast<T>(FindTeamStats(teamId));
    }
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) override {
        return FindTeamStats(teamId);
    }
    std::shared_ptr<Team> getPlayerTeamById(const std::string& playerId) const {
        for (const auto& team : ListTeams)
            for (const auto& player : team->ListPlayers)
                if (player->Id == playerId) return team;
        return nullptr;
    }
    template <class T> std::shared_ptr<T> GetPlayerTeamById(const std::string& playerId) {
        return std::dynamic_pointer_cast<T>(getPlayerTeamById(playerId));
    }
    std::shared_ptr<SportsTeam> GetPlayerTeamById(const std::string& playerId) override {
        return getPlayerTeamById(playerId);
    }
    // The teams' players, then the free agents (made when missing), then the hall of fame.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) override {
        for (const auto& team : ListTeams)
            for (const auto& player : team->ListPlayers)
                if (player->Id == playerId) return player;
        // Looking for an id that no team has may therefore generate the free-agent pool, which
        // makes this lookup able to change the season.
        for (const auto& player : GetFreeAgentsTeam()->ListPlayers)
            if (player->Id == playerId) return player;
        for (const auto& [teamId, players] : MapHallOfFame)
            for (const auto& player : players)
                if (player && player->Id == playerId) return player;
        return nullptr;
    }

    const std::shared_ptr<Team>& GetFreeAgentsTeam() {
        // An override of GenerateNewFreeAgentsTeam has to leave freeAgentsTeam set, because
        // callers such as GetPlayerById use the result without a null test.
        if (!freeAgentsTeam) GenerateNewFreeAgentsTeam();
        return freeAgentsTeam;
    }
    std::shared_ptr<SportsTeam> GetFreeAgentsTeamAsSportsTeam() override { return GetFreeAgentsTeam(); }
    // Replaces the pool with a newly generated one.
    virtual void GenerateNewFreeAgentsTeam() = 0;

    // Built on the first call and kept.
    const std::vector<std::string>& getListTeamIds() {
        // Filled only while empty, so a team added after the first call does not appear in it. A
        // loaded season starts with an empty list and builds it again from its teams.
        if (listTeamIds.empty())
            for (const auto& team : ListTeams)
                listTeamIds.push_back(team->Id);
        return listTeamIds;
    }
    template <class T> std::vector<std::shared_ptr<T>> GetListTeams() const {
        std::vector<std::shared_ptr<T>> teams;
        // Entries stay in step with ListTeams: a team that is not a T becomes a null entry rather
        // than being left out.
        for (const auto& team : ListTeams)
            teams.push_back(std::dynamic_pointer_cast<T>(team));
        return teams;
    }
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() override { return GetListTeams<SportsTeam>(); }
    template <class T> std::vector<std::shared_ptr<T>> GetAllListPlayers() const {
        std::vector<std::shared_ptr<T>> players;
        // Free agents and the hall of fame are not included. A player who is not a T leaves a null
        // entry.
        for (const auto& team : ListTeams)
            for (const auto& player : team->ListPlayers)
                players.push_back(std::dynamic_pointer_cast<T>(player));
        return players;
    }
    std::vector<std::shared_ptr<SportsPlayer>> GetAllListPlayers() override {
        return GetAllListPlayers<SportsPlayer>();
    }
    std::vector<std::shared_ptr<SportsTeamStats>> GetListTeamsStats() override {
        return {ListTeamsStats.begin(), ListTeamsStats.end()};
    }
    // Most season points first; equal points keep the records' order.
    std::vector<std::shared_ptr<TeamStats>> GetSortedListTeamStats() const {
        // Sorts a copy of the pointers: ListTeamsStats keeps its order, while the records
        // themselves are shared with the result.
        auto sorted = ListTeamsStats;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->GetSeasonPoints() > b->GetSeasonPoints(); });
        return sorted;
    }

    bool IsSeasonComplete() override {
        // The comparison is strict: if DaysInSeason() gives 82, day 82 still belongs to the season
        // and day 83 completes it. Season types other than league and playoffs are never complete
        // here.
        if (seasonType == SEASON_TYPE_LEAGUE) return CurrentDay > DaysInSeason();
        return seasonType == SEASON_TYPE_PLAYOFFS && arePlayoffsFinished;
    }
    std::string GetSeasonMvpId() override { return MvpPlayerId; }
    // These leagues name no rookie of the year.
    std::string GetSeasonRoyId() override { return {}; }
    // Throws std::invalid_argument for a team without a standings record.
    int GetSeasonScore(const std::string& teamId) {
        const auto stats = FindTeamStats(teamId);
        if (!stats) throw std::invalid_argument("No standings record for the team " + teamId);
        const auto contains = [&teamId](const std::vector<std::string>& ids) {
            return std::find(ids.begin(), ids.end(), teamId) != ids.end();
        };
        // The bonuses add up. With the default share, a champion with 40 wins that is in both
        // lists scores 400 + 50 + 75 + 100 = 625; a team with 40 wins and no playoffs scores 400.
        int score = RegularSeasonScore(*stats);
        if (contains(ListPlayoffsTeamIds)) score += PLAYOFFS_TEAM_SCORE;
        if (contains(ListPlayoffsFinaleTeamIds)) score += FINALE_TEAM_SCORE;
        // The champion's id stays empty until there is one, and the empty test keeps that from
        // matching a record with an empty id.
        if (!PlayoffsChampionTeamId.empty() && PlayoffsChampionTeamId == teamId) score += CHAMPION_SCORE;
        return score;
    }

    TeamList ListTeams;
    std::vector<std::shared_ptr<TeamStats>> ListTeamsStats;
    std::shared_ptr<Team> freeAgentsTeam;
    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsFirstRoundTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    bool IsEasyMode = false;
    bool IsAcceptingTradeNotifications = true;
    std::string MvpPlayerId;

    template <class Archive> void serialize(Archive& ar) {
        // The order of these fields is the save format, as the archive reads them back by position
        // in formats without names. A field added, removed or moved here affects every stored
        // season.
        ar(cereal::base_class<Season>(this), ListTeams, ListTeamsStats, freeAgentsTeam, ListPlayoffsWildcardTeamIds,
           ListPlayoffsFirstRoundTeamIds, ListPlayoffsSecondRoundTeamIds, CurrentPlayoffsStep, IsEasyMode,
           IsAcceptingTradeNotifications, MvpPlayerId);
        if constexpr (Archive::is_loading::value) {
            // The lookups and loops above dereference each team and record without a test, so null
            // entries are removed as soon as they are loaded.
            std::erase(ListTeams, nullptr);
            std::erase(ListTeamsStats, nullptr);
            // Only the enum of this pair is listed above, so the integer is derived from it again
            // to keep the agreement SetCurrentPlayoffsStep sets up.
            currentPlayoffsStep = static_cast<int>(CurrentPlayoffsStep);
        }
    }

protected:
    LeagueSeason() = default;

    // The league record's share of the season score.
    virtual int RegularSeasonScore(const TeamStats& stats) const { return SCORE_PER_WIN * stats.Wins; }

private:
    std::shared_ptr<TeamStats> FindTeamStats(const std::string& teamId) const {
        for (const auto& stats : ListTeamsStats)
            if (stats->TeamId == teamId) return stats;
        return nullptr;
    }
    std::shared_ptr<Day> RequireToday() {
        auto today = GetCurrentGameDay();
        // For callers that cannot go on without a day: past the calendar's end, or when the slot
        // lacks the day, this throws instead of returning null.
        if (!today) throw std::logic_error("The season has no game day today");
        return today;
    }

    // Not saved.
    std::vector<std::string> listTeamIds;
    // serialize leaves it out, so changed days are written by SaveGamedays or SaveGamedaysAsync,
    // or when the store empties a full cache.
    LeagueGameDayStore<Day> gameDays;
};

} // namespace xb
