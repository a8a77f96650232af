// A day's games and the daily upkeep: every unplayed game played once and
// carried into both teams, a failure that leaves the game to be played again,
// the new rival after a heavy loss, the league-wide days 30 and 39, the
// league's balance, injuries and interviews.

#include "baseball/DayFixtures.h"
#include "careers/IFranchisePlayerCareer.h"
#include "careers/MyFranchisePlayer.h"
#include "franchise/IGamePersonalities.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballGameStats.h"
#include "state/GameDayContext.h"
#include "text/INeverendingEngine.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace xb {
namespace {

// Takes the place of the storyline: it makes the rivalry real on the team, as the day's code may
// read it back, and notes the rival's id so a test can see whether one was made.
class RivalRecorder : public INeverendingEngine {
public:
    void Init(std::shared_ptr<const NeverendingData>) override {}
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(PlayerProfile&, SportsTeam& team, SportsTeam& rivalTeam, IPostmanEngine&) override {
        team.createNewRival(rivalTeam.Id);
        rivals.push_back(rivalTeam.Id);
    }
    void OnSeasonFinished(PlayerProfile&, SportsTeam&, SportsTeam*, bool, IPostmanEngine&) override {}
    bool HasStartedMorvathChapter(const PlayerProfile&) const override { return false; }
    void DisableRivalry(PlayerProfile&, SportsTeam&) override {}
    std::vector<std::string> rivals;
};

// Throws at the moment a played game is reported, which breaks off the day between playing the
// game and carrying its result into the teams.
class FailingPersonalities : public IGamePersonalities {
public:
    void OnGamePlayed(const SeasonConfig*, const SportsTeam&, const SportsTeam&, int, int, int) override {
        throw std::runtime_error("the personalities could not be stored");
    }
};

// Keeps only the latest player and line, so a test that finishes the day twice must check after
// each call.
class CareerRecorder : public IFranchisePlayerCareer {
public:
    const MyFranchisePlayer* GetPlayer() const override { return &player; }
    void OnGameEnd(Season&, SportsTeam&, SportsPlayer& played, PlayerGameLine stats) override {
        playerId = played.Id;
        // As gives null when the line belongs to another sport; the former line is then left as it
        // was.
        if (const auto* baseballLine = stats.As<BaseballGameStats>()) line = *baseballLine;
    }
    MyFranchisePlayer player;
    std::string playerId;
    BaseballGameStats line;
};

// Holds a small generated league and a day context pointing at the fixture's own profile, postman
// and storyline. Tests change the context or the calendar and then call PlayDay.
class DayGamesTest : public test::DayLeagueTest {
protected:
    DayGamesTest() : profile(season->ListTeams.front()->Id) {
        day.mail = postman.get();
        day.storyline = &storyline;
    }

    void PlayDay() { BaseballDayGames::GenerateGamesForCurrentDay(day); }
    BaseballTeam& UserTeam() const { return *season->ListTeams.front(); }
    const std::string& UserId() const { return UserTeam().Id; }
    // Counts a game twice, once as a win and once as a loss, so the two games of a four-team day
    // give 4.
    int GamesCounted() const {
        int games = 0;
        for (const auto& stats : season->ListTeamsStats)
            games += stats->Wins + stats->Loses;
        return games;
    }
    std::shared_ptr<BaseballGameScore> UserGame() const { return season->GetTodayTeamGameScore(UserId()); }
    // Day 1's games stand in for the games of `day`, which becomes today.
    void PlayDayOneGamesOn(int day) const {
        // Copied, not referenced: the resize below may move the strings of the list.
        const std::string dayOne = season->ListGamedaysIds[1];
        auto& ids = season->ListGamedaysIds;
        // The calendar covers only 10 days, while tests ask for days such as 50; the gap is filled
        // with empty ids.
        if (ids.size() <= static_cast<std::size_t>(day)) ids.resize(static_cast<std::size_t>(day) + 1);
        ids[static_cast<std::size_t>(day)] = dayOne;
        season->CurrentDay = day;
    }
    // Leaves the team without a game today.
    void RemoveGameOf(const std::string& teamId) const {
        // Acts on the current day's list, so CurrentDay has to be set first.
        std::erase(season->CurrentGameDay()->listGameScores, season->GetTodayTeamGameScore(teamId));
    }

    // Members are built in this order and the order matters: the profile takes its team from the
    // season, and the context refers to both.
    std::shared_ptr<BaseballSeason> season = MakeGeneratedLeague(4, 10);
    PlayerProfile profile;
    RivalRecorder storyline;
    GameDayContext day{*season, &profile, profile.TeamId};
};

TEST_F(DayGamesTest, EveryGameOfTheDayIsPlayedOnceIntoBothTeams) {
    PlayDay();
    for (const auto& gameScore : season->CurrentGameDay()->listGameScores) {
        EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED);
        EXPECT_NE(gameScore->homeTeamScore, gameScore->visitorTeamScore);
        const auto winner = season->GetTeamStatsById(gameScore->GetWinnerTeamId());
        EXPECT_EQ(winner->Wins, 1);
    }
    EXPECT_EQ(GamesCounted(), 4);
    // The second run finds the games completed and must add nothing, so the count stays at 4.
    PlayDay();
    EXPECT_EQ(GamesCounted(), 4);
}

