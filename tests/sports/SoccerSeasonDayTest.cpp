// The soccer season's day and playoffs on a generated league: what a won, lost
// or drawn game changes, the mid-season rebuilding, the ends of the preseason
// and of the league, the round of sixteen with a drawn tie replayed, the
// final's cup MVP, the scouts abroad and the franchise player's game.

#include "careers/IFranchisePlayerCareer.h"
#include "careers/IUniversityRankings.h"
#include "careers/MyFranchisePlayer.h"
#include "franchise/IInternationalScouting.h"
#include "model/PlayerProfile.h"
#include "sports/SoccerLeagueSlot.h"
#include "sports/SoccerTestPlayers.h"
#include "sports/soccer/SoccerPlayoffsEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

// The tests work on the season and day of the base fixture. Club(i) and Record(i) are a club and
// its table line at the same index, and changes made through them act on the season itself.
class SoccerSeasonDayTest : public test::SoccerLeagueSlot {
protected:
    SoccerSeasonDayTest() : SoccerLeagueSlot(1109) {}
};

// Each row plays clubs 1 and 2 against each other with a fixed score, then compares both table
// lines with the six expected counts. Rating and popularity are compared only as moved or not
// moved, so the size of a change is free.
TEST_F(SoccerSeasonDayTest, AWinMovesTheRatingsAndADrawOnlyTheTies) {
    struct Case {
        int homeGoals, visitorGoals;
        int homeWins, homeLoses, homeTies, visitorWins, visitorLoses, visitorTies;
    };
    for (const Case& c : {Case{2, 1, 1, 0, 0, 0, 1, 0}, Case{1, 1, 0, 0, 1, 0, 0, 1}, Case{0, 3, 0, 1, 0, 1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.homeGoals) + "-" + std::to_string(c.visitorGoals));
        // The table lines are cleared for each row, so the counts expected are those of one game.
        // Elo, popularity and training points run on from row to row, which is why they are read
        // again before the game.
        for (const std::size_t index : {1u, 2u})
            Record(index).ReinitStats();
        const double eloBefore = Club(1).Elo;
        const int popularityBefore[] = {Club(1).Popularity(), Club(2).Popularity()};
        const int trainingBefore[] = {Club(1).TrainingPoints(), Club(2).TrainingPoints()};
        Apply(StandIn(1, 2, c.homeGoals, c.visitorGoals));
        EXPECT_EQ(Record(1).Wins, c.homeWins);
        EXPECT_EQ(Record(1).Loses, c.homeLoses);
        EXPECT_EQ(Record(1).Ties, c.homeTies);
        EXPECT_EQ(Record(2).Wins, c.visitorWins);
        EXPECT_EQ(Record(2).Loses, c.visitorLoses);
        EXPECT_EQ(Record(2).Ties, c.visitorTies);
        const bool isDraw = c.homeGoals == c.visitorGoals;
        // Both sides are booleans: the Elo must stay equal after a draw and must differ after a
        // win or a loss. The popularity checks work in the same way.
        EXPECT_EQ(Club(1).Elo == eloBefore, isDraw);
        EXPECT_EQ(Club(1).Popularity() == popularityBefore[0], isDraw);
        EXPECT_EQ(Club(2).Popularity() == popularityBefore[1], isDraw);
        // Only a computer club's win trains: the loser's points never move.
        if (c.homeGoals <= c.visitorGoals) {
            EXPECT_EQ(Club(1).TrainingPoints(), trainingBefore[0]);
        }
        // Equality belongs to both conditions, so a 1-1 checks that neither club trained.
        if (c.homeGoals >= c.visitorGoals) {
            EXPECT_EQ(Club(2).TrainingPoints(), trainingBefore[1]);
        }
    }
}

