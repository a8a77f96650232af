// What one hockey game is worth to its clubs (Elo, popularity, the standings
// record), when a loss makes the user's club a rival, and how the playoffs
// seed, pace and close their rounds.

#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeyPlayoffsEngine.h"
#include "sports/hockey/HockeySeason.h"
#include "support/ControllerFakes.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Runs the hockey season and its playoffs engine on hand-written results and checks what they
// change in clubs, records and rounds. The fixture keeps one season that its helpers fill in
// order: clubs first, then records, then the playoffs, since seeding reads the wins already
// stored. The rival test builds separate leagues instead and listens through a storyline double,
// which notes the id it is given and still sets the rival on the team. Playoff tests write series
// results straight into the team records and then ask the engine whether another day is needed.
class RivalStoryline : public test::RecordingStoryline {
public:
    using RecordingStoryline::RecordingStoryline;
    void CreateNewRival(PlayerProfile&, SportsTeam& team, SportsTeam& rivalTeam, IPostmanEngine&) override {
        rivals.push_back(rivalTeam.Id);
        team.createNewRival(rivalTeam.Id);
    }
    std::vector<std::string> rivals;
};

class HockeyGameDayTest : public test::HockeySlot {
protected:
    HockeyGameDayTest() : HockeySlot(108) {}

    // A league of bare clubs, the first half in the West.
    void AddClubs(int count) {
        // Integer halves decide the conference: with 32 clubs, club0 to club15 are West and club16
        // to club31 East; with two, club0 is West and club1 East.
        for (int index = 0; index < count; ++index) {
            auto team = std::make_shared<HockeyTeam>("City" + std::to_string(index),
                                                     "Club" + std::to_string(index), "#101010");
            team->Id = "club" + std::to_string(index);
            team->Conference = index < count / 2 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
            season.AddNewTeam(team);
        }
    }
    HockeyTeam& Club(int index) { return *season.ListTeams.at(static_cast<std::size_t>(index)); }
    // Hands back the season's own record, so what a test writes here is what the season and the
    // playoffs engine read. The club must have been added first, because the lookup result is
    // dereferenced unchecked.
    HockeyTeamStats& Record(int index) { return *season.GetTeamStatsById<HockeyTeamStats>(Club(index).Id); }

    // Builds a result without playing it: club0 is at home and club1 visits, so AddClubs must have
    // added at least two. The game points to the season's own clubs, so a later popularity change
    // shows through it as well.
    HockeyGame Finished(int homeScore, int visitorScore, bool overtime) {
        HockeyGame game;
        game.HomeTeam = season.ListTeams[0];
        game.VisitorTeam = season.ListTeams[1];
        game.HomeTeamScore = homeScore;
        game.VisitorTeamScore = visitorScore;
        game.WentToOvertime = overtime;
        game.IsFinished = true;
        return game;
    }

    // 32 clubs ranked in list order, each conference's best eight seeded.
    void StartSeededPlayoffs() {
        AddClubs(32);
        // Wins fall from 100 for club0 to 69 for club31, so no two clubs tie and the seeding has a
        // single possible outcome. This has to come before StartPlayoffs, which ranks by these
        // records.
        for (int index = 0; index < 32; ++index)
            Record(index).Wins = 100 - index;
        season.SetCurrentPlayoffsStep(HockeySeason::PlayoffsStep::Wildcard);
        playoffs.StartPlayoffs(season);
    }

    // Writes each game as home id, dash, visitor id, in the day's order, so a test can check who
    // hosts as well as who meets.
    std::vector<std::string> PairsOf(const std::shared_ptr<HockeyGameDay>& day) const {
        std::vector<std::string> pairs;
        for (const auto& score : day->GetListGameScores())
            pairs.push_back(score->homeTeamId + "-" + score->visitorTeamId);
        return pairs;
    }

    HockeySeason season;
    const HockeyPlayoffsEngine playoffs;
};

TEST_F(HockeyGameDayTest, EloMovesTheSameAmountBetweenTheTwoClubs) {
    struct Case {
        int homeElo;
        int visitorElo;
        bool homeWins;
        int homeAfter;
        int visitorAfter;
    };
    // The numbers fit the usual Elo formula with a factor of 32. Equal clubs expect 0.5, so 16
    // points move. At 2100 against 2400 the home side expects about 0.15 and gains 27 for winning.
    // At 2400 against 1200 the gain is about 0.03, which comes to nothing.
    for (const Case& c : {Case{1200, 1200, true, 1216, 1184}, Case{1200, 1200, false, 1184, 1216},
                          Case{2100, 2400, true, 2127, 2373}, Case{2400, 1200, true, 2400, 1200}}) {
        HockeyTeam home;
        HockeyTeam visitor;
        home.Id = "home";
        visitor.Id = "visitor";
        home.Elo = c.homeElo;
        visitor.Elo = c.visitorElo;
        // The winner is named by id, so the two clubs need different ids for the result to be told
        // apart.
        HockeySeason::UpdateEloFromGame(home, visitor, c.homeWins ? home.Id : visitor.Id);
        EXPECT_EQ(home.Elo, c.homeAfter) << c.homeElo << " v " << c.visitorElo;
        EXPECT_EQ(visitor.Elo, c.visitorAfter) << c.homeElo << " v " << c.visitorElo;
    }
}

