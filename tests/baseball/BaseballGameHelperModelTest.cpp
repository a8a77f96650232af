/*
 * Checks the at-bat model behind BaseballGameHelper::GetHitResult, together with the Pythagorean
 * projection, steal attempts and fielding errors. Matchup sets up and plays one at-bat, while
 * StageLog reads back the probability logged at each stage, so that comparing two stages isolates
 * a single adjustment. Other tests seed the shared generator, peek at its next draw, seed it again
 * and predict the outcome from that draw. The generator, the logger and the debug flag are global
 * state, so outcome tests seed before they draw, and a StageLog must exist before Play is called.
 */
#include "GameFixtures.h"
#include "model/Log5.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGameConfig.h"
#include "sports/baseball/BaseballGameHelper.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// Switches the model's stage log on and keeps its lines.
class StageLog {
public:
    // The sink captures this, so the object must stay where it was built: lines would keep going
    // to the first object after a copy, and the destructor of either one would remove the sink.
    // The earlier enabled state is read before the body switches logging on.
    StageLog() : wasEnabled_(Logger::CanLog()) {
        Logger::SetEnabled(true);
        Logger::SetSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
        BaseballGameHelper::IsInDebugMode = true;
    }
    // Only the enabled state goes back to its earlier value; the debug flag ends false and the
    // sink null, so two StageLogs must not overlap. The sink is dropped here, before lines_ is
    // destroyed.
    ~StageLog() {
        BaseballGameHelper::IsInDebugMode = false;
        Logger::SetSink(nullptr);
        Logger::SetEnabled(wasEnabled_);
    }
    // The number at the end of the occurrence-th line that starts with prefix.
    double Value(const std::string& prefix, int occurrence = 0) const {
        for (const std::string& line : lines_) {
            // The count goes down only on a line that matches the prefix, because && stops early
            // otherwise. Occurrence 1 therefore means the second match, however many other lines
            // lie between.
            if (line.rfind(prefix, 0) == 0 && occurrence-- == 0)
                return std::stod(line.substr(line.rfind(' ') + 1));
        }
        // The failure is not fatal, so the caller carries on with NAN. Comparisons against NAN are
        // false, which makes the caller's own check fail as well instead of passing on a made-up
        // number.
        ADD_FAILURE() << "no log line starting with " << prefix;
        return NAN;
    }
    // Value searches from the oldest line, so a test that plays several cases must clear between
    // them or it would read the first case's numbers again.
    void Clear() { lines_.clear(); }

private:
    bool wasEnabled_;
    std::vector<std::string> lines_;
};

// One at-bat with plain defaults, so that a test sets just the inputs it is about. Batter and
// pitcher are shared pointers: a copied Matchup would refer to the same two players.
struct Matchup {
    std::shared_ptr<BaseballBatter> batter = MakeBatter("Ortega", test::AverageHitter(), "SS");
    std::shared_ptr<BaseballPitcher> pitcher = MakePitcher("Lindqvist", test::AveragePitcher());
    float batterBonus = 0;
    float pitcherBonus = 0;
    int inning = 1;
    int defense = 50;
    int balance = 0;
    int outs = 0;
    bool isPlayerTeam = false;
    int battingStrategy = 0;
    int pitchingStrategy = 0;
    // While this is empty, Play passes a null config; once filled, it passes a pointer to the
    // value held here.
    std::optional<BaseballGameConfig> config;
    bool v3 = false;

    int Play() const {
        return BaseballGameHelper::GetHitResult(
            RandomExtension::Engine(), *batter, *pitcher, batterBonus, pitcherBonus, inning, defense, balance,
            outs, isPlayerTeam, battingStrategy, pitchingStrategy, config ? &*config : nullptr, v3);
    }
};

