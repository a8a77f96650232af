// The epic-tiers economy: skill points for wins and season ends, season
// goals, the best tier and the champion's reward.

#include "franchise/EpicEngine.h"

#include "baseball/SeasonFixtures.h"
#include "franchise/SlotFixture.h"
#include "model/SportsTeamStats.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using GoalType = EpicSeasonGoal::GoalType;

// Sets only the fields that the engine tests depend on; name and description keep their defaults.
EpicSeasonGoal Goal(const std::string& id, GoalType type, int reward) {
    EpicSeasonGoal goal;
    goal.Id = id;
    goal.Type = type;
    goal.RewardSkillPoints = reward;
    return goal;
}

// The engine is a single instance shared by all tests of the process, so the fixture gives it a
// small tuning of its own and takes it away again afterwards.
class EpicEngineTest : public test::SlotTest {
protected:
    EpicEngineTest() {
        tuning->MaxLevel = 9;
        tuning->SkillPointsPerPointsDiff = 10;
        tuning->EndSeasonSkillPointsReward = 1000;
        tuning->EndSeasonSkillPointsRewardPerLevel = 100;
        tuning->RewardPayrollBonus = 4;
        tuning->RewardTrainingPoints = 700;
        tuning->RewardSkillPoints = 900;
        tuning->SeasonGoalsPerSeason = 2;
        tuning->ListSeasonGoals = {Goal("fifty", GoalType::FiftyWins, 500),
                                   Goal("coty", GoalType::Coty, 300)};
        // The engine keeps the shared pointer and not a copy of the values, which is why tests can
        // change the tuning after this call and see the effect.
        engine.Init(tuning, nullptr);
        // Drops any progression still held in memory, so the next GetProgression starts from this
        // test's slot.
        engine.RestartGame();
        season->SetConfig(std::make_shared<BaseballSeasonConfig>());
        team = season->ListTeams.front();
    }
    ~EpicEngineTest() override {
        engine.RestartGame();
        // Without this the single instance would carry this test's tuning into the next one.
        engine.Init(nullptr, nullptr);
    }

    // Shows the progression as a new session would find it. The wait must come before the restart,
    // or the reload could run ahead of a save that is still pending. The reference points into the
    // engine, so changes made through it count.
    EpicTiersProgression& Reloaded() {
        saver->WaitForPendingSaves();
        engine.RestartGame();
        return engine.GetProgression();
    }

    std::shared_ptr<EpicTiersMetadata> tuning = std::make_shared<EpicTiersMetadata>();
    EpicEngine& engine = EpicEngine::GetInstance();
    std::shared_ptr<BaseballSeason> season = test::MakeLeague(2);
    std::shared_ptr<BaseballTeam> team;
};

TEST_F(EpicEngineTest, AWinPaysItsMarginInSinglePrecisionAndALossNothing) {
    struct Case {
        float factor;
        bool win;
        int winner, loser;
        bool playoffs;
        float multiplier;
        int points;
    };
    // The points are margin times factor times multiplier, doubled in the playoffs, with the
    // fraction dropped: 3 x 10 x 0.75 x 2 is 45, and 5 x 2.5 x 0.9 is 11.25, paid as 11. The first
    // row pins the precision: 10 x 0.9f rounds to exactly 9 in float, while in double it stays
    // just below 9 and would be cut to 8.
    const Case cases[] = {{10, true, 2, 1, false, 0.9f, 9},
                          {10, true, 5, 2, true, 0.75f, 45},
                          {2.5f, true, 6, 1, false, 0.9f, 11},
                          {10, false, 9, 0, true, 1, 0}};
    for (const auto& c : cases) {
        tuning->SkillPointsPerPointsDiff = c.factor;
        // Clears the balance so that it shows this game's payment alone.
        team->SetSkillPoints(0);
        engine.OnGameEnd(c.win, c.winner, c.loser, *team, c.playoffs, c.multiplier);
        EXPECT_EQ(team->SkillPoints(), c.points) << c.factor << " " << c.winner << "-" << c.loser;
    }
}

