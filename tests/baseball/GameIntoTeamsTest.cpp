// A finished game carried into its two teams: Elo, popularity, standings,
// computer training, the user's milestone, spring training, the cup MVP, the
// rotation of a computer team in the playoffs, and a game played with copies
// of the league's teams.

#include "baseball/DayFixtures.h"
#include "baseball/GameFixtures.h"
#include "sports/baseball/BaseballGameResults.h"
#include "state/GameDayContext.h"
#include "support/CerealRoundTrip.h"
#include "text/BasePersonaEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::MakeTeam;

// Keeps the win counts it is told of, in order, so a test sees both which milestones came and how
// often.
class MilestoneFeed : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;
    void Init() override {}
    void OnCareerWinsMilestoneReached(const SportsTeam&, int wins) override { milestones.push_back(wins); }
    std::vector<int> milestones;
};

class GameIntoTeamsTest : public test::DayLeagueTest {
protected:
    // Both teams must be in the season before a game is carried over, since Stats() dereferences
    // what the season finds under their Ids.
    GameIntoTeamsTest() {
        season->SetConfig(config);
        season->StartSeason();
        season->AddNewTeam(home);
        season->AddNewTeam(visitor);
    }

    // The game is over the league's own team objects and is never played: only the score and the
    // finished flag are set.
    std::unique_ptr<BaseballGame> Final(int homeScore, int visitorScore) {
        auto game = std::make_unique<BaseballGame>(home, visitor);
        game->HomeTeamScore = homeScore;
        game->VisitorTeamScore = visitorScore;
        game->IsFinished = true;
        return game;
    }

    // A day of the league for the profile, with the user's team the one named.
    GameDayContext Day(const std::string& userTeamId = "USR") {
        // The default "USR" matches neither HOM nor VIS, so both sides are computer teams unless a
        // test passes one of their Ids.
        GameDayContext day(*season, &profile, userTeamId);
        day.mail = postman.get();
        // Read anew for each day, so a test must set its feed before calling Play(); until then it
        // is null.
        day.feed = feed;
        return day;
    }
    void Play(int homeScore, int visitorScore, const std::string& userTeamId = "USR") {
        BaseballGameResults::UpdateTeamsFromGame(Day(userTeamId), *Final(homeScore, visitorScore));
    }

    SportsTeamStats& Stats(const BaseballTeam& team) { return *season->GetTeamStatsById(team.Id); }

    std::shared_ptr<BaseballSeasonConfig> config = std::make_shared<BaseballSeasonConfig>();
    std::shared_ptr<BaseballSeason> season = std::make_shared<BaseballSeason>();
    std::shared_ptr<BaseballTeam> home = MakeTeam({.id = "HOM"});
    std::shared_ptr<BaseballTeam> visitor = MakeTeam({.id = "VIS"});
    PlayerProfile profile{"HOM"};
    IPersonaEngine* feed = nullptr;
};

// Equal ratings expect half a win, so the winner gains 32 * 0.5 = 16. At 1400 against 1200 the
// home team expects about 0.76, and 32 * 0.24 = 7.7 is cut to 7 for both sides.
TEST_F(GameIntoTeamsTest, EloMovesByKOfTheHomeRating) {
    const struct {
        int homeElo, visitorElo;
        bool homeWins;
        int homeAfter, visitorAfter;
    } cases[] = {
        {1200, 1200, true, 1216, 1184}, {1200, 1200, false, 1184, 1216}, {1400, 1200, true, 1407, 1193}};
    for (const auto& c : cases) {
        home->Elo = c.homeElo;
        visitor->Elo = c.visitorElo;
        BaseballGameResults::UpdateEloFromGame(*home, *visitor, c.homeWins ? home->Id : visitor->Id);
        EXPECT_EQ(home->Elo, c.homeAfter) << c.homeElo << " " << c.homeWins;
        EXPECT_EQ(visitor->Elo, c.visitorAfter) << c.homeElo << " " << c.homeWins;
    }
    // The pairs sit on both sides of each step: 2100 still has 32 and 2101 has 24, 2399 has 24 and
    // 2400 has 16.
    const struct {
        int elo, k;
    } ks[] = {{1200, 32}, {2100, 32}, {2101, 24}, {2399, 24}, {2400, 16}, {2800, 16}};
    for (const auto& c : ks)
        EXPECT_EQ(BaseballGameResults::GetEloK(c.elo), c.k) << c.elo;
}

