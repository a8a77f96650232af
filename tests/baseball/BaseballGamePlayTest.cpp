/*
 * Plays single pitches from prepared baseball situations and checks the bases, score, outs, season
 * totals and entry list they leave behind. Most tests fill a GameMoment, then either hand it to
 * PlayUntil with the code they want or build it with MakeMoment, seed RandomExtension and call
 * PlayNextPitch. The resulting MomentGame gives access to the game, batter, pitcher and starting
 * runners, so results can be matched to the people who were set up. Where an outcome depends on
 * chance, a loop over fixed seeds looks for it or counts it. The entry list opens with the
 * pitcher's own entry, so the play itself is read from index 1.
 */
#include "GameFixtures.h"
#include "franchise/ISkillBonusSource.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::GameMoment;
using test::MomentGame;

std::vector<int> Codes(std::span<const GameHit> entries) {
    std::vector<int> codes;
    for (const GameHit& hit : entries)
        codes.push_back(hit.result);
    return codes;
}

// The bases as "B-1": who stands on first, second and third (B the batter,
// 1 to 3 the runner who started on that base, - nobody).
std::string Bases(const MomentGame& made) {
    std::string bases;
    // The list order fixes the string order: first, second, third.
    for (BaseballBatter* runner :
         {made.game->RunnerOnFirstBase(), made.game->RunnerOnSecondBase(), made.game->RunnerOnThirdBase()}) {
        char c = '-';
        // Players are matched by pointer, not by name or id. A runner who is neither the batter
        // nor one of the three starting runners would show as '-', the same as an empty base.
        if (runner && runner == made.batter) c = 'B';
        for (int base = 0; base < 3; ++base) {
            if (runner && runner == made.runners[base]) c = static_cast<char>('1' + base);
        }
        bases += c;
    }
    return bases;
}

// Builds a moment with the visitors batting and their stealing turned down to 0, so that a steal
// does not take the place of the hit under test. Callers that need another kind of pitcher replace
// home.pitchers afterwards.
GameMoment BaseRunning(const test::BatterProfile& hitter,
                       std::array<std::optional<test::BatterProfile>, 3> runners) {
    GameMoment moment;
    moment.visitors.stealStrategy = 0;
    moment.home.pitchers = test::ControlPitcher();
    moment.batter = hitter;
    moment.runners = runners;
    return moment;
}