TEST_F(HockeyGameDayTest, ALossCostsPopularityAndAnOvertimeLossCountsOnlyInTheLeague) {
    AddClubs(2);
    Club(0).SetPopularity(10);
    const auto lateLoss = Finished(2, 3, true);
    season.UpdateTeamStatsAfterGame(lateLoss, Club(0), Record(0), false);
    EXPECT_EQ(Club(0).Popularity(), 9);
    EXPECT_EQ(Record(0).Loses, 1);
    EXPECT_EQ(Record(0).OvertimeLoses, 1);
    // A regular season loss in overtime raises both loss counters and still earns one point.
    EXPECT_EQ(Record(0).GetSeasonPoints(), 1);

    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    Club(0).SetPopularity(2000);
    // The second loss is a playoff game against the club's rival, and here 109 of 2000 popularity
    // points go, where the first loss took one of 10.
    Club(0).RivalTeamId = Club(1).Id;
    season.UpdateTeamStatsAfterGame(lateLoss, Club(0), Record(0), false);
    EXPECT_EQ(Club(0).Popularity(), 2000 - 109);
    EXPECT_EQ(Record(0).PlayoffsLoses, 1);
    // The same overtime result now goes to the playoff counter, so both league counters stay at
    // the 1 left by the first call.
    EXPECT_EQ(Record(0).Loses, 1);
    EXPECT_EQ(Record(0).OvertimeLoses, 1);

    Club(1).SetPopularity(100);
    season.UpdateTeamStatsAfterGame(lateLoss, Club(1), Record(1), true);
    // The winner gains a twentieth of the loser's popularity as it stands after the loss: 1891 /
    // 20 is 94 in whole numbers, so 100 becomes 194. The loser must be updated first, or the share
    // would be taken from 2000 and give 100.
    EXPECT_EQ(Club(1).Popularity(), 100 + (2000 - 109) / 20);
    EXPECT_EQ(Record(1).PlayoffsWins, 1);
    // The streak is kept on the record and on the club, and the two must agree after an update.
    EXPECT_EQ(Record(1).Streak, Club(1).Streak);
}

TEST_F(HockeyGameDayTest, AHeavyEnoughLossMakesTheWinnerTheUsersRival) {
    struct Case {
        int day;
        int userScore;
        int winnerScore;
        bool makesRival;
    };
    // On day 12 a four-goal loss makes a rival and a three-goal loss does not. On day 3 even nine
    // goals are not enough, while on day 55 a single goal is.
    for (const Case& c :
         {Case{12, 2, 6, true}, Case{12, 3, 6, false}, Case{3, 0, 9, false}, Case{55, 1, 2, true}}) {
        // A fresh league for each case keeps a rival made in one from affecting the next.
        HockeySeason league;
        for (const char* id : {"user", "winner"}) {
            auto team = std::make_shared<HockeyTeam>();
            team->Id = id;
            league.AddNewTeam(team);
        }
        // Empty days fill the calendar up to today: for day 12 they take indexes 0 to 11, and the
        // day with the game lands on index 12, matching CurrentDay.
        for (int day = 0; day < c.day; ++day)
            league.AddGameDay(std::make_shared<HockeyGameDay>());
        // Already played: nothing is simulated, the rule still reads the result.
        auto score = std::make_shared<HockeyGameScore>();
        score->homeTeamId = "user";
        score->visitorTeamId = "winner";
        score->FinalHomeTeamScore = c.userScore;
        score->FinalVisitorTeamScore = c.winnerScore;
        score->Summary = HockeyGameScore::SUMMARY_COMPLETED;
        auto today = std::make_shared<HockeyGameDay>();
        today->AddGameScore(score);
        league.AddGameDay(today);
        league.CurrentDay = c.day;

        test::CallLog log;
        RivalStoryline storyline(log);
        test::RecordingPostman mail(log, saver, nullptr);
        PlayerProfile profile("user");
        // The engines are handed over as plain pointers to locals of this loop pass, so those must
        // outlive the call below. Members not named here keep their defaults.
        const HockeyDayEngines day{
            .profile = &profile, .userTeamId = "user", .mail = &mail, .storyline = &storyline};
        HockeySeason::TeamMap teams{{"user", league.ListTeams[0]}, {"winner", league.ListTeams[1]}};
        league.GenerateGamesForCurrentDay(day, league.ListTeams[0].get(), teams);
        // Comparing the whole list also catches a rival reported twice.
        EXPECT_EQ(storyline.rivals,
                  c.makesRival ? std::vector<std::string>{"winner"} : std::vector<std::string>{})
            << "day " << c.day << ", " << c.userScore << "-" << c.winnerScore;
        EXPECT_EQ(score->FinalHomeTeamScore, c.userScore);
    }
}