// The gain is a twentieth of the loser's popularity, rounded down, plus one between rivals: 100
// gives 5 or 6, and 19 gives 0. A loser at 1 stays at 1 even when the rival's point goes to the
// winner.
TEST_F(GameIntoTeamsTest, TheWinnerTakesPopularityFromTheLoser) {
    const struct {
        int loserPopularity;
        bool rivals;
        int winnerGain, loserAfter;
    } cases[] = {
        {100, false, 5, 95}, {100, true, 6, 94}, {19, false, 0, 19}, {1, false, 0, 1}, {1, true, 1, 1}};
    for (const auto& c : cases) {
        // Popularity is set afresh for each case, because the cases share the two teams.
        home->SetPopularity(50);
        visitor->SetPopularity(c.loserPopularity);
        home->RivalTeamId = c.rivals ? visitor->Id : "";
        BaseballGameResults::UpdatePopularityAfterGame(*season, *home, *visitor, *Final(4, 2));
        EXPECT_EQ(home->Popularity(), 50 + c.winnerGain) << c.loserPopularity << " " << c.rivals;
        EXPECT_EQ(visitor->Popularity(), c.loserAfter) << c.loserPopularity << " " << c.rivals;
    }
}

TEST_F(GameIntoTeamsTest, StandingsCountTheGameInTheLeagueOrInThePlayoffs) {
    Play(3, 1);
    EXPECT_EQ(Stats(*home).Wins, 1);
    EXPECT_EQ(Stats(*visitor).Loses, 1);
    EXPECT_EQ(Stats(*home).Streak, "W1");
    EXPECT_EQ(home->OverallWins, 1);
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    Play(0, 2);
    EXPECT_EQ(Stats(*visitor).PlayoffsWins, 1);
    EXPECT_EQ(Stats(*home).PlayoffsLoses, 1);
    // The playoff game must leave the league record alone: the sum is still the one win from the
    // first game.
    EXPECT_EQ(Stats(*home).Wins + Stats(*home).Loses, 1);
    // The streak runs on from league to playoffs, so the visitors' win ends the losing streak of
    // the first game.
    EXPECT_EQ(Stats(*visitor).Streak, "W1");
}

// The same team first loses and then wins, so the unchanged 100 points after the loss show that
// the win brought the rest.
TEST_F(GameIntoTeamsTest, AComputerTeamTrainsOnlyAfterAWin) {
    for (const auto& batter : home->listBatters) {
        // Each batter starts with 5 and 5. The last check lets training shift points between the
        // two but not change their total of 10.
        batter->TrainingBonus = 5;
        batter->TrainingPowerLevel = 5;
    }
    home->SetTrainingPoints(100);
    Play(1, 3);
    EXPECT_EQ(home->TrainingPoints(), 100);
    Play(3, 1);
    // The award varies between the two constants, so the test checks a range and not one number.
    EXPECT_GE(home->TrainingPoints(), 100 + BaseballGameResults::AI_TRAINING_MIN_POINTS);
    EXPECT_LE(home->TrainingPoints(), 100 + BaseballGameResults::AI_TRAINING_MAX_POINTS);
    for (const auto& batter : home->listBatters)
        EXPECT_EQ(batter->TrainingBonus + batter->TrainingPowerLevel, 10);
}

// The wins go 99, 100, 100, 101. The loss in the middle leaves the total at 100, so a check of the
// total alone would report the milestone twice.
TEST_F(GameIntoTeamsTest, TheWinsMilestoneComesOnceWithTheHundredthWin) {
    MilestoneFeed milestoneFeed(saver);
    feed = &milestoneFeed;
    home->OverallWins = 99;
    Play(5, 2, home->Id);
    Play(1, 2, home->Id);
    Play(4, 2, home->Id);
    EXPECT_EQ(milestoneFeed.milestones, std::vector<int>{100});
}

// The same 6 to 2 win is carried over twice, first in spring training and then in the season, so
// only IsPreseason can explain the rivalry win. Points stay at 100 both times, as the user's team
// gets no computer training.
TEST_F(GameIntoTeamsTest, TheUsersTeamInSpringTrainingKeepsItsRivalryAndPoints) {
    home->RivalTeamId = visitor->Id;
    home->SetTrainingPoints(100);
    season->IsPreseason = true;
    Play(6, 2, home->Id);
    EXPECT_EQ(home->RivalryWins, 0);
    EXPECT_EQ(home->TrainingPoints(), 100);
    season->IsPreseason = false;
    Play(6, 2, home->Id);
    EXPECT_EQ(home->RivalryWins, 1);
    EXPECT_EQ(home->HasRecentlyWonAgainstRival, true);
    EXPECT_EQ(home->TrainingPoints(), 100);
}