TEST(BaseballGamePlay, RunnersAfterAHit) {
    const auto slow = test::SlowRunner(), fast = test::FastRunner();
    const auto none = std::optional<test::BatterProfile>();
    // One number, runs, stands for the visitors' score, the batter's RBI and the counts of RUN and
    // RBI entries. That works because the game starts without a score and every run here is driven
    // in by the batter.
    struct Case {
        const char* name;
        test::BatterProfile hitter;
        std::array<std::optional<test::BatterProfile>, 3> runners;
        int code;
        const char* bases;
        int runs;
        int runnersOut;
    };
    // The slow and fast rows come in pairs: the same hit with the same base occupied gives an out
    // at the plate or a run, depending only on the runner. With fast runners on first and third, a
    // single gives "B-1": the batter on first, the man from first on third, and the man from third
    // home for the one run.
    const Case cases[] = {
        {"single, slow runner on third",
         test::SinglesHitter(),
         {none, none, slow},
         GameHit::SINGLE,
         "B--",
         0,
         1},
        {"single, fast runner on third",
         test::SinglesHitter(),
         {none, none, fast},
         GameHit::SINGLE,
         "B--",
         1,
         0},
        {"triple, slow runner on first",
         test::TriplesHitter(),
         {slow, none, none},
         GameHit::TRIPLE,
         "--B",
         0,
         1},
        {"triple, fast runner on first",
         test::TriplesHitter(),
         {fast, none, none},
         GameHit::TRIPLE,
         "--B",
         1,
         0},
        {"double, slow runner on second",
         test::DoublesHitter(),
         {none, slow, none},
         GameHit::DOUBLE,
         "-B-",
         0,
         1},
        {"double, fast runner on second",
         test::DoublesHitter(),
         {none, fast, none},
         GameHit::DOUBLE,
         "-B-",
         1,
         0},
        {"double, fast runner on first",
         test::DoublesHitter(),
         {fast, none, none},
         GameHit::DOUBLE,
         "-B-",
         1,
         0},
        {"single, fast runners on first and third",
         test::SinglesHitter(),
         {fast, none, fast},
         GameHit::SINGLE,
         "B-1",
         1,
         0},
        {"single, fast on first, slow on second",
         test::SinglesHitter(),
         {fast, slow, none},
         GameHit::SINGLE,
         "B-1",
         0,
         1},
        {"single, fast on first and second",
         test::SinglesHitter(),
         {fast, fast, none},
         GameHit::SINGLE,
         "B-1",
         1,
         0},
        {"home run, bases loaded", test::PowerHitter(), {slow, slow, slow}, GameHit::HOMERUN, "---", 4, 0},
    };
    for (const Case& c : cases) {
        const MomentGame made = test::PlayUntil(BaseRunning(c.hitter, c.runners), c.code);
        const BaseballGame& game = *made.game;
        EXPECT_EQ(Bases(made), c.bases) << c.name;
        EXPECT_EQ(game.VisitorTeamScore, c.runs) << c.name;
        // The moments start with nobody out and a hit adds no out of its own, so the total equals
        // the runners thrown out.
        EXPECT_EQ(game.numberOfOuts, c.runnersOut) << c.name;
        EXPECT_EQ(made.batter->seasonRbi, c.runs) << c.name;
        // Season innings grow by 0.3 for an out, not by a third, so one runner thrown out gives
        // 0.3.
        EXPECT_DOUBLE_EQ(made.pitcher->SeasonInningsPlayed, c.runnersOut * 0.3) << c.name;
        int runEntries = 0, rbiEntries = 0, runnerOuts = 0;
        for (const GameHit& hit : made.Entries()) {
            runEntries += hit.result == GameHit::RUN;
            rbiEntries += hit.result == GameHit::RBI;
            // The flag separates a runner thrown out from a batter's plain out, which carries the
            // same OUT code.
            runnerOuts += hit.result == GameHit::OUT && hit.IsRunnerOut;
        }
        EXPECT_EQ(runEntries, c.runs) << c.name;
        EXPECT_EQ(rbiEntries, c.runs) << c.name;
        EXPECT_EQ(runnerOuts, c.runnersOut) << c.name;
        // Index 0 holds the pitcher's PITCHING entry; the hit comes next, ahead of the runs and
        // outs it causes.
        EXPECT_EQ(made.Entries()[1].result, c.code) << c.name;
    }
}

TEST(BaseballGamePlay, HomeRunWithTheBasesEmpty) {
    const MomentGame made = test::PlayUntil(BaseRunning(test::PowerHitter(), {}), GameHit::HOMERUN);
    const std::string& id = made.batter->Id;
    // An assertion that stops the test, because the loop below indexes up to entry 3.
    ASSERT_EQ(made.Entries().size(), 4u);
    // Starts at 1 to pass over the pitcher's entry. The hit, the RBI and the run all belong to the
    // batter, who drives himself in.
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(made.Entries()[i].hitterId(), id);
    EXPECT_EQ(Codes(made.Entries()),
              (std::vector<int>{GameHit::PITCHING, GameHit::HOMERUN, GameHit::RBI, GameHit::RUN}));
    EXPECT_EQ(made.batter->seasonRbi, 1);
    EXPECT_EQ(made.batter->seasonHomeruns, 1);
    EXPECT_EQ(made.batter->seasonRuns, 1);
    EXPECT_EQ(made.pitcher->seasonHomeruns, 1);
    EXPECT_EQ(made.pitcher->seasonRuns, 1);
    EXPECT_TRUE(made.game->IsLastHitHomerun());
}

