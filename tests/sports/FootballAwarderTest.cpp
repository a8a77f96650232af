// The football honours: the weekly fold, the all-star selections, the teams
// and position players of the year, the MVP and the coach of the year; and the
// shipped position names the position vote counts.

#include "sports/FootballTestPlayers.h"
#include "support/ShippedStrings.h"
#include "sports/football/FootballAwarder.h"
#include "sports/football/FootballPlayerUiHelper.h"
#include "sports/football/FootballSeason.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using P = FootballPlayer;

// Seeds a season with teams and players, runs a football vote and reads the outcome back from the
// players' titles, the season and the team. Position, season score and games played decide the
// player votes, so AddPlayer sets those and gives everyone the same rating. Titles pile up on a
// player from one vote to the next, which is why the tests count them by kind. The last test needs
// no season and checks the shipped position names instead.
class FootballAwarderTest : public ::testing::Test {
protected:
    std::shared_ptr<FootballTeam> AddTeam(const std::string& id, int conference = SportsTeam::CONFERENCE_WEST) {
        auto team = std::make_shared<FootballTeam>(id, id, "#123456");
        team->Id = id;
        team->Conference = conference;
        season.AddNewTeam(team);
        return team;
    }
    static std::shared_ptr<test::RatedFootballPlayer> AddPlayer(FootballTeam& team, int position, int seasonScore,
                                                                int games = 10) {
        // The id is the team's id plus the roster size before the player joins, such as "cpu-0"
        // for the first. It stays unique as long as nobody leaves the roster.
        auto player = test::RatedAt(position, 70, team.Id + "-" + std::to_string(team.ListPlayers.size()));
        player->SeasonGamescore = seasonScore;
        player->SeasonGames = games;
        player->PlayerLevel = P::PLAYER_LEVEL_NORMAL;
        team.ListPlayers.push_back(player);
        return player;
    }
    static long Titles(const SportsPlayer& player, int title) {
        // Counts instead of searching, so a title given twice in one vote would show up as 2.
        return std::count(player.ListTitles.begin(), player.ListTitles.end(), title);
    }

    FootballSeason season;
};

TEST_F(FootballAwarderTest, ANegativeWeekCarriesOverIntoTheNextVote) {
    const auto team = AddTeam("cpu");
    const auto carried = AddPlayer(*team, P::POSITION_HALFBACK, 0);
    const auto steady = AddPlayer(*team, P::POSITION_HALFBACK, 0);
    // A negative week wins nothing and is not folded into the season. The vote leaves -12 in
    // place.
    carried->lastGameScore = -12;
    FootballAwarder::voteForPlayersOfWeek(season, nullptr, "user", nullptr);
    EXPECT_EQ(carried->lastGameScore, -12);
    EXPECT_TRUE(carried->ListTitles.empty());

    // The next week adds 20 to the carried -12, which makes 8 and beats the steady player's 7. Had
    // the vote cleared the bad week, the season score below would be 20.
    carried->lastGameScore += 20;
    steady->lastGameScore = 7;
    FootballAwarder::voteForPlayersOfWeek(season, nullptr, "user", nullptr);
    EXPECT_EQ(Titles(*carried, P::TITLE_PLAYER_WEEK), 1);
    EXPECT_EQ(Titles(*steady, P::TITLE_PLAYER_WEEK), 0);
    EXPECT_EQ(carried->SeasonGamescore, 8);
    EXPECT_EQ(steady->SeasonGamescore, 7);
    // Once folded into the season score the week is reset, so that the next vote cannot count it
    // twice.
    EXPECT_EQ(carried->lastGameScore, 0);
}