// How many draws of the shared generator a call used.
int DrawsUsed(std::uint64_t seed, const std::function<void()>& call) {
    // The draw that follows the call marks how far the generator has moved. If the call used two
    // draws, next is the third number of the sequence, and the loop finds it again after skipping
    // two.
    RandomExtension::Seed(seed);
    call();
    const double next = RandomExtension::NextDouble();
    for (int used = 0; used < 8; ++used) {
        RandomExtension::Seed(seed);
        for (int i = 0; i < used; ++i)
            RandomExtension::NextDouble();
        // Exact equality is right here, since the same seed replays the same sequence.
        if (RandomExtension::NextDouble() == next) return used;
    }
    // Reached when the call used more than seven draws, which matches no expected count.
    return -1;
}

TEST(BaseballGameHelperFormulas, ProbabilityFormulas) {
    EXPECT_DOUBLE_EQ(BaseballGameHelper::GetBasicProbability(0.1, 0.05), 0.1 / 1.05);
}

TEST(BaseballGameHelperFormulas, PythagoreanProjection) {
    BaseballTeam team;
    for (int runs : {200, 300}) {
        team.listBatters.push_back(MakeBatter("B", test::AverageHitter(), "1B"));
        team.listBatters.back()->seasonRuns = runs;
    }
    team.listPitchers.push_back(MakePitcher("P", test::AveragePitcher()));
    team.listPitchers.back()->seasonRuns = 400;
    // The batters' 500 runs stand against 400 allowed by the pitcher: 400 / 500 = 0.8, 0.8 to the
    // power 1.83 is about 0.665, and 1 / 1.665 gives about 0.6007.
    EXPECT_NEAR(BaseballGameHelper::GetPythagoreanProjection(team), 1 / (std::pow(0.8, 1.83) + 1), 1e-12);
    EXPECT_NEAR(BaseballGameHelper::GetPythagoreanProjection(team), 0.6007, 1e-4);

    for (auto& batter : team.listBatters)
        batter->seasonRuns = 0;
    // No runs scored against 400 allowed projects to 0. Once the runs allowed are zero too, the
    // ratio has no value and an even 0.5 is expected.
    EXPECT_EQ(BaseballGameHelper::GetPythagoreanProjection(team), 0);
    team.listPitchers.back()->seasonRuns = 0;
    EXPECT_EQ(BaseballGameHelper::GetPythagoreanProjection(team), 0.5);
}

TEST(BaseballGameHelperModel, EachResultUsesItsDraws) {
    // The hit test, then the extra-base draw on a hit; else the walk test, the
    // strikeout test and, with fewer than two outs, the sacrifice draw.
    const std::map<int, int> expectedDraws = {
        {GameHit::SINGLE, 2}, {GameHit::DOUBLE, 2},    {GameHit::TRIPLE, 2},   {GameHit::HOMERUN, 2},
        {GameHit::WALK, 2},   {GameHit::STRIKEOUT, 3}, {GameHit::SACRIFICE, 4}};
    Matchup matchup;
    std::map<int, int> seen;
    for (int outs : {0, 2}) {
        matchup.outs = outs;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            int result = -1;
            const int used = DrawsUsed(seed, [&] { result = matchup.Play(); });
            ++seen[result];
            // OUT is absent from the map because its count depends on the situation: with two outs
            // the sacrifice draw is skipped, leaving 3 instead of 4. An unknown code makes at()
            // throw.
            const int expected = result == GameHit::OUT ? (outs == 2 ? 3 : 4) : expectedDraws.at(result);
            ASSERT_EQ(used, expected) << "result " << result << " seed " << seed;
            ASSERT_FALSE(outs == 2 && result == GameHit::SACRIFICE);
        }
    }
    // Guards against a loop that passes without ever meeting a result. TRIPLE is not demanded, so
    // a run without one still passes.
    for (int code : {GameHit::OUT, GameHit::WALK, GameHit::SINGLE, GameHit::DOUBLE, GameHit::HOMERUN,
                     GameHit::STRIKEOUT, GameHit::SACRIFICE}) {
        EXPECT_GT(seen[code], 0) << "code " << code;
    }
}