TEST(BaseballGamePlay, WalksForceTheRunners) {
    const auto slow = test::SlowRunner();
    const auto none = std::optional<test::BatterProfile>();
    struct Case {
        std::array<std::optional<test::BatterProfile>, 3> runners;
        const char* bases;
        int runs;
    };
    // A runner moves only when the bases behind him are full. A man on second alone stays there
    // ("B2-"); with men on first and third, the first goes to second and the other holds ("B13");
    // only loaded bases force in a run.
    const Case cases[] = {{{slow, slow, slow}, "B12", 1},
                          {{none, slow, none}, "B2-", 0},
                          {{slow, none, slow}, "B13", 0},
                          {{slow, slow, none}, "B12", 0}};
    for (const Case& c : cases) {
        GameMoment moment = BaseRunning(test::Walker(), c.runners);
        // Replaces the control pitcher that BaseRunning put in, so that walks come up.
        moment.home.pitchers = test::WildPitcher();
        const MomentGame made = test::PlayUntil(moment, GameHit::WALK);
        EXPECT_EQ(Bases(made), c.bases);
        EXPECT_EQ(made.game->VisitorTeamScore, c.runs);
        EXPECT_EQ(made.batter->seasonRbi, c.runs);
        // A walk is no at-bat.
        EXPECT_EQ(made.batter->seasonAtBat, 0);
        EXPECT_EQ(made.batter->seasonWalks, 1);
        EXPECT_EQ(made.pitcher->seasonWalks, 1);
    }
}

TEST(BaseballGamePlay, SacrificeFly) {
    GameMoment moment;
    moment.home = test::IronDefense(moment.home);
    moment.visitors.stealStrategy = 0;
    moment.batter = test::ContactSlugger();
    // One out leaves room for the sacrifice to add the second without ending the half-inning.
    moment.outs = 1;
    moment.runners[2] = test::SlowRunner();
    RandomExtension::Seed(5);
    MomentGame made = test::MakeMoment(moment);
    ASSERT_EQ(made.game->PlayNextPitch(), GameHit::SACRIFICE);
    EXPECT_EQ(Codes(made.Entries()),
              (std::vector<int>{GameHit::PITCHING, GameHit::SACRIFICE, GameHit::RBI, GameHit::RUN}));
    // The run is entered under the runner from third, while the RBI is credited to the batter.
    EXPECT_EQ(made.Entries()[3].hitterId(), made.runners[2]->Id);
    EXPECT_EQ(made.game->VisitorTeamScore, 1);
    EXPECT_EQ(made.batter->seasonRbi, 1);
    // A sacrifice does not count as an at-bat, unlike the plain out further down, which does.
    EXPECT_EQ(made.batter->seasonAtBat, 0);
    EXPECT_EQ(made.game->numberOfOuts, 2);
    EXPECT_EQ(made.game->RunnerOnThirdBase(), nullptr);

    // Without a runner on third the same fly ball is a plain out; with two outs
    // the model never gives a sacrifice.
    moment.runners[2].reset();
    made = test::MakeMoment(moment);
    EXPECT_EQ(made.game->PlayNextPitch(), GameHit::OUT);
    EXPECT_EQ(made.batter->seasonAtBat, 1);
    moment.outs = 2;
    moment.runners[2] = test::SlowRunner();
    made = test::MakeMoment(moment);
    EXPECT_EQ(made.game->PlayNextPitch(), GameHit::OUT);
    // The third out hands the turn to the home team.
    EXPECT_EQ(made.game->currentTurn, BaseballGame::GAME_TURN_HOME);
}