TEST_F(HockeyGameDayTest, TheWildcardRoundPairsEachConferenceFirstAgainstEighth) {
    StartSeededPlayoffs();

    // Partners sit next to each other: first and eighth, second and seventh, third and sixth,
    // fourth and fifth. The engine reads a round as such pairs, so the order of the list carries
    // meaning.
    const std::vector<std::string> west = {"club0", "club7", "club1", "club6",
                                           "club2", "club5", "club3", "club4"};
    // Eight clubs from each conference. This stops the test before the iterator below could run
    // past the end of a shorter list.
    ASSERT_EQ(season.ListPlayoffsWildcardTeamIds.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(season.ListPlayoffsWildcardTeamIds.begin(),
                                       season.ListPlayoffsWildcardTeamIds.begin() + 8),
              west);
    EXPECT_EQ(season.ListPlayoffsTeamIds, season.ListPlayoffsWildcardTeamIds);
    ASSERT_EQ(season.ListGamedaysIds.size(), 1u);
    const auto firstDay = season.GetGameDay(0);
    EXPECT_EQ(PairsOf(firstDay).front(), "club0-club7");
    // The first four games are the West's, so index 4 is the East's first against its eighth:
    // club16 is the best Eastern club and club23 the eighth.
    EXPECT_EQ(PairsOf(firstDay).at(4), "club16-club23");

    // A pair at 3-1 is decided and rests while the others play on.
    Record(0).PlayoffsWins = 3;
    Record(7).PlayoffsWins = 1;
    playoffs.CheckIfPlayoffsDayIsNeeded(season);
    const auto secondDay = season.GetGameDay(1);
    // Eight series less the decided one leaves seven games, and the next pair moves to the front.
    EXPECT_EQ(secondDay->GetListGameScores().size(), 7u);
    EXPECT_EQ(PairsOf(secondDay).front(), "club1-club6");
}

TEST_F(HockeyGameDayTest, ARoundClosesIntoADrawnNextRoundAndTheFinalNamesTheChampion) {
    StartSeededPlayoffs();

    // Every first club of a pair wins its series.
    std::set<std::string> winners;
    // Steps by two because a series is two neighbouring entries: the even index advances and the
    // odd one goes out.
    for (std::size_t index = 0; index < 16; index += 2) {
        winners.insert(season.ListPlayoffsWildcardTeamIds[index]);
        season.GetTeamStatsById(season.ListPlayoffsWildcardTeamIds[index])->PlayoffsWins = 3;
        season.GetTeamStatsById(season.ListPlayoffsWildcardTeamIds[index + 1])->PlayoffsLoses = 3;
    }
    playoffs.CheckIfPlayoffsDayIsNeeded(season);
    EXPECT_EQ(season.CurrentPlayoffsStep, HockeySeason::PlayoffsStep::FirstRound);
    EXPECT_EQ(season.currentPlayoffsStep, 2);
    // Compared as sets because the next round is drawn: who is in it is fixed, but their order is
    // not.
    EXPECT_EQ(std::set<std::string>(season.ListPlayoffsFirstRoundTeamIds.begin(),
                                    season.ListPlayoffsFirstRoundTeamIds.end()),
              winners);
    // Winners and losers alike start again from zero; otherwise an advancing club would enter the
    // new round with three wins in hand.
    for (const auto& id : season.ListPlayoffsWildcardTeamIds) {
        EXPECT_EQ(season.GetTeamStatsById(id)->PlayoffsWins, 0) << id;
        EXPECT_EQ(season.GetTeamStatsById(id)->PlayoffsLoses, 0) << id;
    }
    // Eight winners make four series, and their first games were put on the calendar by the same
    // call that closed the round.
    EXPECT_EQ(season.GetGameDay(1)->GetListGameScores().size(), 4u);

    // The final at 4-4 (the records are only read): the second finalist is champion.
    season.SetCurrentPlayoffsStep(HockeySeason::PlayoffsStep::Finale);
    // The finalists are set by hand, skipping the rounds between, and their order matters: club20
    // stands second, which is what makes it champion at equal wins.
    season.ListPlayoffsFinaleTeamIds = {"club3", "club20"};
    Record(3).PlayoffsWins = 4;
    Record(20).PlayoffsWins = 4;
    playoffs.CheckIfPlayoffsDayIsNeeded(season);
    EXPECT_EQ(season.CurrentPlayoffsStep, HockeySeason::PlayoffsStep::Finished);
    EXPECT_TRUE(season.arePlayoffsFinished);
    EXPECT_EQ(season.PlayoffsChampionTeamId, "club20");
    // Closing the final adds no day: the count stays at the two made by the start of the playoffs
    // and by the first round.
    EXPECT_EQ(season.ListGamedaysIds.size(), 2u);
}

} // namespace
} // namespace xb
