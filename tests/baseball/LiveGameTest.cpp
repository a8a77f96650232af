// The user's game as the live screen plays it: one game whatever the way it is
// followed, a stored game taken up only when it is today's, and the pace of
// timed and tapped plays.

#include "baseball/DayFixtures.h"
#include "baseball/GameFixtures.h"
#include "franchise/IPersonalityEvents.h"
#include "model/GlobalPlayerProfile.h"
#include "model/MinorCoach.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "sports/baseball/LiveGamePace.h"
#include "sports/baseball/LiveGameRandom.h"
#include "state/GameDayContext.h"
#include "store/RecordCodec.h"
#include "support/IdleEngines.h"
#include "text/IChronicleRecorder.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace xb {
namespace {

// What a game reports to the chronicle and the personalities, as lines.
class Recorder : public IChronicleRecorder, public IPersonalityEvents {
public:
    // The type is written as its integer, so reports of both overloads and of the personality
    // events end up as plain text that two runs can compare line by line.
    void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                      const std::string& team2Id) override {
        lines.push_back(std::to_string(static_cast<int>(type)) + " " + playerId + " " + teamId + " " +
                        team2Id);
    }
    void AddChronicle(ChronicleType type, const std::string& winnerTeamId, const std::string& loserTeamId,
                      int winnerScore, int loserScore) override {
        lines.push_back(std::to_string(static_cast<int>(type)) + " " + winnerTeamId + " " + loserTeamId +
                        " " + std::to_string(winnerScore) + "-" + std::to_string(loserScore));
    }
    void OnPlayerScoring(const SportsTeam& coachTeam, const SportsPlayer& player) override {
        lines.push_back("scoring " + coachTeam.Id + " " + player.Id);
    }
    void OnPlayerHumiliatedByTeam(const SportsTeam& coachTeam, const SportsPlayer& player,
                                  const SportsTeam& secondTeam) override {
        lines.push_back("humiliated " + coachTeam.Id + " " + player.Id + " " + secondTeam.Id);
    }
    // Kept in the order of the calls, so comparing two recordings also compares the order in which
    // the events were reported.
    std::vector<std::string> lines;
};

class LiveGameTest : public test::DayLeagueTest {
protected:
    // Keeps the season, the coach's own game of the day and the coach's team id together, so that
    // a test can build as many day contexts as it needs over the same season. The profile stays
    // null unless a test passes one.
    struct Today {
        std::shared_ptr<BaseballSeason> season;
        std::shared_ptr<BaseballGameScore> gameScore;
        std::string coachId;

        GameDayContext Day(PlayerProfile* profile = nullptr) const { return {*season, profile, coachId}; }
    };

    // The same league and the same game stream for every call.
    Today MakeToday() {
        // Two seeds are needed: the first fixes the generated league, the second restarts the
        // stream so that the game's draws do not depend on how many the generation used up.
        RandomExtension::Seed(41);
        Today today;
        today.season = MakeGeneratedLeague(4, 10);
        today.coachId = today.season->ListTeams.front()->Id;
        today.gameScore = today.season->GetTodayTeamGameScore(today.coachId);
        RandomExtension::Seed(2027);
        return today;
    }

    // The score followed by both sides' encoded hit results. Two games are equal here only when
    // the recorded hits agree too, so a matching score reached by other plays still fails.
    static std::string Played(const BaseballGame& game) {
        return std::to_string(game.HomeTeamScore) + "-" + std::to_string(game.VisitorTeamScore) +
               RecordCodec::Encode(game.homeHitResults) + RecordCodec::Encode(game.visitorHitResults);
    }
};