TEST(BaseballGameHelperModel, WithoutAnyRecordNothingButOuts) {
    Matchup rookie;
    rookie.batter = MakeBatter("Rookie", test::Rookie(), "SS");
    Matchup freshArm;
    freshArm.pitcher = MakePitcher(
        "Fresh", {.innings = 0, .hits = 0, .walks = 0, .strikeouts = 0, .homeruns = 0, .runs = 0});
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandomExtension::Seed(seed);
        // No average caps his chance at 0; no rates and no slugging leave only the out.
        ASSERT_EQ(rookie.Play(), GameHit::OUT);
        const int result = freshArm.Play();
        ASSERT_NE(result, GameHit::WALK);
        ASSERT_NE(result, GameHit::STRIKEOUT);
    }
    // From the seventeenth inning the floor lets even him hit.
    rookie.inning = 17;
    int hits = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandomExtension::Seed(seed);
        const int result = rookie.Play();
        // The range test relies on the hit codes being consecutive from SINGLE to HOMERUN.
        hits += result >= GameHit::SINGLE && result <= GameHit::HOMERUN;
    }
    // At the 0.26 floor that LongGamesAndTheCaps expects for this inning, 300 plays give about 78
    // hits, so 40 leaves wide room for chance.
    EXPECT_GT(hits, 40);
}

TEST(BaseballGameHelperModel, PlatoonAdvantage) {
    struct Case {
        int batterHand;
        bool switchHitter;
        int pitcherHand;
        double bonus;
    };
    const int L = BaseballPlayer::HAND_LEFT, R = BaseballPlayer::HAND_RIGHT;
    // A switch hitter gets the bonus of his own listed hand whatever the pitcher's hand; others
    // get one only against the opposite hand. The value 2 is neither L nor R: it earns 0.022 with
    // the switch flag and nothing without it.
    const Case cases[] = {{L, false, R, 0.016}, {R, false, L, 0.014}, {R, false, R, 0},    {L, false, L, 0},
                          {L, true, L, 0.016},  {R, true, R, 0.014},  {2, true, R, 0.022}, {2, false, R, 0},
                          {R, true, L, 0.014},  {L, true, 2, 0.016},  {R, false, 2, 0},    {2, true, 2, 0.022}};
    StageLog log;
    for (const Case& c : cases) {
        Matchup matchup;
        matchup.batter->hand = c.batterHand;
        matchup.batter->IsSwitchHitter = c.switchHitter;
        matchup.pitcher->hand = c.pitcherHand;
        log.Clear();
        matchup.Play();
        // Subtracting neighbouring stages cancels the base chance, so the check does not depend on
        // the players' averages.
        EXPECT_NEAR(log.Value("Hit probability before game config") -
                        log.Value("Hit probability before platoon"),
                    c.bonus, 1e-12)
            << c.batterHand << " " << c.switchHitter << " " << c.pitcherHand;
    }
}