TEST_F(EpicEngineTest, TheSeasonEndRaisesTheBestTierOneStepAndPaysTheGoalsMet) {
    struct Case {
        int wins;
        bool coachOfTheYear;
        int points;
    };
    // Each case pays 1000 for the season and 5 x 100 for the level. Fifty wins are enough for the
    // 500 goal and 49 are not; the last case meets both goals, 1500 + 500 + 300 = 2300.
    for (const auto c : {Case{50, false, 1000 + 500 + 500}, Case{49, false, 1500}, Case{60, true, 2300}}) {
        // The case before left its reloaded progression in the engine, so each case starts again
        // from an empty one.
        engine.GetProgression() = {};
        engine.GetProgression().MaxLevelReached = 2;
        // The id "gone" is not in the tuning: it must pay nothing and must not survive into the
        // next season's goals.
        engine.GetProgression().ListSeasonGoals = {"fifty", "coty", "gone"};
        season->GetTeamStatsById(team->Id)->Wins = c.wins;
        season->CoachYearTeamId = c.coachOfTheYear ? team->Id : "";
        team->SetSkillPoints(0);
        engine.OnSeasonEnd(*season, *team, 5);
        EXPECT_EQ(team->SkillPoints(), c.points)
            << c.wins << " wins: season points, 5 levels and the goals met";
        auto& saved = Reloaded();
        EXPECT_EQ(saved.MaxLevelReached, 3) << "one tier a season, however far the level went";
        // The tuning has two goals and a season takes two, so the new draw can only be both of
        // them. Comparing sets leaves their order open.
        EXPECT_EQ(std::set<std::string>(saved.ListSeasonGoals.begin(), saved.ListSeasonGoals.end()),
                  (std::set<std::string>{"fifty", "coty"}))
            << "the next goals are stored with the season end";
    }
}

TEST_F(EpicEngineTest, GoalsOfASeasonAreDistinctAndStopWhenTheCatalogueRunsOut) {
    // Asks for more goals than the catalogue holds; the draw has to end with the two there are and
    // not repeat one or loop on.
    tuning->SeasonGoalsPerSeason = 5;
    const auto goals = engine.GetSeasonGoals();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_NE(goals[0]->Id, goals[1]->Id);
    EXPECT_EQ(engine.GetGoalById("coty")->Type, GoalType::Coty);
    EXPECT_EQ(engine.GetGoalById("nowhere"), nullptr);
}

TEST_F(EpicEngineTest, TheChampionsRewardIsOfferedForANewBestTierOrEverySeasonAtTheTop) {
    engine.GetProgression().MaxLevelReached = 4;
    struct Case {
        bool champion;
        int level;
        bool reward;
    };
    // With a best tier of 4, level 5 is new and level 4 is not. Level 9 is both new and the top,
    // yet without the title it brings nothing.
    for (const auto c : {Case{true, 5, true}, Case{true, 4, false}, Case{true, 9, true},
                         Case{false, 9, false}, Case{false, 7, false}}) {
        EXPECT_EQ(engine.CanReceiveReward(c.champion, c.level), c.reward) << c.champion << " " << c.level;
    }
    // The best tier already equals MaxLevel, so level 9 is no longer new and only the rule for the
    // top can grant the reward.
    engine.GetProgression().MaxLevelReached = 9;
    EXPECT_TRUE(engine.CanReceiveReward(true, 9));
}

TEST_F(EpicEngineTest, EachRewardChoiceGivesItsPrize) {
    const auto before = team->GetListAllPlayers();
    const double money = team->TeamMoney();
    engine.ApplyEpicReward(*team, 0);
    const auto after = team->GetListAllPlayers();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The newcomer is the one player whose pointer was not in the roster before. The size check
    // above guarantees that there is one to dereference.
    const auto newcomer = *std::find_if(after.begin(), after.end(), [&before](const auto& player) {
        return std::find(before.begin(), before.end(), player) == before.end();
    });
    EXPECT_NE(dynamic_cast<BaseballBatter*>(newcomer.get()), nullptr);
    EXPECT_FALSE(newcomer->Name.empty());
    EXPECT_EQ(newcomer->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(newcomer->CurrentContract->remainingDuration, 2);
    engine.ApplyEpicReward(*team, 1);
    EXPECT_DOUBLE_EQ(team->TeamMoney(), money + 4);
    const int training = team->TrainingPoints();
    engine.ApplyEpicReward(*team, 2);
    EXPECT_EQ(team->TrainingPoints(), training + 700);
    team->SetSkillPoints(0);
    engine.ApplyEpicReward(*team, 3);
    // Choice 7 lies outside 0 to 3 and must change nothing, so the balance stays at the 900 that
    // choice 3 paid.
    engine.ApplyEpicReward(*team, 7);
    EXPECT_EQ(team->SkillPoints(), 900);
}

} // namespace
} // namespace xb