TEST_F(LiveGameTest, SkippedOrPlayedWithABreakAndAReloadItIsTheSameGame) {
    Today skipped = MakeToday();
    auto straight = BaseballLiveGame::StartOrResume(skipped.Day(), *skipped.gameScore, nullptr);
    BaseballLiveGame::PlayToEnd(*straight);

    // The straight game is already over when this call seeds the stream again. Playing the two
    // games in turns would have them draw from one stream, and neither would be repeatable.
    Today watched = MakeToday();
    auto first = BaseballLiveGame::StartOrResume(watched.Day(), *watched.gameScore, nullptr);
    for (int play = 0; play < 25; ++play)
        first->PlayNextPitch();
    // Left and taken up again from the stored copy, as after the app was closed.
    store->SaveCurrentGame(first);
    // The save has to be finished before the store is restarted and read again. The check that the
    // stored game is another object than the first then proves that it was really reloaded and not
    // handed back from memory.
    saver->WaitForPendingSaves();
    store->RestartGame();
    const auto stored = store->GetCurrentGame();
    ASSERT_TRUE(stored);
    ASSERT_NE(stored, first);
    auto resumed = BaseballLiveGame::StartOrResume(watched.Day(), *watched.gameScore, stored);
    // Resuming returns the stored object itself, with no copy made, and the checks below expect
    // the inning, the outs, the turn and the runners as they were left.
    EXPECT_EQ(resumed, stored);
    EXPECT_EQ(Played(*resumed), Played(*first));
    EXPECT_EQ(resumed->currentInning, first->currentInning);
    EXPECT_EQ(resumed->numberOfOuts, first->numberOfOuts);
    EXPECT_EQ(resumed->currentTurn, first->currentTurn);
    // Runners are compared by Id because the reloaded game is a separate object. An empty base
    // gives an empty string, so a runner found on one side only is a difference.
    for (int base = 0; base < 3; ++base) {
        const BaseballBatter* before[] = {first->RunnerOnFirstBase(), first->RunnerOnSecondBase(),
                                          first->RunnerOnThirdBase()};
        const BaseballBatter* after[] = {resumed->RunnerOnFirstBase(), resumed->RunnerOnSecondBase(),
                                         resumed->RunnerOnThirdBase()};
        EXPECT_EQ(before[base] ? before[base]->Id : "", after[base] ? after[base]->Id : "");
    }
    // After 25 plays, a save and a reload, the rest must come out exactly as in the game played in
    // one go. One extra draw from the stream along the way would shift the plays that follow.
    BaseballLiveGame::PlayToEnd(*resumed);

    EXPECT_TRUE(straight->IsFinished);
    EXPECT_EQ(Played(*resumed), Played(*straight));
}

TEST_F(LiveGameTest, AStoredGameOfOtherTeamsIsNotResumed) {
    Today today = MakeToday();
    const auto& teams = today.season->ListTeams;
    const auto& home = today.season->GetBaseballTeamById(today.gameScore->homeTeamId);
    const auto& visitor = today.season->GetBaseballTeamById(today.gameScore->visitorTeamId);
    std::shared_ptr<BaseballTeam> stranger;
    // Picks a team that is neither of today's two; the last one found wins, and which one it is
    // does not matter.
    for (const auto& team : teams)
        if (team != home && team != visitor) stranger = team;
    ASSERT_TRUE(stranger);

    // Only the same two teams in the same roles are resumed. With home and visitor exchanged the
    // game is refused, as it is with one foreign team or with no teams set.
    const struct {
        std::shared_ptr<BaseballGame> stored;
        bool isResumed;
    } cases[] = {
        {std::make_shared<BaseballGame>(home, visitor), true},
        {std::make_shared<BaseballGame>(visitor, home), false},
        {std::make_shared<BaseballGame>(home, stranger), false},
        {std::make_shared<BaseballGame>(), false},
    };
    for (const auto& c : cases) {
        const auto game = BaseballLiveGame::StartOrResume(today.Day(), *today.gameScore, c.stored);
        // Pointer equality tells the two outcomes apart: a resumed game is the stored object, a
        // refused one is replaced by a new object.
        EXPECT_EQ(game == c.stored, c.isResumed);
        // These hold on both paths. The stored games were built from their teams alone, so the
        // resumed one must also be given the coach's team.
        EXPECT_TRUE(BaseballLiveGame::IsGameOf(*game, *today.gameScore));
        EXPECT_EQ(game->CoachTeamId, today.coachId);
    }
}

TEST_F(LiveGameTest, ANewGameTakesTheSeasonsOptionsAndTheChallengeMakesItHarder) {
    Today today = MakeToday();
    today.season->ShouldBalancePitching = 2;
    PlayerProfile profile(today.coachId);
    profile.IsNextGameDuzevuridiChallenge = true;
    // No stored game is passed, so the season's option and the profile's challenge flag must both
    // reach the newly made game.
    const auto game = BaseballLiveGame::StartOrResume(today.Day(&profile), *today.gameScore, nullptr);
    EXPECT_EQ(game->shouldBalancePitching, 2);
    ASSERT_TRUE(game->GameConfig);
    EXPECT_EQ(game->GameConfig->UserTeamId, today.coachId);
    EXPECT_TRUE(game->GameConfig->IsHardMode);

    // The same call succeeded just above; only the home team's id changes, to one the season does
    // not have, and that alone must make it throw.
    today.gameScore->homeTeamId = "gone";
    EXPECT_THROW(BaseballLiveGame::StartOrResume(today.Day(&profile), *today.gameScore, nullptr),
                 std::invalid_argument);
}