TEST(BaseballGameHelperModel, GameOptions) {
    struct Case {
        const char* name;
        std::function<void(BaseballGameConfig&)> set;
        bool isPlayerTeam;
        double change;
        bool legendaryBatter = false;
        bool legendaryPitcher = false;
    };
    // Changes are absolute amounts added to the hit chance. Hard and extreme mode add up, -0.025 -
    // 0.1 = -0.125, and extreme mode is lopsided: -0.1 when the user bats but only 0.04 when he
    // fields. Contact and pitching bonuses count in hundredths, so 5 becomes 0.05.
    const Case cases[] = {
        {"no option", [](BaseballGameConfig&) {}, true, 0},
        {"hard, user bats",
         [](BaseballGameConfig& c) {
             c.UserTeamId = "USR";
             c.IsHardMode = true;
         },
         true, -0.025},
        {"hard, user fields",
         [](BaseballGameConfig& c) {
             c.UserTeamId = "USR";
             c.IsHardMode = true;
         },
         false, 0.025},
        {"hard without a user team", [](BaseballGameConfig& c) { c.IsHardMode = true; }, true, 0},
        {"extreme, user bats",
         [](BaseballGameConfig& c) {
             c.UserTeamId = "USR";
             c.IsExtremeMode = true;
         },
         true, -0.1},
        {"extreme, user fields",
         [](BaseballGameConfig& c) {
             c.UserTeamId = "USR";
             c.IsExtremeMode = true;
         },
         false, 0.04},
        {"hard and extreme",
         [](BaseballGameConfig& c) {
             c.UserTeamId = "USR";
             c.IsHardMode = c.IsExtremeMode = true;
         },
         true, -0.125},
        {"contact bonus", [](BaseballGameConfig& c) { c.ContactBonus = 5; }, false, 0.05},
        {"pitching bonus", [](BaseballGameConfig& c) { c.PitchingBonus = 3; }, false, -0.03},
        {"legendary batter", [](BaseballGameConfig& c) { c.IsSuperLegendsMode = true; }, false, 0.025, true},
        {"legendary pitcher", [](BaseballGameConfig& c) { c.IsSuperLegendsMode = true; }, false, -0.025,
         false, true},
        {"legends without the mode", [](BaseballGameConfig&) {}, false, 0, true, true},
    };
    StageLog log;
    for (const Case& c : cases) {
        Matchup matchup;
        matchup.config.emplace();
        c.set(*matchup.config);
        matchup.isPlayerTeam = c.isPlayerTeam;
        if (c.legendaryBatter) matchup.batter->UniqueId = "legend";
        if (c.legendaryPitcher) matchup.pitcher->UniqueId = "legend";
        log.Clear();
        matchup.Play();
        EXPECT_NEAR(log.Value("Hit probability after difficulty") -
                        log.Value("Hit probability before game config"),
                    c.change, 1e-12)
            << c.name;
    }
}

TEST(BaseballGameHelperModel, GameBonusesAreSinglePrecisionThousandths) {
    StageLog log;
    Matchup matchup;
    matchup.batterBonus = 15;
    matchup.pitcherBonus = 7;
    matchup.Play();
    // The division must happen in float before widening. Rounding to float near 0.015 can shift
    // the value by some 1e-10, far more than the 1e-15 allowed below, so a model dividing in
    // double would fail.
    const double expected = static_cast<double>(15.0f / 1000.0f) - static_cast<double>(7.0f / 1000.0f);
    // Index 1 selects the second line with this prefix as the starting point.
    EXPECT_NEAR(log.Value("Hit probability before platoon") - log.Value("Hit probability before bonus", 1),
                expected, 1e-15);
}