TEST_F(DayGamesTest, AFailureBeforeTheResultReachesTheTeamsLeavesTheGameToPlay) {
    const auto game = UserGame();
    // Puts the user at home whatever the draw was, so the failure meets the same setup each time.
    if (game->visitorTeamId == UserId()) std::swap(game->homeTeamId, game->visitorTeamId);
    FailingPersonalities failing;
    day.personalities = &failing;
    EXPECT_THROW(PlayDay(), std::runtime_error);
    // An empty summary is what marks a game as still to be played; with it the score has to be
    // back at 0-0, or the replay would start from a half-stored result.
    EXPECT_FALSE(game->summary);
    EXPECT_EQ(game->homeTeamScore + game->visitorTeamScore, 0);
    day.personalities = nullptr;
    PlayDay();
    EXPECT_EQ(game->summary, BaseballDayGames::COMPLETED);
    const auto& stats = *season->GetTeamStatsById(UserId());
    EXPECT_EQ(stats.Wins + stats.Loses, 1);
    // Four again, not more: neither the broken run nor the replay may count a game twice.
    EXPECT_EQ(GamesCounted(), 4);
}

// The margin needed depends on the day. On day 9 a loss by 5 makes a rival and one by 4 does not;
// on day 50 a loss by 1 is enough; on day 3 even 12 runs are not; a 6-0 win never counts as a
// loss.
TEST_F(DayGamesTest, AHeavyLossMakesTheWinnerTheRival) {
    const struct {
        int day, userScore, otherScore;
        bool becomesRival;
    } cases[] = {{9, 0, 5, true}, {9, 0, 4, false}, {50, 0, 1, true}, {3, 0, 12, false}, {20, 6, 0, false}};
    for (const auto& c : cases) {
        // The former case may have left a rival on the team, and all cases share that team.
        UserTeam().RivalTeamId.clear();
        storyline.rivals.clear();
        PlayDayOneGamesOn(c.day);
        const auto game = UserGame();
        const bool isHome = game->homeTeamId == UserId();
        game->homeTeamScore = isHome ? c.userScore : c.otherScore;
        game->visitorTeamScore = isHome ? c.otherScore : c.userScore;
        // Marked as completed so that PlayDay keeps the score set by hand and only does what
        // follows a game.
        game->summary = BaseballDayGames::COMPLETED;
        PlayDay();
        const std::string opponent = isHome ? game->visitorTeamId : game->homeTeamId;
        EXPECT_EQ(storyline.rivals,
                  c.becomesRival ? std::vector<std::string>{opponent} : std::vector<std::string>{})
            << c.day << " " << c.userScore << "-" << c.otherScore;
    }
}

TEST_F(DayGamesTest, ARivalryResultIsReadOnlyOnTheDayOfTheGame) {
    UserTeam().HasRecentlyWonAgainstRival = true;
    // With no game today, yesterday's flag has to be cleared rather than carried on.
    RemoveGameOf(UserId());
    PlayDay();
    EXPECT_FALSE(UserTeam().HasRecentlyWonAgainstRival.has_value());
    season->CurrentDay = 1;
    const auto game = UserGame();
    // Whoever the draw gave as today's opponent becomes the rival, so playing the day must set the
    // flag again, to either value.
    UserTeam().RivalTeamId = game->homeTeamId == UserId() ? game->visitorTeamId : game->homeTeamId;
    PlayDay();
    EXPECT_TRUE(UserTeam().HasRecentlyWonAgainstRival.has_value());
}

TEST_F(DayGamesTest, DaysThirtyAndThirtyNineReachTeamsWithoutAGame) {
    BaseballTeam& idle = *season->ListTeams.back();
    for (const auto& player : idle.GetListAllPlayers()) {
        // Energy and the restriction are set to values that the two special days have to change,
        // on a team that plays no game which could change them instead.
        player->changeEnergy(20);
        player->CurrentContract->IsRestrictedByFa = true;
    }
    season->CurrentDay = 1;
    // Taking the game out of day 1 is enough for both special days, because PlayDayOneGamesOn
    // reuses that same list of games.
    RemoveGameOf(idle.Id);
    for (const int day : {BaseballDayGames::FREE_AGENCY_RESTRICTION_DAY, BaseballDayGames::REST_DAY}) {
        PlayDayOneGamesOn(day);
        PlayDay();
    }
    for (const auto& player : idle.GetListAllPlayers()) {
        EXPECT_EQ(player->Energy(), 100) << player->Name;
        EXPECT_FALSE(player->CurrentContract->IsRestrictedByFa) << player->Name;
    }
}