TEST_F(LiveGameTest, TheFinishedGameIsTheDaysResultAndTheDayIsToBeFinished) {
    Today today = MakeToday();
    PlayerProfile profile(today.coachId);
    GameDayContext day = today.Day(&profile);
    day.mail = postman.get();
    const auto game = BaseballLiveGame::StartOrResume(day, *today.gameScore, nullptr);
    // Closing is refused while the game is still running; the same game can be closed once it has
    // been played to its end.
    EXPECT_THROW(BaseballLiveGame::Close(day, *game), std::logic_error);
    BaseballLiveGame::PlayToEnd(*game);

    const BaseballGameScore result = BaseballLiveGame::Close(day, *game);
    EXPECT_TRUE(today.season->HasToFinishDay);
    EXPECT_TRUE(today.gameScore->HasBeenPlayed());
    EXPECT_EQ(today.gameScore->homeTeamScore, game->HomeTeamScore);
    EXPECT_EQ(today.gameScore->visitorTeamScore, game->VisitorTeamScore);
    EXPECT_EQ(result.GetWinnerTeamId(), game->WinnerTeam().Id);
    // The seed decides who wins, so the sum is checked: in a new season the coach's team must have
    // exactly one result, a win or a loss.
    const auto& stats = *today.season->GetTeamStatsById(today.coachId);
    EXPECT_EQ(stats.Wins + stats.Loses, 1);
}

// The story of the coach's game is written before the day's other games:
// each of their clubs still has its game to play, the two that just met none.
TEST_F(LiveGameTest, TheStoryKnowsWhichClubsStillPlayToday) {
    Today today = MakeToday();
    PlayerProfile profile(today.coachId);
    GameDayContext day = today.Day(&profile);
    day.mail = postman.get();
    const auto game = BaseballLiveGame::StartOrResume(day, *today.gameScore, nullptr);
    BaseballLiveGame::PlayToEnd(*game);
    const BaseballGameScore result = BaseballLiveGame::Close(day, *game);

    // Closing comes first because its result names the game that is no longer counted among those
    // left.
    const auto left = BaseballLiveGame::GamesLeftToday(*today.season, result);
    EXPECT_EQ(left.count(result.homeTeamId), 0u);
    EXPECT_EQ(left.count(result.visitorTeamId), 0u);
    // Rebuilt from the calendar, leaving out the closed game by its id. Both clubs of each other
    // game gain one, so a club with two games still to play would count 2.
    std::map<std::string, int> expected;
    for (const auto& other : today.season->CurrentGameDay()->listGameScores) {
        if (other->id == result.id) continue;
        ++expected[other->homeTeamId];
        ++expected[other->visitorTeamId];
    }
    // A day with no other game would make the comparison below pass on two empty maps.
    EXPECT_FALSE(expected.empty());
    // Whole maps are compared, so a club without a game left must be absent and not listed with a
    // zero.
    EXPECT_EQ(left, expected);
}

TEST_F(LiveGameTest, TheLiveGameReportsToTheDaysEnginesAsTheDaysOwnGamesDo) {
    std::size_t reported = 0;
    for (const int seed : {3, 5, 8, 13, 21}) {
        // Indexed by the live flag: place 1 holds the live game's reports, place 0 those of the
        // day's own engine.
        std::vector<std::string> lines[2];
        for (const bool live : {true, false}) {
            Today today = MakeToday();
            // Replaces the seed set by MakeToday, so the league stays the same while each seed
            // gives its own game. Both ways of playing start from the same seed, which is what
            // makes their reports comparable.
            RandomExtension::Seed(static_cast<std::uint64_t>(seed));
            PlayerProfile profile(today.coachId);
            Recorder recorder;
            GameDayContext day = today.Day(&profile);
            day.mail = postman.get();
            day.chronicle = &recorder;
            day.gamePersonalities = &recorder;
            if (live) {
                BaseballLiveGame::PlayToEnd(*BaseballLiveGame::StartOrResume(day, *today.gameScore, nullptr));
            } else {
                // The day's engine looks its teams up by id, so the map is filled from the
                // season's whole list.
                BaseballDayGames::TeamsById teams;
                for (const auto& team : today.season->ListTeams)
                    teams.emplace(team->Id, team);
                BaseballDayGames::GenerateScoreForGameScore(day, *today.gameScore, teams);
            }
            lines[live] = recorder.lines;
        }
        EXPECT_EQ(lines[true], lines[false]) << "seed " << seed;
        reported += lines[true].size();
    }
    // Without this, a recorder that is never called would pass, since empty lists are equal to
    // each other.
    EXPECT_GT(reported, 0u);
}