TEST_F(FootballAwarderTest, EachConferenceSelectsByPositionAmongItsRegulars) {
    const auto west = AddTeam("west");
    const auto east = AddTeam("east", SportsTeam::CONFERENCE_EAST);
    for (const int position : {P::POSITION_QUATERBACK, P::POSITION_HALFBACK, P::POSITION_HALFBACK, P::POSITION_FULLBACK,
                               P::POSITION_WIDE_RECEIVER, P::POSITION_WIDE_RECEIVER, P::POSITION_TIGHT_END,
                               P::POSITION_CENTER, P::POSITION_GUARD, P::POSITION_TACKLE, P::POSITION_KICKER}) {
        AddPlayer(*west, position, 50);
        // East gets the same line-up and scores but only 4 games each, too few to count as
        // regulars.
        AddPlayer(*east, position, 50, 4);
    }
    // Twelve linebackers score 10 to 21, more than the selection takes, so the cut-off becomes
    // visible.
    for (int i = 0; i < 12; ++i)
        AddPlayer(*west, P::POSITION_LINEBACKER, 10 + i);
    const auto selections = FootballAwarder::VoteForAllStarPlayers(season);
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0].size(), 20u);
    // A conference without regulars keeps its place in the result as an empty list, so index 1
    // still means east.
    EXPECT_TRUE(selections[1].empty());
    EXPECT_EQ(Titles(*selections[0].back(), P::TITLE_PLAYER_ALL_STAR), 1);
    // With the best taken first, a last pick at 12 means that the linebackers from 21 down to 12
    // fill ten of the twenty places and those at 11 and 10 miss out.
    EXPECT_EQ(selections[0].back()->SeasonGamescore, 12);
    for (const auto& player : east->ListPlayers)
        EXPECT_TRUE(player->ListTitles.empty());
}

TEST_F(FootballAwarderTest, TeamsAndPositionPlayersOfTheYear) {
    const auto team = AddTeam("cpu");
    const auto quarterback = AddPlayer(*team, P::POSITION_QUATERBACK, 80);
    // Scores more than the other quarterback but has 8 games to his 10, which costs him the team
    // of the year and not the position award.
    const auto rookieQuarterback = AddPlayer(*team, P::POSITION_QUATERBACK, 90, 8);
    const auto safety = AddPlayer(*team, P::POSITION_SAFETY, 70);
    const auto kicker = AddPlayer(*team, P::POSITION_KICKER, 95);
    const auto idle = AddPlayer(*team, P::POSITION_CENTER, 0);

    // The idle center is chosen with a score of 0 because he is the only one at his position. The
    // kicker's 95 earns no place, as he belongs to neither the offense nor the defense.
    EXPECT_EQ(FootballAwarder::VoteForOffenseTeamOfYear(season), (FootballAwarder::Players{quarterback, idle}));
    EXPECT_EQ(FootballAwarder::VoteForDefenseTeamOfYear(season), FootballAwarder::Players{safety});
    EXPECT_EQ(Titles(*quarterback, P::TITLE_TEAM_YEAR), 1);
    EXPECT_EQ(Titles(*rookieQuarterback, P::TITLE_TEAM_YEAR), 0);
    EXPECT_EQ(Titles(*kicker, P::TITLE_TEAM_YEAR), 0);

    // Best first, one a position, as many positions as are named.
    EXPECT_EQ(FootballAwarder::VoteForPositionsOfTheYear(season, 2),
              (FootballAwarder::Players{kicker, rookieQuarterback}));
    // Seventeen positions are asked for but three come back: kicker, quarterback and safety.
    // Unlike the team vote, this one leaves out the center who scored 0.
    EXPECT_EQ(FootballAwarder::VoteForPositionsOfTheYear(season, 17).size(), 3u);
    EXPECT_EQ(Titles(*idle, P::TITLE_PLAYER_POSITION_YEAR), 0);
}