TEST(BaseballGamePlay, DoublePlay) {
    GameMoment moment;
    moment.home = test::IronDefense(moment.home);
    moment.visitors.stealStrategy = 0;
    moment.batter = test::ContactSlugger();
    // A fifth of a run a game: his extra bases come out 1 about half the time.
    test::BatterProfile runner = test::ContactSlugger();
    runner.runs = 20;
    runner.games = 100;
    moment.runners[0] = runner;
    // Ends the search at the first double play and, checked after the loop, fails the test if no
    // seed produced one.
    bool doublePlay = false;
    for (std::uint64_t seed = 1; seed <= 200 && !doublePlay; ++seed) {
        MomentGame made = test::MakeMoment(moment);
        RandomExtension::Seed(seed);
        // Whatever the seed, this batter against this defense must make an out; the seed only
        // decides whether the runner goes with him.
        ASSERT_EQ(made.game->PlayNextPitch(), GameHit::OUT);
        if (made.game->numberOfOuts == 1) continue;
        doublePlay = true;
        EXPECT_EQ(made.game->numberOfOuts, 2);
        EXPECT_EQ(made.game->RunnerOnFirstBase(), nullptr);
        // The pitcher's entry, the batter's out and the runner's out, in that order.
        ASSERT_EQ(made.Entries().size(), 3u);
        EXPECT_EQ(made.Entries()[2].hitterId(), made.runners[0]->Id);
        EXPECT_TRUE(made.Entries()[2].IsRunnerOut);
        // Two outs at 0.3 each.
        EXPECT_DOUBLE_EQ(made.pitcher->SeasonInningsPlayed, 0.6);
    }
    EXPECT_TRUE(doublePlay);
}

TEST(BaseballGamePlay, CaughtStealingForTheThirdOut) {
    GameMoment moment;
    // With two out, a failed steal is the third out and ends the half-inning before the batter has
    // finished.
    moment.outs = 2;
    moment.visitors.stealStrategy = 5;
    test::BatterProfile thief = test::AverageHitter();
    thief.steals = thief.stealAttempts = 10;
    moment.runners[0] = thief;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        MomentGame made = test::MakeMoment(moment);
        // No steal gets past this arm.
        made.home->getBatterByPosition("C")->DefenseRating = 1000;
        RandomExtension::Seed(seed);
        const int code = made.game->PlayNextPitch();
        // Seeds on which the runner stays put say nothing about this case and are passed over.
        if (made.Entries()[1].result != GameHit::STEAL) continue;
        EXPECT_EQ(code, GameHit::OUT);
        ASSERT_EQ(made.Entries().size(), 3u);
        // A failed steal leaves two entries, the attempt and the out, and both carry the flag. The
        // code returned by PlayNextPitch is that of the out.
        EXPECT_TRUE(made.Entries()[1].IsCaughtStealing);
        EXPECT_TRUE(made.Entries()[2].IsCaughtStealing);
        EXPECT_EQ(made.Entries()[2].result, GameHit::OUT);
        // The attempt is counted for the runner even though no steal is.
        EXPECT_EQ(made.runners[0]->seasonStealsAttempts, 1);
        EXPECT_EQ(made.runners[0]->seasonSteals, 0);
        // The batter's at-bat is taken back and he leads off the next inning.
        EXPECT_EQ(made.batter->seasonAtBat, 0);
        EXPECT_EQ(made.game->visitorCurrentBatterIndex, 3);
        EXPECT_EQ(made.game->currentTurn, BaseballGame::GAME_TURN_HOME);
        // One caught runner is enough. The failure below is reached only when none of the 50 seeds
        // brings an attempt.
        return;
    }
    FAIL() << "no steal was tried";
}

// Counts the seeds from 1 to the given number on which the play opens with a steal attempt.
// Successful and failed attempts both count, since both record STEAL at index 1. Each seed gets a
// newly built game, so totals from one play do not reach the next.
int StealAttempts(GameMoment moment, std::uint64_t seeds) {
    int attempts = 0;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        MomentGame made = test::MakeMoment(moment);
        RandomExtension::Seed(seed);
        made.game->PlayNextPitch();
        attempts += made.Entries()[1].result == GameHit::STEAL;
    }
    return attempts;
}