// The rows stand on both sides of each limit: 0.268 is still 2 and 0.2681 is 3, 0.243 is still 0
// and 0.2429 is -1. NaN, which a league without at-bats would give as 0 over 0, has to count as
// balanced.
TEST_F(DayGamesTest, TheLeaguesBattingAverageSetsItsBalance) {
    const struct {
        double average;
        int level;
    } levels[] = {{0.27, 3},    {0.2681, 3}, {0.268, 2},       {0.26, 2},    {0.258, 1},
                  {0.253, 0},   {0.25, 0},   {0.243, 0},       {0.2429, -1}, {0.238, -1},
                  {0.2379, -2}, {0.23, -2},  {std::nan(""), 0}};
    for (const auto& c : levels)
        EXPECT_EQ(BaseballDayGames::GetBalanceLevel(c.average), c.level) << c.average;
    for (const auto& team : season->ListTeams)
        for (const auto& batter : team->listBatters) {
            // Every batter gets 230 hits in 1000 at-bats and no season figures, so the league
            // average is 0.23 whatever was generated, and the level is -2.
            batter->initialAtBat = 1000;
            batter->initialHits = 230;
            batter->seasonAtBat = batter->seasonHits = 0;
        }
    BaseballDayGames::BalancePitching(*season);
    EXPECT_EQ(season->ShouldBalancePitching, -2);
}

// Days 7 and 75 lie just outside the span and day 74 is inside it. Day 40 is inside too, but there
// a UniqueId protects every player.
TEST_F(DayGamesTest, InjuriesSpareTheFirstAndTheLastWeeks) {
    season->AreInjuriesEnabled = true;
    const auto injured = [&] {
        int count = 0;
        for (const auto& player : season->GetAllListPlayers())
            count += player->IsInjured() ? 1 : 0;
        return count;
    };
    for (const int today : {7, 75}) {
        season->CurrentDay = today;
        // Injuries are a matter of chance, so the day is repeated 300 times; one quiet run would
        // prove nothing.
        for (int i = 0; i < 300; ++i)
            BaseballDayGames::ManageInjuries(day);
        EXPECT_EQ(injured(), 0) << today;
    }
    for (const auto& player : season->GetAllListPlayers())
        player->UniqueId = "legend";
    season->CurrentDay = 40;
    for (int i = 0; i < 300; ++i)
        BaseballDayGames::ManageInjuries(day);
    EXPECT_EQ(injured(), 0);
    for (const auto& player : season->GetAllListPlayers())
        player->UniqueId.clear();
    season->CurrentDay = 74;
    for (int i = 0; i < 300; ++i)
        BaseballDayGames::ManageInjuries(day);
    EXPECT_GT(injured(), 0);
    int userInjured = 0;
    for (const auto& player : UserTeam().GetListAllPlayers())
        userInjured += player->IsInjured() ? 1 : 0;
    // Computer teams' injuries send no letter, and a player of the user's must be reported once
    // only, so letters and injured players match.
    EXPECT_EQ(static_cast<int>(postman->injuryReports.size()), userInjured);
}

TEST_F(DayGamesTest, TheFranchisePlayerGetsHisOwnLineOfTheDay) {
    CareerRecorder career;
    day.franchisePlayer = &career;
    PlayDay();
    const auto game = UserGame();
    const bool isHome = game->homeTeamId == UserId();
    // The user's starter opened the opponents' half of the first inning.
    const auto& facedByStarter = isHome ? *game->VisitorHitResults : *game->HomeHitResults;
    const std::string starterId(facedByStarter.at(1).front().hitterId());
    const struct {
        std::string playerId;
        bool isPitcher;
    } cases[] = {{UserTeam().BattingLineup().front()->Id, false}, {starterId, true}};
    for (const auto& c : cases) {
        career.player.PlayerId = c.playerId;
        // The day's games are already played; this only looks up the chosen player's line in them,
        // so it can be run for the batter and then the pitcher.
        BaseballDayGames::FinishFranchisePlayerDay(day);
        EXPECT_EQ(career.playerId, c.playerId);
        // The line is judged by the player's role. Walks are added for the batter because a walk
        // is no official at-bat, and a lead-off man may have nothing else.
        if (c.isPitcher)
            EXPECT_GT(career.line.InningsAsNumber, 0) << c.playerId;
        else
            EXPECT_GT(career.line.AtBat + career.line.Walks, 0) << c.playerId;
    }
}

// Days 10 and 69 are the first and last possible ones. The two rows on day 20 show that the
// preseason or the playoffs each rule an interview out on a day that would otherwise do.
TEST_F(DayGamesTest, InterviewsAreOnlyPossibleMidSeason) {
    const struct {
        int day;
        bool preseason, playoffs, possible;
    } cases[] = {{9, false, false, false},  {10, false, false, true}, {69, false, false, true},
                 {70, false, false, false}, {20, true, false, false}, {20, false, true, false}};
    for (const auto& c : cases) {
        season->CurrentDay = c.day;
        season->IsPreseason = c.preseason;
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        EXPECT_EQ(BaseballDayGames::CanHaveInterview(*season), c.possible) << c.day;
        // Only the impossible days are checked here; where an interview is possible, this test
        // leaves the second answer open.
        if (!c.possible) {
            EXPECT_FALSE(BaseballDayGames::ShouldHaveInterview(*season)) << c.day;
        }
    }
}

} // namespace
} // namespace xb