TEST_F(GameIntoTeamsTest, TheFourthFinaleWinNamesTheCupMvp) {
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season->ListPlayoffsFinaleTeamIds = {home->Id, visitor->Id};
    const auto& slugger = home->listBatters[3];
    // Both games hold the same home run and run by the slugger; only the score differs. The 2 to 1
    // win names the first starter, the 7 to 4 win the slugger.
    const struct {
        int homeScore, visitorScore;
        std::string mvpId;
    } cases[] = {{2, 1, home->listPitchers.front()->Id}, {7, 4, slugger->Id}};
    for (const auto& c : cases) {
        // Set back to 3 for each case, so that the game carried over is the fourth win again.
        Stats(*home).PlayoffsWins = 3;
        auto game = Final(c.homeScore, c.visitorScore);
        (*game->homeHitResults)[1] = {GameHit(slugger->Id, GameHit::HOMERUN),
                                      GameHit(slugger->Id, GameHit::RUN)};
        BaseballGameResults::UpdateTeamsFromGame(Day(), *game);
        EXPECT_EQ(season->CupMvpPlayerId, c.mvpId);
        ASSERT_FALSE(postman->cupMvps.empty());
        EXPECT_EQ(postman->cupMvps.back(), c.mvpId);
        const auto mvp = home->getPlayerById(c.mvpId);
        // The two cases name different players, so each of them must hold the title exactly once.
        EXPECT_EQ(
            std::count(mvp->ListTitles.begin(), mvp->ListTitles.end(), BaseballBatter::BATTER_TITLE_CUP_MVP),
            1);
    }
    // This win is only the second, so no MVP is named and the two messages from the cases above
    // remain the only ones.
    Stats(*home).PlayoffsWins = 1;
    Play(3, 0);
    EXPECT_EQ(postman->cupMvps.size(), 2u);
}

TEST_F(GameIntoTeamsTest, AComputerTeamInThePlayoffsLinesUpItsStartersByEra) {
    // The freshest starter has the worst season; the most tired one the best.
    const auto starters = home->ListStarters();
    for (std::size_t i = 0; i < starters.size(); ++i) {
        // With equal innings the runs alone order the ERAs. For five starters they go from 20
        // runs, an ERA of 6.00, down to 8 runs, an ERA of 2.40.
        starters[i]->SeasonInningsPlayed = 30;
        starters[i]->seasonRuns = static_cast<int>(20 - 3 * i);
        starters[i]->changeEnergy(static_cast<int>(100 - 10 * i));
    }
    // The league round comes first, since the playoff round reorders the rotation that both rounds
    // look at.
    for (const bool playoffs : {false, true}) {
        season->seasonType = playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        Play(3, 1);
        const auto first = home->ListStarters().front();
        EXPECT_EQ(first, playoffs ? starters.back() : starters.front()) << playoffs;
    }
}

// The copies are separate objects with the same Ids, as after loading a save, so the results have
// to find the league's teams by Id.
TEST_F(GameIntoTeamsTest, AGamePlayedWithCopiesLandsOnTheLeaguesTeams) {
    auto homeCopy = std::make_shared<BaseballTeam>(test::RoundTrip(*home));
    auto visitorCopy = std::make_shared<BaseballTeam>(test::RoundTrip(*visitor));
    BaseballGame game(homeCopy, visitorCopy);
    game.HomeTeamScore = 4;
    game.VisitorTeamScore = 2;
    BaseballGameResults::UpdateTeamsFromGame(Day(), game);
    EXPECT_EQ(home->Streak, "W1");
    EXPECT_EQ(visitor->Streak, "L1");
    EXPECT_EQ(home->Elo, 1216);
    // Compares pointers: the league's team takes over the very batters who played in the copy.
    EXPECT_EQ(home->listBatters, homeCopy->listBatters);
    // The win is counted on the league's team alone; the copy's total stays as it was.
    EXPECT_EQ(homeCopy->OverallWins, 0);
}

} // namespace
} // namespace xb