TEST_F(LiveGameTest, AClosedGameUnlocksMidSeasonAndTheWinsAchievementsThenStoresThemOnce) {
    // Logs the calls in order: an unlock by its index, or -1 if it asks to be saved at once, and
    // -100 for the final save. Since no expected list holds -1, every unlock must leave the saving
    // to the single call at the end.
    struct Unlocks : test::IdleFranchise {
        bool UnlockAchievement(const Season&, int index, bool save) override {
            tried.push_back(save ? -1 : index);
            return true;
        }
        void SaveAchievements() override { tried.push_back(-100); }
        std::vector<int> tried;
    };
    // Index 3 follows the middle day, won or lost. Indexes 0 and 2 need a win, as the lost rows
    // with 30 wins show; 2 comes with 10 or 20 wins but not with 9. Index 21 comes with the streak
    // W19 and neither with W3 nor with W20.
    const struct {
        bool won;
        bool midSeason;
        int wins;
        const char* streak;
        std::vector<int> expected;
    } cases[] = {
        {false, false, 30, "L1", {-100}},
        {false, true, 30, "L2", {3, -100}},
        {true, false, 9, "W19", {0, 21, -100}},
        {true, true, 10, "W3", {3, 0, 2, -100}},
        {true, false, 20, "W20", {0, 2, -100}},
    };
    for (const auto& c : cases) {
        Today today = MakeToday();
        GameDayContext day = today.Day();
        Unlocks franchise;
        day.franchise = &franchise;
        const auto game = BaseballLiveGame::StartOrResume(day, *today.gameScore, nullptr);
        BaseballLiveGame::PlayToEnd(*game);
        const bool coachAtHome = game->HomeTeam->Id == today.coachId;
        // The calendar decides whether the coach plays at home, so the score is set from both
        // facts. A win away gives true == false, hence 2 for the home side and 5 for the visitors;
        // a loss away gives false == false, hence 5 to 2.
        game->HomeTeamScore = c.won == coachAtHome ? 5 : 2;
        game->VisitorTeamScore = c.won == coachAtHome ? 2 : 5;
        // Integer division, so an odd season length rounds down: 81 days give day 40. The other
        // rows use the day right after, which must not count as the middle.
        const int middle = today.season->DaysInSeason() / 2;
        today.season->CurrentDay = c.midSeason ? middle : middle + 1;
        // Set after the game has been played, and the game is never closed here, so the unlocks
        // see exactly the wins and streak of the row.
        auto& record = *today.season->GetTeamStatsById(today.coachId);
        record.Wins = c.wins;
        record.Streak = c.streak;

        BaseballLiveGame::UnlockAchievements(day, *game);
        EXPECT_EQ(franchise.tried, c.expected) << c.won << " " << c.wins << " " << c.streak;
    }
}

TEST(LiveGameCoachTest, AGoodBattingCoachSuggestsTheBestBatForTheMatchup) {
    const auto team = test::MakeTeam({"bench"});
    // Career OPS of twice hits over 100 at-bats.
    const auto batter = [&](std::size_t index, int hits, int hand) {
        auto candidate = team->listBatters[index];
        candidate->initialAtBat = 100;
        candidate->initialHits = hits;
        candidate->hand = hand;
        return candidate;
    };
    // A copy, so giving it a hand leaves the team's own pitcher as he was.
    BaseballPitcher pitcher = *team->listPitchers[0];
    pitcher.hand = BaseballPlayer::HAND_RIGHT;
    const int right = BaseballPlayer::HAND_RIGHT;
    const int left = BaseballPlayer::HAND_LEFT;
    const auto coach = [](int bonus) {
        auto made = std::make_shared<MinorCoach>();
        made->BatterBonus = bonus;
        return made;
    };
    // Twice the hits over 100 gives .40, .60 and .50 in the first row, so place 1 is suggested.
    // Batting from the other side makes up for .58 against .60 but not for .54 against .60, and
    // equal bats keep the first place. A coach at 50 makes a suggestion; one at 49, no coach or an
    // empty bench gives -1.
    const struct {
        int coachBonus;
        std::vector<std::pair<int, int>> bench;
        int expected;
    } cases[] = {
        {80, {{20, right}, {30, right}, {25, right}}, 1},
        // OPS .58 from the other side beats .60 from the same side.
        {50, {{30, right}, {29, left}}, 1},
        {50, {{30, right}, {27, left}}, 0},
        {90, {{25, left}, {25, left}}, 0},
        {49, {{20, right}, {30, right}}, -1},
        {-1, {{20, right}, {30, right}}, -1},
        {90, {}, -1},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<BaseballBatter>> bench;
        // The size is read before the batter is added, so the places run 0, 1, 2: each entry takes
        // another batter, and his place on the bench is the number expected back.
        for (const auto& [hits, hand] : c.bench)
            bench.push_back(batter(bench.size(), hits, hand));
        // A negative bonus in a row stands for having no batting coach at all, passed on as a null
        // pointer.
        const auto battingCoach = c.coachBonus < 0 ? nullptr : coach(c.coachBonus);
        EXPECT_EQ(BaseballLiveGame::SuggestedPinchHitter(bench, &pitcher, battingCoach.get()), c.expected)
            << c.coachBonus << " " << c.bench.size();
    }
}

