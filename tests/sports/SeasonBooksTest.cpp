// Two whole seasons of every sport, played headless with every day saved, and
// their books read against the season's own calendar at each season's end:
// each club's record is the results of its league games, one game a club and
// day; the playoffs are played by qualifiers no club left out outranks in their
// pool, each pair puts one club out, and the champion alone went out in none
// and won the final; the players' scoring adds up to the games' where players
// keep it; no player is on two rosters, no injury runs below zero days, energy
// and morale stay in bounds; and the season's MVP is a player who played.

#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/football/FootballSeason.h"
#include "sports/hockey/HockeyPlayer.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeyTeamStats.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerTeamStats.h"
#include "support/SportCareerSlot.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace xb {
namespace {

// One game in a form common to all sports, copied out of the stored day so that the checks below
// need no knowledge of a sport's own score type.
struct BookedGame {
    std::string home;
    std::string visitor;
    int homeScore = 0;
    int visitorScore = 0;
};

// The played games of a stored day; a soccer game may be played and goalless.
template <class Day> std::vector<BookedGame> BookedGamesOf(const std::shared_ptr<Day>& day) {
    std::vector<BookedGame> games;
    // A day that could not be found counts as a day without games, so it still takes its place in
    // the calendar.
    if (!day) return games;
    // Some sports hold the scores in a public field and others behind a getter. The branch is
    // chosen at compile time, and the one not taken is never instantiated for that Day.
    const auto& scores = [&day]() -> const auto& {
        if constexpr (requires { day->listGameScores; })
            return day->listGameScores;
        else
            return day->GetListGameScores();
    }();
    for (const auto& score : scores) {
        // By default a total above zero marks a game as played, so 0-0 reads as not yet played. A
        // score type that has IsTie can end 0-0, so there the next line overrides the guess with
        // HasBeenPlayed.
        bool played = score->GetHomeTeamScore() + score->GetVisitorTeamScore() > 0;
        if constexpr (requires { score->IsTie(); }) played = score->HasBeenPlayed();
        if (played)
            games.push_back({score->homeTeamId, score->visitorTeamId, score->GetHomeTeamScore(),
                             score->GetVisitorTeamScore()});
    }
    return games;
}

// Returns one entry for each id in ListGamedaysIds, in that order and with empty days kept. The
// index is therefore the day number, which the checks use to split league days from playoff days.
// A season of another sport makes the reference cast throw std::bad_cast.
template <class SeasonType> std::vector<std::vector<BookedGame>> BookedCalendar(Season& league) {
    auto& season = dynamic_cast<SeasonType&>(league);
    std::vector<std::vector<BookedGame>> days;
    for (const auto& id : season.ListGamedaysIds) {
        if constexpr (requires { season.getGameDayById(id); })
            days.push_back(BookedGamesOf(season.getGameDayById(id)));
        else
            days.push_back(BookedGamesOf(season.GetGameDayById(id)));
    }
    return days;
}

// Holds what differs between the sports as plain functions, so that one test body can serve all
// five. The casts to a sport's own types stay inside these functions.
struct BooksCase {
    const char* name;
    GameType type;
    std::function<std::vector<std::vector<BookedGame>>(Season&)> calendar;
    // The standings points the sport's playoffs qualify by.
    std::function<int(const SportsTeamStats&)> points;
    // Qualifiers are drawn from each conference, else from the whole league.
    bool byConference;
    // The player's share of his games' scoring, where players keep one.
    std::function<std::optional<long>(const SportsPlayer&)> scoring;
    // GoogleTest finds this by argument lookup and prints the sport's name for the parameter
    // instead of its raw bytes.
    friend void PrintTo(const BooksCase& sport, std::ostream* out) { *out << sport.name; }
};

int WinsOf(const SportsTeamStats& record) { return record.Wins; }

// A scoring function that returns an empty optional, as for baseball and football, switches the
// scoring comparison off. Returning 0 would instead demand that the games' scores add up to 0.
const BooksCase SEASON_BOOKS[] = {
    {"baseball", GameType::Baseball, BookedCalendar<BaseballSeason>, WinsOf, true,
     [](const SportsPlayer&) { return std::optional<long>{}; }},
    {"football", GameType::Football, BookedCalendar<FootballSeason>, WinsOf, true,
     [](const SportsPlayer&) { return std::optional<long>{}; }},
    {"basketball", GameType::Basketball, BookedCalendar<BasketballSeason>, WinsOf, true,
     [](const SportsPlayer& player) {
         return std::optional<long>{dynamic_cast<const BasketballPlayer&>(player).GetSeasonPointsMade()};
     }},
    {"hockey", GameType::Hockey, BookedCalendar<HockeySeason>,
     [](const SportsTeamStats& record) { return dynamic_cast<const HockeyTeamStats&>(record).GetSeasonPoints(); },
     true, [](const SportsPlayer& player) {
         return std::optional<long>{dynamic_cast<const HockeyPlayer&>(player).SeasonGoals};
     }},
    // A keeper's season goals are those he let in.
    {"soccer", GameType::Soccer, BookedCalendar<SoccerSeason>,
     [](const SportsTeamStats& record) { return dynamic_cast<const SoccerTeamStats&>(record).GetSeasonPoints(); },
     false, [](const SportsPlayer& player) {
         const auto& soccer = dynamic_cast<const SoccerPlayer&>(player);
         // Without the 0 a goal would count twice, for its scorer and again for the keeper who let
         // it in.
         return std::optional<long>{soccer.IsGoalie() ? 0 : soccer.SeasonGoals};
     }},
};

struct LeagueRecord {
    int wins = 0;
    int loses = 0;
    int ties = 0;
};

// Counts wins, losses and ties afresh from the league days and compares them with the stored team
// records, so an error in either the booking or the calendar shows up.
void ExpectRecordsAreTheLeagueGames(Season& season, const std::vector<std::vector<BookedGame>>& days) {
    const auto regular = static_cast<std::size_t>(season.DaysInSeason());
    // Strictly more days than the league needs means that at least one playoff day exists. It also
    // keeps days[day] in range in the loop below.
    ASSERT_GT(days.size(), regular);
    std::map<std::string, LeagueRecord> played;
    for (std::size_t day = 0; day < regular; ++day) {
        std::set<std::string> today;
        for (const auto& game : days[day]) {
            // insert reports false in its second member when the club is already in today's set,
            // whether it was entered as home or as visitor.
            EXPECT_TRUE(today.insert(game.home).second && today.insert(game.visitor).second)
                << "a club plays twice on day " << day;
            // Both references stay valid although the second lookup may insert, because a std::map
            // never moves its elements.
            auto& home = played[game.home];
            auto& visitor = played[game.visitor];
            if (game.homeScore == game.visitorScore) {
                ++home.ties;
                ++visitor.ties;
            } else {
                // The conditional picks the counter to raise. A 3-1 home win raises home.wins here
                // and visitor.loses on the next line.
                ++(game.homeScore > game.visitorScore ? home.wins : visitor.wins);
                ++(game.homeScore > game.visitorScore ? visitor.loses : home.loses);
            }
        }
    }
    for (const auto& record : season.GetListTeamsStats()) {
        SCOPED_TRACE(record->TeamId);
        // A club without any game gets a zero record here, so it fails the count of games below
        // instead of stopping the lookup.
        const auto& games = played[record->TeamId];
        // The cast gives null for the other sports, whose expected ties are then 0. A drawn league
        // game in one of them is thus reported as a failure.
        const auto* soccer = dynamic_cast<const SoccerTeamStats*>(record.get());
        EXPECT_EQ(record->Wins, games.wins);
        EXPECT_EQ(record->Loses, games.loses);
        EXPECT_EQ(soccer ? soccer->Ties : 0, games.ties);
        EXPECT_EQ(games.wins + games.loses + games.ties, season.DaysInSeason());
        if (const auto* hockey = dynamic_cast<const HockeyTeamStats*>(record.get())) {
            EXPECT_LE(hockey->OvertimeLoses, hockey->Loses);
        }
    }
}

// Groups the playoff games into pairs of clubs, takes the loser of each pair, and checks that
// these losses form a knockout that ends with the champion. It then compares the qualifiers'
// points with those of the clubs left out.
void ExpectTheBracketFollowsItsGames(const BooksCase& sport, Season& season,
                                     const std::vector<std::vector<BookedGame>>& days) {
    std::set<std::string> qualifiers(season.ListPlayoffsTeamIds.begin(), season.ListPlayoffsTeamIds.end());
    // Baseball keeps its wildcard clubs in a separate list. Without them their games would be
    // reported as played by clubs not qualified.
    if (const auto* baseball = dynamic_cast<const BaseballSeason*>(&season))
        qualifiers.insert(baseball->ListPlayoffsWildcardTeamIds.begin(), baseball->ListPlayoffsWildcardTeamIds.end());
    // Each pair's wins, a drawn game deciding nothing.
    std::map<std::pair<std::string, std::string>, std::map<std::string, int>> pairs;
    for (std::size_t day = static_cast<std::size_t>(season.DaysInSeason()); day < days.size(); ++day)
        for (const auto& game : days[day]) {
            EXPECT_TRUE(qualifiers.count(game.home) && qualifiers.count(game.visitor)) << "a club not qualified plays";
            // minmax puts the two ids in a fixed order, so games at either club's ground land
            // under the same key.
            auto& wins = pairs[std::minmax(game.home, game.visitor)];
            // Indexing alone creates a zero entry for both clubs. A club that wins no game of the
            // pair would otherwise be missing, and the at() calls below would throw.
            wins[game.home];
            wins[game.visitor];
            if (game.homeScore != game.visitorScore) ++wins[game.homeScore > game.visitorScore ? game.home : game.visitor];
        }
    const auto& champion = season.PlayoffsChampionTeamId;
    const auto& finalists = season.ListPlayoffsFinaleTeamIds;
    ASSERT_EQ(finalists.size(), 2u);
    ASSERT_TRUE(champion == finalists[0] || champion == finalists[1]);
    const auto final = pairs.find(std::minmax(finalists[0], finalists[1]));
    ASSERT_NE(final, pairs.end()) << "the finalists never met";
    EXPECT_GT(final->second.at(champion), final->second.at(champion == finalists[0] ? finalists[1] : finalists[0]));
    // A knockout: every club but the champion goes out in exactly one pair.
    std::map<std::string, int> pairsLost;
    std::set<std::string> playing;
    for (const auto& [pair, wins] : pairs) {
        const int first = wins.at(pair.first);
        const int second = wins.at(pair.second);
        EXPECT_NE(first, second) << "a pair closed undecided";
        // The loser of the pair is counted: with wins of 4 and 2, pair.second goes out.
        ++pairsLost[first > second ? pair.second : pair.first];
        playing.insert({pair.first, pair.second});
    }
    // count leaves the map unchanged. Indexing with the champion would add an entry and spoil the
    // size comparison below.
    EXPECT_EQ(pairsLost.count(champion), 0u);
    for (const auto& [club, lost] : pairsLost)
        EXPECT_EQ(lost, 1) << club << " went out more than once";
    // In a knockout all but one club lose a pair: eight clubs give seven losers and one champion.
    // A club that played without going out and is not the champion makes the first number too
    // large.
    EXPECT_EQ(playing.size(), pairsLost.size() + 1);

    for (const auto& in : season.GetListTeams())
        for (const auto& out : season.GetListTeams()) {
            if (!qualifiers.count(in->Id) || qualifiers.count(out->Id)) continue;
            if (sport.byConference && in->Conference != out->Conference) continue;
            // Equal points pass, so the way a tie for the last place was broken is left unchecked.
            EXPECT_GE(sport.points(*season.GetTeamStatsById(in->Id)), sport.points(*season.GetTeamStatsById(out->Id)))
                << in->City << " qualified over " << out->City;
        }
}

void ExpectPlayersAreBooked(const BooksCase& sport, Season& season, const std::vector<std::vector<BookedGame>>& days) {
    std::set<std::string> seen;
    std::optional<long> playersScoring;
    // This is a copy, so adding the free agents below does not touch the season's own list of
    // teams.
    auto clubs = season.GetListTeams();
    // The pool is searched too, because a player there may hold scoring from this season's games,
    // and because a player listed both there and with a club must be caught.
    if (const auto pool = season.GetFreeAgentsTeamAsSportsTeam()) clubs.push_back(pool);
    for (const auto& club : clubs)
        for (const auto& player : club->GetListAllPlayers()) {
            SCOPED_TRACE(club->City + ", " + player->Id);
            EXPECT_TRUE(seen.insert(player->Id).second) << "on two rosters";
            EXPECT_GE(player->InjuryDays, 0);
            EXPECT_GE(player->Energy(), 0);
            EXPECT_LE(player->Energy(), SportsPlayer::ENERGY_MAX);
            EXPECT_GE(player->Morale(), 0);
            EXPECT_LE(player->Morale(), SportsPlayer::MORALE_MAX);
            // The sum starts at the first player who has a scoring value. It stays empty when none
            // has one, and the comparison below is then skipped.
            if (const auto scoring = sport.scoring(*player)) playersScoring = playersScoring.value_or(0) + *scoring;
        }
    if (playersScoring) {
        // All days are added, playoffs included, so the players' season totals must cover the
        // playoff games as well.
        long gamesScoring = 0;
        for (const auto& day : days)
            for (const auto& game : day)
                gamesScoring += game.homeScore + game.visitorScore;
        EXPECT_EQ(*playersScoring, gamesScoring) << "the players' scoring against the games'";
    }
    const auto mvp = season.GetPlayerById(season.GetSeasonMvpId());
    ASSERT_NE(mvp, nullptr) << "the season names no MVP of the league";
    EXPECT_GT(mvp->SeasonGames, 0);
    // An empty id means that no rookie of the year was named, which is accepted. A named one has
    // to be found and to have played.
    if (const auto rookie = season.GetSeasonRoyId(); !rookie.empty()) {
        const auto player = season.GetPlayerById(rookie);
        ASSERT_NE(player, nullptr) << "the rookie of the year is of no club";
        EXPECT_GT(player->SeasonGames, 0);
    }
}

class SeasonBooks : public ::testing::TestWithParam<BooksCase> {};

TEST_P(SeasonBooks, EverySeasonEndsWithBooksItsGamesBearOut) {
    const auto& sport = GetParam();
    test::SportCareerSlot slot(sport.type, test::AssetsDir(), std::string("xb21-books-") + sport.name, 31);
    auto& years = slot.Years();
    // Bound once before the loop, so both years are read through the same season object.
    auto& season = *slot.season;
    for (int year = 1; year <= 2; ++year) {
        SCOPED_TRACE(std::string(sport.name) + " season " + std::to_string(year));
        // The first year starts from the slot's fresh league. The second needs the season changed
        // and the offseason and preseason played, in this order, before its games.
        if (year > 1) {
            years.ChangeSeason();
            years.PlayOffseasonAndPreseason();
        }
        years.PlayToSeasonEnd();
        const auto days = sport.calendar(season);
        ExpectRecordsAreTheLeagueGames(season, days);
        ExpectTheBracketFollowsItsGames(sport, season, days);
        ExpectPlayersAreBooked(sport, season, days);
        // An ASSERT in a helper leaves that helper alone, so the test goes on to the next check.
        // This stops it before a second season is played on books already found wrong.
        if (HasFailure()) return;
    }
}

// The name becomes the last part of the test's name, as in
// EverySeasonEndsWithBooksItsGamesBearOut/hockey. GoogleTest needs it to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(EverySport, SeasonBooks, ::testing::ValuesIn(SEASON_BOOKS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace xb