TEST(BaseballGameHelperModel, LeagueAverageOfTheBalanceLevels) {
    struct Case {
        int level;
        double batterOps; // reached through the batter's career slugging
        double pitcherEra;
        bool v3;
        double leagueAverage;
    };
    // Levels 5 and -7 get the same 0.26 as level 0. Level 1 depends on the pitcher's ERA, the
    // negative levels on the batter's OPS, and v3 changes the result for level -1.
    const Case cases[] = {
        {0, 0.7, 4.0, false, 0.26},  {2, 0.7, 4.0, false, 0.34},   {3, 0.7, 4.0, false, 0.5},
        {5, 0.7, 4.0, false, 0.26},  {1, 0.7, 1.0, false, 0.2},    {1, 0.7, 1.5, false, 0.24},
        {1, 0.7, 2.4, false, 0.26},  {-2, 0.7, 4.0, false, 0.22},  {-3, 0.7, 4.0, false, 0.2},
        {-2, 1.2, 4.0, false, 0.27}, {-1, 1.05, 4.0, false, 0.26}, {-1, 1.05, 4.0, true, 0.24},
        {-7, 0.7, 4.0, false, 0.26},
    };
    StageLog log;
    for (const Case& c : cases) {
        Matchup matchup;
        // Career OBP is 180 / 600; slugging fills the rest of the OPS.
        auto& b = *matchup.batter;
        b.initialAtBat = 500;
        b.initialBaseOnBall = 100;
        b.initialHits = 80;
        b.initialDoubleHits = b.initialTripleHits = 0;
        // Each homer adds three bases to the one already counted as a hit. For an OPS of 0.7: 0.4
        // * 500 - 80 = 120, so 40 homers and 200 bases in 500 at-bats. The integer division can
        // land slightly low: 1.2 gives 123 homers and about 1.198.
        b.initialHomeruns = static_cast<int>(std::lround((c.batterOps - 0.3) * 500 - 80) / 3);
        auto& p = *matchup.pitcher;
        p.InitialInningsPlayed = 100;
        // Whole runs shift the ERA a little: 1.5 becomes 17 runs, or 1.53, and 2.4 becomes 27
        // runs, or 2.43.
        p.initialRuns = static_cast<int>(std::lround(c.pitcherEra * 100 / 9));
        matchup.balance = c.level;
        matchup.v3 = c.v3;
        log.Clear();
        matchup.Play();
        // The league average is checked indirectly, by recomputing the hit chance with the
        // expected value. The pitcher's side comes from the log, under a prefix that contains
        // Matchup's default pitcher name.
        const double o = log.Value("Lindqvist adjusted batters faced");
        EXPECT_NEAR(log.Value("Hit probability is"),
                    Log5::GetAdvancedLog5Probability(o, b.AverageToHit(), c.leagueAverage),
                    1e-12)
            << "level " << c.level << " ops " << b.CareerOps() << " era " << p.Era();
    }
}

TEST(BaseballGameHelperModel, LongGamesAndTheCaps) {
    StageLog log;
    Matchup matchup;
    matchup.defense = 1000; // a defense nobody hits against, before the floor
    for (int inning : {12, 13, 17}) {
        matchup.inning = inning;
        log.Clear();
        matchup.Play();
        const double before = log.Value("Hit probability before Auto balance");
        // The factors replace each other rather than multiply: inning 17 gets 3, not 3 * 1.2.
        const double factor = inning > 16 ? 3 : inning >= 13 ? 1.2 : 1;
        EXPECT_NEAR(log.Value("Hit probability before defense"), before * factor, 1e-12) << inning;
        const double final = log.Value("Final hit probability is");
        if (inning > 16) {
            EXPECT_EQ(final, 0.26);
        } else {
            // Up to the sixteenth inning nothing lifts the chance, so the huge defense leaves it
            // below zero.
            EXPECT_LT(final, 0);
        }
    }
    // The cap: a hitter's own average and 0.32 before the thirteenth inning.
    matchup.defense = -200;
    // The loop above left the inning at 17, where other limits apply.
    matchup.inning = 1;
    log.Clear();
    matchup.Play();
    // The batter's own limit is 1.15 times his average, so 0.250 would cap at 0.2875; from about
    // 0.278 upwards the fixed 0.32 is the lower one.
    EXPECT_EQ(log.Value("Final hit probability is"), std::min(0.32, matchup.batter->AverageToHit() * 1.15));
    // Online games keep a floor of 0.15.
    matchup.defense = 1000;
    matchup.config.emplace().IsMpMode = true;
    log.Clear();
    matchup.Play();
    EXPECT_EQ(log.Value("Final hit probability is"), 0.15);
}