TEST_F(SoccerSeasonDayTest, TheMidSeasonDayStartsTheRebuildingOfClubsShortOfPoints) {
    struct Case {
        int day, wins, ties;
        bool rebuilds;
    };
    // The limit lies between 19 and 20 points on day 19: 3 x 5 + 4 = 19 starts the rebuilding, 3 x
    // 6 + 2 = 20 does not. The last row keeps the 19 points but comes a day early, so nothing
    // starts.
    for (const Case& c : {Case{19, 5, 4, true}, Case{19, 6, 2, false}, Case{18, 5, 4, false}}) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", " + std::to_string(3 * c.wins + c.ties) + " points");
        // Twenty wins give the other clubs at least 60 points, so club 3 alone can fall short and
        // club 4 serves as the control.
        for (const auto& record : season->ListTeamsStats)
            record->Wins = 20;
        // A rebuilding club stays so until it is stopped, and the first row would otherwise leak
        // into the second.
        for (const auto& team : season->ListTeams)
            team->StopRebuilding();
        Record(3).Wins = c.wins;
        Record(3).Ties = c.ties;
        season->CurrentDay = c.day;
        season->ManageRebuildingState();
        EXPECT_EQ(Club(3).EconomyIsRebuilding, c.rebuilds);
        EXPECT_FALSE(Club(4).EconomyIsRebuilding);
    }
}

TEST_F(SoccerSeasonDayTest, ThePreseasonsLastDayOpensTheLeagueAndTheLeaguesLastDayThePlayoffs) {
    season->IsPreseason = true;
    // Days count from 0, so the last one is the length minus 1. Finishing it has to switch the
    // phase, reset the counter and set up the league's calendar.
    season->CurrentDay = SoccerSeason::PRESEASON_DAYS - 1;
    season->FinishCurrentGameDay(day);
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<std::size_t>(SoccerSeason::DAYS_IN_SEASON));

    // The test jumps over the league to its last day; the table then consists of whatever the
    // fixture holds, so only the sizes of the round are checked, 16 clubs in 8 games.
    season->CurrentDay = SoccerSeason::DAYS_IN_SEASON - 1;
    season->FinishCurrentGameDay(day);
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, SoccerSeason::PlayoffsStep::Wildcard);
    EXPECT_EQ(season->ListPlayoffsWildcardTeamIds.size(), 16u);
    ASSERT_TRUE(season->GetCurrentGameDay());
    EXPECT_EQ(season->GetCurrentGameDay()->GetListGameScores().size(), 8u);
}