TEST(LiveGameTutorialTest, ATutorialEndsWithAGamePlayedAfterTheFirstDay) {
    // The tutorial must have been started (step above 0) and the day must be past the first: step
    // 1 ends on day 2 but not on day 1, and step 0 does not end even on day 5.
    const struct {
        int step;
        bool finished;
        int day;
        bool ends;
    } cases[] = {{1, false, 2, true},
                 {3, false, 40, true},
                 {1, false, 1, false},
                 {0, false, 5, false},
                 {2, true, 5, false}};
    for (const auto& c : cases) {
        GlobalPlayerProfile profile;
        profile.CurrentTutorialStep = c.step;
        profile.HasFinishedTutorial = c.finished;
        // The return value reports the change, not the state: a tutorial that was already finished
        // gives false and yet stays finished.
        EXPECT_EQ(BaseballLiveGame::FinishTutorial(profile, c.day), c.ends) << c.step << " " << c.day;
        EXPECT_EQ(profile.HasFinishedTutorial, c.finished || c.ends);
    }
}

TEST(LiveGameRandomTest, DrawsApartFromTheGameLeaveItsStreamAndStillVary) {
    RandomExtension::Seed(9);
    // The value the stream gives first after seed 9, kept as the reference. The wide range makes a
    // chance match very unlikely.
    const int next = RandomExtension::NextInt(0, 1 << 30);
    RandomExtension::Seed(9);
    std::set<int> apart;
    for (int draw = 0; draw < 20; ++draw)
        apart.insert(LiveGameRandom::Apart([] { return RandomExtension::NextInt(0, 1 << 30); }));
    // After twenty draws apart the main stream must still give its first value; a single draw
    // taken from it would show here.
    EXPECT_EQ(RandomExtension::NextInt(0, 1 << 30), next);
    // Guards against draws apart that restart from the same point and repeat one value each time.
    EXPECT_GT(apart.size(), 1u);
}

TEST(LiveGamePaceTest, TheWaitFollowsTheViewTheSpeedAndTheTune) {
    // With a tune of 0 or less, the slow speed or the field view is enough for 1200, and the two
    // do not add up; with neither it is 900. A tune from 1 up replaces the result, even when both
    // are set.
    const struct {
        bool slow, field;
        int tune, expected;
    } cases[] = {{false, false, -1, 900}, {false, true, -1, 1200}, {true, false, -1, 1200},
                 {true, true, 0, 1200},   {false, false, 1, 1},    {true, true, 400, 400}};
    for (const auto& c : cases)
        EXPECT_EQ(LiveGamePace::LoopDuration(c.slow, c.field, c.tune), c.expected);
}

TEST(LiveGamePaceTest, PlaysCloserThanAThirdOfASecondToTheLastAreRefused) {
    LiveGamePace pace;
    // The very first play is accepted even at time zero, so a new pace must not behave as if a
    // play had just started.
    EXPECT_TRUE(pace.TryStartPlay(0.0));
    EXPECT_FALSE(pace.TryStartPlay(0.2));
    // A refused play does not move the mark.
    EXPECT_TRUE(pace.TryStartPlay(0.3));
    // Measured from the play accepted at 0.3, this is only 0.29 later. Counted from 0.0 it would
    // be far enough, so the refusal shows that an accepted play does move the mark.
    EXPECT_FALSE(pace.TryStartPlay(0.59));
    EXPECT_TRUE(pace.TryStartPlay(5.0));
}

} // namespace
} // namespace xb