TEST(BaseballGamePlay, StealThreshold) {
    GameMoment moment;
    moment.visitors.stealStrategy = 3;
    // A career rate of 0.84 tries against the 80 of a right-hander, not the 88
    // of a left-hander; five attempts this season rule out the odd try.
    test::BatterProfile runner = test::AverageHitter();
    // With the five attempts set for this season, the rate is 21 / (20 + 5) = 0.84, which falls
    // between the two limits.
    runner.steals = 21;
    runner.stealAttempts = 20;
    moment.runners[0] = runner;
    // Confirms the rate before anything is counted, so a change in how it is worked out shows up
    // here and not as a puzzling count below.
    MomentGame probe = test::MakeMoment(moment);
    probe.runners[0]->seasonStealsAttempts = 5;
    ASSERT_DOUBLE_EQ(probe.runners[0]->GetTrueStealPercentage(), 0.84);

    // Has its own loop instead of using StealAttempts, because the season attempts and the
    // pitcher's hand have to be set on the built game, after MakeMoment and before the pitch.
    const auto attempts = [&](int hand) {
        int count = 0;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            MomentGame made = test::MakeMoment(moment);
            made.runners[0]->seasonStealsAttempts = 5;
            made.game->currentPitcher->hand = hand;
            RandomExtension::Seed(seed);
            made.game->PlayNextPitch();
            count += made.Entries()[1].result == GameHit::STEAL;
        }
        return count;
    };
    // The same 0.84 runner goes on more than 80 of the 100 seeds against a right-hander and on
    // none against a left-hander.
    EXPECT_GT(attempts(BaseballPlayer::HAND_RIGHT), 80);
    EXPECT_EQ(attempts(BaseballPlayer::HAND_LEFT), 0);
}

TEST(BaseballGamePlay, NoStealRecordNoRunningEveryTime) {
    GameMoment moment;
    moment.visitors.stealStrategy = 5;
    test::BatterProfile runner = test::AverageHitter();
    runner.steals = runner.stealAttempts = 0;
    moment.runners[0] = runner;
    // At one try in twenty, 200 seeds give about 10 attempts, so the limit of 25 below leaves room
    // for chance but would catch a runner who goes regularly.
    const int plain = StealAttempts(moment, 200);
    // A franchise player's talent figures without any attempt behind them.
    int withTalent = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        MomentGame made = test::MakeMoment(moment);
        // Set on the built runner, which is why this loop repeats StealAttempts instead of calling
        // it.
        made.runners[0]->BaseSteals = 30;
        RandomExtension::Seed(seed);
        made.game->PlayNextPitch();
        withTalent += made.Entries()[1].result == GameHit::STEAL;
    }
    // Only the odd try of one in twenty.
    EXPECT_LT(plain, 25);
    EXPECT_LT(withTalent, 25);
}

TEST(BaseballGamePlay, ErrorOnAPlainOut) {
    GameMoment moment;
    moment.visitors.stealStrategy = 0;
    // Weak fielding, together with hard mode below, is the setting in which the loop looks for an
    // error.
    moment.home.batters.defense = 10;
    moment.batter = test::Rookie();
    moment.runners[2] = test::FastRunner();
    // Declared outside the loop so that the game that produced the error is still there to inspect
    // after the break.
    MomentGame made;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        made = test::MakeMoment(moment);
        // GameConfig is optional: emplace creates a default configuration and returns it, so the
        // flag can be set in the same statement. It has to be in place before the pitch.
        made.game->GameConfig.emplace().IsHardMode = true;
        RandomExtension::Seed(seed);
        if (made.game->PlayNextPitch() == GameHit::ERROR) break;
    }
    // Also catches a search that ran through all 400 seeds without an error, as the last game
    // would then hold another code.
    ASSERT_EQ(made.Entries()[1].result, GameHit::ERROR);
    const GameHit& error = made.Entries()[1];
    // The entry names the fielder who made the error, and the home team is searched because the
    // visitors are batting. The designated hitter does not field, so he must not be the one named.
    const auto fielder = made.home->getBatterByName(std::string(error.errorName()));
    ASSERT_NE(fielder, nullptr);
    EXPECT_NE(fielder->currentPosition, "DH");
    EXPECT_EQ(fielder->SeasonErrors, 1);
    EXPECT_EQ(Bases(made), "B--");
    EXPECT_EQ(made.game->numberOfOuts, 0);
    // The run that scores while the runner who reached on the error is aboard is unearned.
    EXPECT_EQ(made.game->VisitorTeamScore, 1);
    // The run goes to the pitcher's unearned total and leaves seasonRuns at 0.
    EXPECT_EQ(made.pitcher->SeasonNotEarnedRuns, 1);
    EXPECT_EQ(made.pitcher->seasonRuns, 0);
    // The count is 0 once the run is in, although the batter who reached on the error still stands
    // on first.
    EXPECT_EQ(made.game->runnersFromErrors, 0);
    // Reaching on an error is an at-bat.
    EXPECT_EQ(made.batter->seasonAtBat, 1);
}