TEST_F(SoccerSeasonDayTest, TheRoundOfSixteenPairsTheTableAndADrawnTieIsPlayedAgain) {
    // After this call Club(place) is the club at that place in the table, counted from 0, so the
    // expected pairs can be written with indexes.
    RankInLeagueOrder();
    season->CurrentDay = SoccerSeason::DAYS_IN_SEASON;
    season->StartPlayoffs();
    std::vector<std::string> expected;
    // The best meets the last of the sixteen: 0 against 15, 1 against 14, and so on to 7 against
    // 8. The list stores the two clubs of a pair side by side.
    for (std::size_t place = 0; place < 8; ++place) {
        expected.push_back(Club(place).Id);
        expected.push_back(Club(15 - place).Id);
    }
    EXPECT_EQ(season->ListPlayoffsWildcardTeamIds, expected);
    const auto& games = season->GetCurrentGameDay()->GetListGameScores();
    ASSERT_EQ(games.size(), 8u);
    for (std::size_t pair = 0; pair < 8; ++pair) {
        // The first club of each pair, the better placed one, plays at home.
        EXPECT_EQ(games[pair]->homeTeamId, expected[2 * pair]);
        EXPECT_EQ(games[pair]->visitorTeamId, expected[2 * pair + 1]);
    }

    // Seven pairs decided, the last (8 against 9) drawn.
    for (std::size_t place = 0; place < 7; ++place)
        Apply(StandIn(place, 15 - place, 2, 0));
    Apply(StandIn(7, 8, 1, 1));
    EXPECT_EQ(Record(7).Ties, 1);
    // The draw goes into the ordinary ties and gives neither club a playoff win or loss, which
    // leaves the pair undecided.
    EXPECT_EQ(Record(7).PlayoffsWins + Record(7).PlayoffsLoses + Record(8).PlayoffsWins + Record(8).PlayoffsLoses, 0);
    // The results were applied without finishing a day, so the counter is moved by hand before the
    // engine looks whether another day is needed. The new day is then the current one.
    ++season->CurrentDay;
    SoccerPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(*season);
    EXPECT_EQ(season->CurrentPlayoffsStep, SoccerSeason::PlayoffsStep::Wildcard);
    const auto replay = season->GetCurrentGameDay()->GetListGameScores();
    // Only the undecided pair returns; the seven decided ones do not play again and the step stays
    // the same.
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_EQ(replay.front()->homeTeamId, Club(7).Id);
    EXPECT_EQ(replay.front()->visitorTeamId, Club(8).Id);

    // Home and visitor are swapped compared with the scheduled replay, so the winner must be
    // recognised on the visiting side as well.
    Apply(StandIn(8, 7, 0, 1));
    ++season->CurrentDay;
    SoccerPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(*season);
    EXPECT_EQ(season->CurrentPlayoffsStep, SoccerSeason::PlayoffsStep::FirstRound);
    ASSERT_EQ(season->ListPlayoffsFirstRoundTeamIds.size(), 8u);
    for (std::size_t place = 0; place < 8; ++place) {
        EXPECT_NE(std::find(season->ListPlayoffsFirstRoundTeamIds.begin(),
                            season->ListPlayoffsFirstRoundTeamIds.end(), Club(place).Id),
                  season->ListPlayoffsFirstRoundTeamIds.end());
        // The wins of the finished round are wiped for the clubs that advance. Left in place, they
        // would already count in the next round.
        EXPECT_EQ(Record(place).PlayoffsWins, 0);
    }
}

TEST_F(SoccerSeasonDayTest, OnlyTheFinalsWinnerGivesHisBestAttackerTheCupTitle) {
    const auto cupTitles = [](const SoccerTeam& team) {
        int titles = 0;
        for (const auto& player : team.ListPlayers)
            titles += static_cast<int>(
                std::count(player->ListTitles.begin(), player->ListTitles.end(), SoccerPlayer::TITLE_CUP_MVP));
        return titles;
    };
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    // The map must lead to the same team objects that Club returns, since the title is looked for
    // on their players afterwards.
    const SoccerSeason::TeamMap clubs{{Club(1).Id, season->ListTeams[1]}, {Club(2).Id, season->ListTeams[2]}};
    // The quarter-final comes first because titles stay on the players: a title won in the final
    // would still be counted in a later row.
    for (const bool isFinal : {false, true}) {
        SCOPED_TRACE(isFinal ? "the final" : "a quarter-final");
        // What makes the game a final is the list of finalists: empty in the first pass, holding
        // both clubs in the second.
        season->ListPlayoffsFinaleTeamIds.clear();
        if (isFinal) season->ListPlayoffsFinaleTeamIds = {Club(1).Id, Club(2).Id};
        SoccerGameScore score;
        score.homeTeamId = Club(1).Id;
        score.visitorTeamId = Club(2).Id;
        season->GenerateScoreForGameScore(score, clubs, day);
        ASSERT_NE(score.FinalHomeTeamScore, score.FinalVisitorTeamScore) << "an elimination game ends level";
        const auto& winner = score.FinalHomeTeamScore > score.FinalVisitorTeamScore ? Club(1) : Club(2);
        // The addresses are compared to tell which club won, so both names must refer to the clubs
        // themselves and not to copies.
        const auto& loser = &winner == &Club(1) ? Club(2) : Club(1);
        const auto attacker = score.GetBestAttacker();
        ASSERT_TRUE(attacker);
        // The best attacker of the game may belong to the beaten side. In that case nobody
        // receives the title, and the expected count stays 0 even in the final.
        EXPECT_EQ(cupTitles(winner), isFinal && winner.GetSoccerPlayerById(*attacker) ? 1 : 0);
        EXPECT_EQ(cupTitles(loser), 0);
    }
}