TEST(BaseballGameHelperModel, AutoBalance) {
    struct Case {
        double baseEra;
        int runs; // over 90 innings
        double factor;
    };
    // Career ERA is 9 × runs / 90: too far above the base ERA halves the chance,
    // far below it (or below 1.2) doubles it.
    const Case cases[] = {{2.5, 50, 0.5}, {4.0, 20, 2}, {1.0, 10, 2}, {2.5, 30, 1}, {0, 50, 1}};
    StageLog log;
    for (const Case& c : cases) {
        Matchup matchup;
        matchup.pitcher->InitialInningsPlayed = 90;
        matchup.pitcher->initialRuns = c.runs;
        matchup.pitcher->BaseCareerEra = c.baseEra;
        log.Clear();
        matchup.Play();
        EXPECT_NEAR(log.Value("Hit probability before defense"),
                    log.Value("Hit probability before Auto balance") * c.factor, 1e-12)
            << c.baseEra << " " << c.runs;
    }
}

TEST(BaseballGameHelperSteal, OddsOfASteal) {
    const auto runner = MakeBatter("Quick", test::AverageHitter(), "CF");
    const auto righty = MakePitcher("Righty", test::AveragePitcher());
    auto catcher = MakeBatter("Arm", test::AverageHitter(), "C");
    catcher->DefenseRating = 95;
    // s is the runner's rate and b the share the catcher's arm leaves him, weighed against a 0.7
    // success rate. With s = 0.6 and b = 0.5: 0.4286 / (0.4286 + 0.6667), about 0.391. The
    // constants are widened from float to match the model's precision.
    const auto odds = [](double s, double b) {
        const double success = b * s / static_cast<double>(0.7f);
        return success / (success + (1 - b) * (1 - s) / static_cast<double>(0.3f));
    };
    struct Case {
        const BaseballBatter* catcher;
        double percentage;
        double probability;
    };
    const Case cases[] = {
        // 120 % is capped at 0.88; no catcher throws with an arm of 5.
        {nullptr, 120, odds(0.88, static_cast<double>(1.0f - 5.0f / 100.0f))},
        // A catcher's arm is his rating over 1.9 in single precision.
        {catcher.get(), 60, odds(0.6, static_cast<double>(1.0f - (95 / 1.9f) / 100.0f))},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            RandomExtension::Seed(seed);
            // Peeks at the draw the steal will use; without the second seeding the call would get
            // the following one.
            const double u = RandomExtension::NextDouble();
            RandomExtension::Seed(seed);
            ASSERT_EQ(BaseballGameHelper::TryToStealBase(*runner, c.catcher, c.percentage, *righty, nullptr),
                      u < c.probability);
        }
    }
    EXPECT_NEAR(cases[0].probability, 0.98353, 1e-5);
}

TEST(BaseballGameHelperError, ErrorChance) {
    struct Case {
        int rating;
        bool hard;
        double chance;
    };
    // The rows without hard mode fit (90 - rating) / 1000: 50 gives 0.04, 20 gives 0.07, and 90
    // leaves no chance at all.
    const Case cases[] = {{50, false, 0.04}, {50, true, 0.1}, {20, false, 0.07}, {90, false, 0}};
    for (const Case& c : cases) {
        const auto glove = MakeBatter("Glove", test::AverageHitter(), "SS");
        glove->DefenseRating = c.rating;
        const std::vector<BaseballBatter*> fielders = {glove.get()};
        BaseballGameConfig config;
        config.IsHardMode = c.hard;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            RandomExtension::Seed(seed);
            const double u = RandomExtension::NextDouble();
            RandomExtension::Seed(seed);
            const auto [isError, fielder] =
                BaseballGameHelper::IsItAnError(RandomExtension::Engine(), fielders, &config);
            ASSERT_EQ(isError, u < c.chance);
            // The fielder is returned whether or not he made an error; with a single candidate the
            // choice is fixed.
            ASSERT_EQ(fielder, glove.get());
        }
    }
    // With no fielders and a null config the call must still return, reporting no error.
    EXPECT_FALSE(BaseballGameHelper::IsItAnError(RandomExtension::Engine(), {}, nullptr).first);
}

} // namespace
} // namespace xb