TEST(BaseballGamePlay, WalkOffCountsEveryRunOfThePlay) {
    GameMoment moment;
    moment.homeBatting = true;
    moment.inning = 9;
    moment.homeScore = moment.visitorScore = 2;
    // The home team bats here, so its own strategy is the one to switch off.
    moment.home.stealStrategy = 0;
    moment.batter = test::SinglesHitter();
    moment.runners[1] = moment.runners[2] = test::FastRunner();
    const MomentGame single = test::PlayUntil(moment, GameHit::SINGLE);
    EXPECT_TRUE(single.game->IsFinished);
    // Starting from 2-2, the first run already decides the game, yet the runners from second and
    // third both count: 2 + 2 = 4.
    EXPECT_EQ(single.game->HomeTeamScore, 4);

    moment.inning = 11;
    moment.batter = test::PowerHitter();
    // Second and third are still occupied from the first part, so this loads the bases and the
    // home run brings in four: 2 + 4 = 6.
    moment.runners[0] = test::SlowRunner();
    const MomentGame grandSlam = test::PlayUntil(moment, GameHit::HOMERUN);
    EXPECT_TRUE(grandSlam.game->IsFinished);
    EXPECT_EQ(grandSlam.game->HomeTeamScore, 6);
}

TEST(BaseballGamePlay, HalfInningEnds) {
    struct Case {
        const char* name;
        bool homeBatting;
        int inning;
        int homeScore;
        int visitorScore;
        bool finished;
    };
    // The game ends after the top of the ninth only if the home team leads, and after the bottom
    // only if the score is not level. A five-run lead after the eighth ends nothing.
    const Case cases[] = {
        {"home ahead after the top of the ninth", false, 9, 3, 1, true},
        {"visitors ahead after the top of the ninth", false, 9, 1, 3, false},
        {"tied after nine", true, 9, 1, 1, false},
        {"visitors ahead after the bottom of the ninth", true, 9, 1, 3, true},
        {"tied after the top of the tenth", false, 10, 2, 2, false},
        {"home ahead after the eighth", true, 8, 5, 0, false},
    };
    for (const Case& c : cases) {
        GameMoment moment;
        moment.homeBatting = c.homeBatting;
        moment.inning = c.inning;
        // With two out, the single out played below closes the half-inning.
        moment.outs = 2;
        moment.homeScore = c.homeScore;
        moment.visitorScore = c.visitorScore;
        moment.batter = test::Rookie();
        MomentGame made = test::MakeMoment(moment);
        RandomExtension::Seed(3);
        ASSERT_EQ(made.game->PlayNextPitch(), GameHit::OUT) << c.name;
        EXPECT_EQ(made.game->IsFinished, c.finished) << c.name;
        // A finished game has no next half to look at.
        if (c.finished) continue;
        EXPECT_EQ(made.game->numberOfOuts, 0) << c.name;
        // The inning number moves on only after the home team has batted: the bottom of the ninth
        // leads to 10, while the top of the ninth stays at 9.
        EXPECT_EQ(made.game->currentInning, c.homeBatting ? c.inning + 1 : c.inning) << c.name;
        // The new half opens with the pitcher who starts it.
        const auto& results = c.homeBatting ? *made.game->visitorHitResults : *made.game->homeHitResults;
        EXPECT_EQ(results.at(made.game->currentInning).front().result, GameHit::PITCHING) << c.name;
    }
}