TEST_F(SoccerSeasonDayTest, ACoachOutInTheRoundOfSixteenStillReachedThePlayoffs) {
    for (const bool isInPlayoffs : {true, false}) {
        SCOPED_TRACE(isInPlayoffs ? "out in the round of sixteen" : "not in the playoffs");
        // The coach's club has a strong league record in both rows, so the list of playoff clubs
        // is all that separates them.
        Record(0).Wins = 30;
        season->ListPlayoffsTeamIds = {Club(1).Id, Club(2).Id};
        if (isInPlayoffs) season->ListPlayoffsTeamIds.push_back(Club(0).Id);
        // Club 0 is missing from this later round in both rows. In the first it still stands in
        // the playoffs list, and that alone must earn the point of reputation.
        season->ListPlayoffsSecondRoundTeamIds = {Club(1).Id, Club(2).Id, Club(3).Id, Club(4).Id};
        season->ListPlayoffsFinaleTeamIds = {Club(1).Id, Club(2).Id};
        // A new profile for each row keeps the reputation of the first from adding to the second.
        PlayerProfile profile(Club(0).Id);
        season->FinishPlayoffs(&profile, &Club(0));
        EXPECT_EQ(season->PlayoffsChampionTeamId, Club(2).Id);
        EXPECT_EQ(profile.CoachReputation, isInPlayoffs ? 1 : 0);
    }
}

// Rankings that note the days they were asked for.
class RecordingRankings : public IUniversityRankings {
public:
    explicit RecordingRankings(const SoccerSeason& season) : season(season) {}
    void GenerateUniversitiesRanking(const SportsTeam&, const std::vector<std::string>&, IPostmanEngine*,
                                     bool) override {
        // The day is read when the call arrives, not when the object is built, so it shows where
        // the calendar stood. The season is held by reference and has to outlive this object.
        days.push_back(season.CurrentDay);
    }
    const SoccerSeason& season;
    std::vector<int> days;
};

TEST_F(SoccerSeasonDayTest, TheUniversitiesAreRankedOnALeagueDayTheCalendarReachesUnlessForAFranchisePlayer) {
    RecordingRankings rankings(*season);
    // The day keeps only a pointer to this local object, which is valid until the test ends.
    day.universities = &rankings;
    for (const int finished : {SoccerSeason::UNIVERSITIES_RANKING_DAY - 1, SoccerSeason::UNIVERSITIES_RANKING_DAY}) {
        season->CurrentDay = finished;
        season->FinishCurrentGameDay(day);
    }
    // Two neighbouring days are finished, and exactly one request must come, made while the
    // counter stands on the ranking day.
    EXPECT_EQ(rankings.days, std::vector<int>{SoccerSeason::UNIVERSITIES_RANKING_DAY});
    // A nudge day beyond the league's length would never be reached.
    EXPECT_LT(SoccerSeason::UNIVERSITIES_NUDGE_DAY, SoccerSeason::DAYS_IN_SEASON);

    season->SeasonConfig->IsMyFranchisePlayerMode = true;
    season->CurrentDay = SoccerSeason::UNIVERSITIES_RANKING_DAY;
    season->FinishCurrentGameDay(day);
    // The size is still 1 from the first part: franchise player mode adds no request.
    EXPECT_EQ(rankings.days.size(), 1u);
}

// Scouts who note the days they worked and the sport they scouted, or fail on purpose.
class RecordingScouts : public IInternationalScouting {
public:
    void GenerateScoutingDay(GameType sport, SportsTeam&, IPostmanEngine*, int currentDay, int) override {
        // The failure comes before anything is noted, so a failed day leaves no trace in the
        // lists.
        if (fails) throw std::runtime_error("The scouts failed on purpose");
        days.push_back(currentDay);
        sports.push_back(sport);
    }
    std::vector<int> days;
    std::vector<GameType> sports;
    bool fails = false;
};