TEST_F(FootballAwarderTest, TheMvpLeadsThreeRunnersUpAndIsRecorded) {
    const auto team = AddTeam("cpu");
    std::vector<std::shared_ptr<test::RatedFootballPlayer>> players;
    // Indexes 1 and 3 tie at 90, and the earlier one wins. The runners-up are then 90, 70 and 60
    // at indexes 3, 4 and 2, which leaves out the 40 at index 0.
    for (const int score : {40, 90, 60, 90, 70, 0})
        players.push_back(AddPlayer(*team, P::POSITION_SAFETY, score));
    FootballAwarder::VoteForMvpPlayers(season, nullptr, "user", nullptr);
    EXPECT_EQ(Titles(*players[1], P::TITLE_PLAYER_MVP), 1);
    EXPECT_EQ(season.MvpId, players[1]->Id);
    for (const std::size_t runnerUp : {3, 4, 2})
        EXPECT_EQ(Titles(*players[runnerUp], P::TITLE_PLAYER_MVP_CANDIDATE), 1) << runnerUp;
    EXPECT_TRUE(players[0]->ListTitles.empty());
    EXPECT_EQ(team->MvpCount, 1);
}

TEST_F(FootballAwarderTest, CoachOfTheYearRewardsThirteenWinsOrBeatingTheExpectation) {
    const auto user = AddTeam("user");
    const auto twelve = AddTeam("twelve");
    const auto thirteen = AddTeam("thirteen");
    const auto eight = AddTeam("eight");
    // Losses are derived from a season of 17 games, so wins and losses always add up to 17.
    const auto setRecord = [&](FootballTeam& team, int wins, int scored, int allowed) {
        season.getTeamStatsById(team.Id)->Wins = wins;
        season.getTeamStatsById(team.Id)->Loses = 17 - wins;
        team.PointsScored = scored;
        team.PointsAllowed = allowed;
    };
    setRecord(*user, 10, 300, 300);
    setRecord(*twelve, 12, 100, 400);
    setRecord(*thirteen, 13, 400, 100);
    setRecord(*eight, 8, 100, 400);
    // From thirteen wins on, the score is the win count itself. That puts it far above the other
    // rule, whose result is a difference of shares and stays below 1.
    EXPECT_DOUBLE_EQ(FootballAwarder::CoachOfTheYearScore(season, *thirteen), 13);
    // Eight wins in 17 games score nothing, even though 100 points scored against 400 allowed
    // promises little.
    EXPECT_EQ(FootballAwarder::CoachOfTheYearScore(season, *eight), 0);
    // Equal points scored and allowed give an expected share of 0.5. Ten wins of 17 are about
    // 0.588, so the score is about 0.088.
    EXPECT_NEAR(FootballAwarder::CoachOfTheYearScore(season, *user), 10.0 / 17 - 0.5, 1e-12);

    FootballAwarder::VoteForCoachOfTheYear(season, *user, nullptr);
    EXPECT_EQ(season.CoachYearTeamId, "thirteen");
    // The season records the winner, but a computer team receives no team title for it.
    EXPECT_TRUE(thirteen->ListTeamTitles.empty());
}

TEST(FootballPositionNamesTest, TheShippedArraysNameEveryCodeButTheTwoUnused) {
    const test::ShippedStrings strings;
    const auto names = strings.GetStringArray(FootballPlayerUiHelper::POSITIONS_KEY);
    const auto acronyms = strings.GetStringArray(FootballPlayerUiHelper::POSITIONS_ACRONYMS_KEY);
    ASSERT_EQ(names.size(), 17u);
    // Both lengths are asserted because the loop indexes the two arrays with the same code.
    ASSERT_EQ(acronyms.size(), 17u);
    for (std::size_t code = 0; code < names.size(); ++code) {
        // A code is an index into the arrays, so the two unused codes keep empty entries and the
        // later names stay in their places.
        const bool isUnused = code == 8 || code == 9;
        EXPECT_EQ(names[code].empty(), isUnused) << code;
        EXPECT_EQ(acronyms[code].empty(), isUnused) << code;
    }
    EXPECT_EQ(names[P::POSITION_QUATERBACK], "Quarterback");
    EXPECT_EQ(acronyms[P::POSITION_KICKOFF_RETURNER], "KR");
}

} // namespace
} // namespace xb