TEST(BaseballGamePlay, LastPlayQueries) {
    GameMoment moment = BaseRunning(test::SinglesHitter(), {std::nullopt, std::nullopt, test::FastRunner()});
    const MomentGame made = test::PlayUntil(moment, GameHit::SINGLE);
    EXPECT_TRUE(made.game->IsLastHitOfType(GameHit::SINGLE));
    EXPECT_FALSE(made.game->IsLastHitHomerun());
    // With false the very last entry comes back, here the runner's RUN. With true the entries for
    // runs and RBIs are passed over and the hit that caused them is returned.
    EXPECT_EQ(made.game->GetLastHitResult(false)->result, GameHit::RUN);
    EXPECT_EQ(made.game->GetLastHitResult(true)->result, GameHit::SINGLE);

    // A single that drives in nobody is not the last play that counts.
    const MomentGame quiet = test::PlayUntil(BaseRunning(test::SinglesHitter(), {}), GameHit::SINGLE);
    EXPECT_FALSE(quiet.game->IsLastHitOfType(GameHit::SINGLE));
}

// Every batter has a first-family skill of 20, every pitcher one of 5.
class FlatSkills : public ISkillBonusSource {
public:
    int GetBonusFromSkillsAndType(const SportsPlayer& player, SkillBadgeType type) const override {
        if (type != SkillBadgeType::Skill1) return 0;
        // The pointer form of dynamic_cast gives null for anyone who is not a pitcher, so no
        // exception is involved and everyone else gets 20.
        return dynamic_cast<const BaseballPitcher*>(&player) ? 5 : 20;
    }
};

TEST(BaseballGamePlay, SkillBonusesReachTheModel) {
    std::vector<std::string> lines;
    // Logger and the debug flag are shared by the whole process, so the old state is kept here and
    // put back at the end for the tests that follow.
    const bool wasEnabled = Logger::CanLog();
    Logger::SetEnabled(true);
    // The sink captures lines by reference and must be removed before that vector goes out of
    // scope.
    Logger::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    BaseballGameHelper::IsInDebugMode = true;
    // Plays one pitch and returns how far the bonus moved the hit probability, read from the debug
    // log because the value is not exposed otherwise in this test.
    const auto bonusStep = [&](bool attachEngine) {
        lines.clear();
        MomentGame made = test::MakeMoment(GameMoment{});
        made.game->GameConfig.emplace().AreSkillsEnabled = true;
        FlatSkills skills;
        // The game is given a pointer to the local FlatSkills, which therefore has to live until
        // the pitch has been played.
        if (attachEngine) made.game->AttachEngines({.skills = &skills});
        RandomExtension::Seed(4);
        made.game->PlayNextPitch();
        double before = 0, after = 0;
        int bonusLines = 0;
        for (const std::string& line : lines) {
            // Takes the text after the last space as the value. Every captured line must end in a
            // number, because std::stod throws on anything else.
            const double value = std::stod(line.substr(line.rfind(' ') + 1));
            // Calling rfind with position 0 tests for a prefix. The counter goes up only on a
            // match, and the second such line is the one that supplies the starting value.
            if (line.rfind("Hit probability before bonus", 0) == 0 && ++bonusLines == 2) before = value;
            if (line.rfind("Hit probability before platoon", 0) == 0) after = value;
        }
        return after - before;
    };
    // The batter's 20 adds 0.020 and the pitcher's 5 takes off 0.005, about 0.015 in all. The
    // divisions are done in float and then widened, because the same sum in double would differ by
    // more than the 1e-15 allowed.
    EXPECT_NEAR(bonusStep(true), static_cast<double>(20 / 1000.0f) - static_cast<double>(5 / 1000.0f), 1e-15);
    // Skills on, but no epic-skills engine: no bonus.
    EXPECT_EQ(bonusStep(false), 0);
    BaseballGameHelper::IsInDebugMode = false;
    Logger::SetSink(nullptr);
    Logger::SetEnabled(wasEnabled);
}

} // namespace
} // namespace xb