TEST_F(SoccerSeasonDayTest, TheScoutsAbroadWorkAfterTheDayFromLeagueDayTwentyAndTheirFailureFailsTheDay) {
    RecordingScouts scouts;
    day.scouting = &scouts;
    for (const int finished : {18, 19, 20}) {
        season->CurrentDay = finished;
        season->FinishCurrentGameDay(day);
    }
    // The scouts get the day the calendar has moved to: finishing 18 leads to 19, which is too
    // early, while finishing 19 and 20 gives 20 and 21.
    EXPECT_EQ(scouts.days, (std::vector<int>{20, 21}));
    EXPECT_EQ(scouts.sports, (std::vector<GameType>{GameType::Soccer, GameType::Soccer}))
        << "a soccer club's scouts look for soccer players";
    scouts.fails = true;
    // The error must reach the caller rather than be swallowed by the day's end.
    EXPECT_THROW(season->FinishCurrentGameDay(day), std::runtime_error);
}

// A franchise player's career that keeps the line it was given.
class RecordingCareer : public IFranchisePlayerCareer {
public:
    explicit RecordingCareer(std::string playerId) : player(std::move(playerId)) {}
    const MyFranchisePlayer* GetPlayer() const override { return &player; }
    void OnGameEnd(Season&, SportsTeam&, SportsPlayer& gamePlayer, PlayerGameLine gameStats) override {
        playerIds.push_back(gamePlayer.Id);
        // The pointer to the line is kept, not a copy, so the test can check that it is the game's
        // own object. It is valid only as long as that game.
        lines.push_back(gameStats.As<SoccerGameStats>());
    }
    MyFranchisePlayer player;
    std::vector<std::string> playerIds;
    std::vector<const SoccerGameStats*> lines;
};

TEST_F(SoccerSeasonDayTest, TheFranchisePlayersLineOfTodaysGameGoesToHisCareer) {
    auto& coachTeam = Club(0);
    const SoccerSeason::TeamMap clubs = [this] {
        SoccerSeason::TeamMap map;
        for (const auto& team : season->ListTeams)
            map.emplace(team->Id, team);
        return map;
    }();
    // Only the coach's game of today is played; the other games of the day are not needed for his
    // player's line.
    const auto today = season->GetTodayTeamGameScore(coachTeam.Id);
    ASSERT_TRUE(today);
    season->GenerateScoreForGameScore(*today, clubs, day);
    // The flag picks the home or the visiting side, so the lines are those of the coach's club
    // wherever it plays.
    const auto& lines = today->GetTeamStats(today->homeTeamId == coachTeam.Id);
    ASSERT_FALSE(lines.empty());

    RecordingCareer career(lines.front()->PlayerId);
    season->FinishFranchisePlayerDay(coachTeam, career);
    ASSERT_EQ(career.lines.size(), 1u);
    EXPECT_EQ(career.playerIds.front(), lines.front()->PlayerId);
    // Comparing addresses proves that the career received the line of this game and not an equal
    // one from elsewhere.
    EXPECT_EQ(career.lines.front(), lines.front().get());

    // A player who joined after the game has no line in it: a failure.
    coachTeam.AddNewPlayer(test::SoccerRatedAt(SoccerPlayer::PositionType::Middle, 60, "late signing"), false);
    // The identifier matches the player just signed, so he is found in the squad but not among the
    // game's lines. That contradiction raises a logic_error.
    RecordingCareer lateCareer("late signing");
    EXPECT_THROW(season->FinishFranchisePlayerDay(coachTeam, lateCareer), std::logic_error);
    RecordingCareer stranger("no such player");
    // A player who is not in the squad at all is a different case: the call returns quietly and
    // reports no game.
    season->FinishFranchisePlayerDay(coachTeam, stranger);
    EXPECT_TRUE(stranger.lines.empty());
}

} // namespace
} // namespace xb
