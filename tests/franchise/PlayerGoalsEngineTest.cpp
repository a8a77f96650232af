// The favourite player's goals: drawn from the templates of his role with a
// target that grows with his level, counted up, paid for level by level up
// to the maximum, and kept in the slot for every player ever named.

#include "franchise/PlayerGoalsEngine.h"

#include "franchise/SlotFixture.h"
#include "model/JsonConverter.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballFavoriteGoalProgress.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGoalMetadatas.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/basketball/BasketGoalMetadatas.h"
#include "sports/basketball/BasketballPlayer.h"
#include "state/DataContainer.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using GoalType = BaseballPlayerGoalMetadata::GoalType;

// Runs the goals engine over a save slot with two small templates, one for each role, and prices
// that are easy to add up.
class PlayerGoalsEngineTest : public test::SlotTest {
protected:
    PlayerGoalsEngineTest() {
        // The price is looked up by the current level: 100 for the step from 0 to 1, 200 for the
        // next and 300 for the last, which matches MaxLevel.
        tuning.TrainingPointsRequiredForLevelUp = {100, 200, 300};
        tuning.MaxLevel = 3;
        tuning.ResetGoalPrice = 50;
        // The "hr" range of 2 to 4 leaves something to draw, while the "k" range of 10 to 10 gives
        // pitchers a known target.
        templates.ListGoalMetadatas = {Template("hr", GoalType::HR, true, 2, 4),
                                       Template("k", GoalType::K, false, 10, 10)};
        Bind();
    }
    // The sport lives in the DataContainer singleton, and two tests change it, so it is put back
    // for whatever runs next.
    ~PlayerGoalsEngineTest() override { DataContainer::Instance().Type = GameType::Baseball; }

    static BaseballPlayerGoalMetadata Template(const std::string& id, GoalType type, bool forBatters, int min,
                                               int max) {
        BaseballPlayerGoalMetadata metadata;
        metadata.Id = id;
        metadata.Type = type;
        metadata.IsForBatters = forBatters;
        metadata.MinRange = min;
        metadata.MaxRange = max;
        return metadata;
    }
    // Hands copies of both tables to the engine. A test that edits tuning or templates has to call
    // this again before the change counts.
    void Bind() {
        engine.InitMetadata(std::make_shared<const PlayerGoalGenericMetadatas>(tuning));
        engine.InitMetadata(GameType::Baseball,
                            ShareGoalMetadatas(std::make_shared<const BaseballGoalMetadatas>(templates)));
    }
    // Levels the player up until he stands at `level`, finishing each goal first.
    void RaiseTo(const SportsPlayer& player, int level) {
        // The player must already have a goal, so he has to be named the favourite first, and the
        // level asked for must lie within MaxLevel. Adding the full target finishes the goal
        // whatever was counted before, because progress stops at the target.
        while (engine.GetPlayerCurrentLevel(player) < level) {
            engine.IncrementGoalCounter(player, engine.GetPlayerGoal(player)->Target);
            engine.LevelUpPlayer(team, player);
        }
    }

    PlayerGoalGenericMetadatas tuning;
    BaseballGoalMetadatas templates;
    PlayerGoalsEngine engine{DataContainer::Instance().FranchiseHost()};
    BaseballTeam team{"Tacoma", "Comets", "#1f4e79"};
    std::shared_ptr<BaseballBatter> batter = BaseballPlayerGenerator::GenerateBatter("Abara", "SS", 1, 0);
    std::shared_ptr<BaseballBatter> other = BaseballPlayerGenerator::GenerateBatter("Brisco", "1B", 1, 0);
    std::shared_ptr<BaseballPitcher> pitcher = BaseballPlayerGenerator::GeneratePitcher("Kessler", 1, true, 0);
};

// The favourite goes from batter to other and back. Each player's level and goal are kept by his
// id, so the return finds level 1 again but draws a new goal with no progress, while the other
// player's single count survives.
TEST_F(PlayerGoalsEngineTest, AnEarlierFavouriteNamedAgainKeepsHisLevelAndTheSlotKeepsEveryone) {
    team.SetTrainingPoints(10000);
    engine.DesignateAsFavoritePlayer(*batter);
    RaiseTo(*batter, 1);
    engine.DesignateAsFavoritePlayer(*other);
    engine.IncrementGoalCounter(*other, 1);
    engine.DesignateAsFavoritePlayer(*batter);

    EXPECT_EQ(engine.GetFavoritePlayerId(), batter->Id);
    // The question is whether the current favourite is in the given list; having been one before
    // is not enough, so a list with the earlier favourite fails.
    EXPECT_TRUE(engine.HasFavoritePlayer({batter, other}));
    EXPECT_FALSE(engine.HasFavoritePlayer({other, pitcher}));
    EXPECT_EQ(engine.GetPlayerCurrentLevel(*batter), 1);
    ASSERT_TRUE(engine.GetPlayerGoal(*batter));
    EXPECT_EQ(engine.GetPlayerGoal(*batter)->CurrentProgress, 0) << "a new goal is drawn";
    ASSERT_TRUE(engine.GetPlayerGoal(*other));
    EXPECT_EQ(engine.GetPlayerGoal(*other)->CurrentProgress, 1);
    EXPECT_EQ(team.TrainingPoints(), 10000 - 100) << "the first level costs the first price";

    // The save runs in the background, so the test waits for it before RestartGame reads the slot
    // again. Equal exports then show that levels, goals and the favourite all made the round trip.
    const PlayerGoalData saved = engine.ExportPlayerGoalData();
    saver->WaitForPendingSaves();
    engine.RestartGame();
    EXPECT_EQ(engine.ExportPlayerGoalData(), saved);
}

// The drawn value is multiplied by the level plus one. At level 2 the range 2 to 4 gives 6, 9 and
// 12; a draw from a widened range of 6 to 12 would also bring 7 or 8 and fail the exact
// comparison.
TEST_F(PlayerGoalsEngineTest, TheTargetIsDrawnFromTheRangeOfHisRoleAndGrowsWithHisLevel) {
    // 10000 points cover everything in this test: 300 for two levels and, at 50 each, 6000 for 120
    // resets.
    team.SetTrainingPoints(10000);
    engine.DesignateAsFavoritePlayer(*pitcher);
    EXPECT_EQ(engine.GetPlayerGoal(*pitcher)->MetadataId, "k");
    // The goal itself holds only the template's id, and this looks the template up again in the
    // engine.
    EXPECT_EQ(BaseballGoalMetadataOf(engine, *engine.GetPlayerGoal(*pitcher))->Type, GoalType::K);
    engine.DesignateAsFavoritePlayer(*batter);
    RaiseTo(*batter, 2);
    std::set<int> targets;
    // Sixty draws from three values make it very unlikely that one of them never turns up.
    for (int draw = 0; draw < 60; ++draw) {
        engine.ResetCurrentGoal(team, *batter);
        EXPECT_EQ(engine.GetPlayerGoal(*batter)->MetadataId, "hr");
        targets.insert(engine.GetPlayerGoal(*batter)->Target);
    }
    EXPECT_EQ(targets, (std::set<int>{6, 9, 12}));

    // With the flag off, the same player at level 2 gets the plain range of 2, 3 and 4. Binding
    // again replaces the templates but keeps his level.
    templates.ListGoalMetadatas[0].CanRangeBeMultipliedByLevel = false;
    Bind();
    targets.clear();
    for (int draw = 0; draw < 60; ++draw) {
        engine.ResetCurrentGoal(team, *batter);
        targets.insert(engine.GetPlayerGoal(*batter)->Target);
    }
    EXPECT_EQ(targets, (std::set<int>{2, 3, 4}));
}

TEST_F(PlayerGoalsEngineTest, ANegativeCountAddsAndProgressStopsAtTheTarget) {
    // The batter has not been named yet, so he has no goal to count for.
    engine.IncrementGoalCounter(*batter, 5);
    saver->WaitForPendingSaves();
    EXPECT_FALSE(engine.GetPlayerGoal(*batter)) << "no goal, nothing counted, yet the record is saved";
    EXPECT_TRUE(saver->Load<PlayerGoalData>(PlayerGoalsEngine::PREFS_PLAYER_GOALS));

    engine.DesignateAsFavoritePlayer(*pitcher);
    // The sign is dropped, so -3 counts as 3 and progress never goes backwards.
    engine.IncrementGoalCounter(*pitcher, -3);
    EXPECT_EQ(engine.GetPlayerGoal(*pitcher)->CurrentProgress, 3);
    EXPECT_FALSE(engine.IsLevelUpAvailable(*pitcher));
    // 3 plus 50 is cut to the target of 10, the "k" value at level 0. Reaching the target is what
    // makes the level-up available.
    engine.IncrementGoalCounter(*pitcher, 50);
    EXPECT_EQ(engine.GetPlayerGoal(*pitcher)->CurrentProgress, 10);
    EXPECT_TRUE(engine.GetPlayerGoal(*pitcher)->IsFinished());
    EXPECT_TRUE(engine.IsLevelUpAvailable(*pitcher));
}

TEST_F(PlayerGoalsEngineTest, TheLastLevelDrawsNoGoalAndIsPaidEvenByATeamShortOfPoints) {
    team.SetTrainingPoints(10000);
    engine.DesignateAsFavoritePlayer(*pitcher);
    // Two level-ups leave him at level 2, where the third entry, 300, is the price of the last
    // step.
    RaiseTo(*pitcher, 2);
    EXPECT_EQ(engine.GetLevelUpPrice(*pitcher), 300);
    // The target is now 10 times 3, so 99 finishes it.
    engine.IncrementGoalCounter(*pitcher, 99);
    // A copy is taken, because the comparison after the level-up needs the goal as it was before.
    const PlayerGoal finished = *engine.GetPlayerGoal(*pitcher);
    // 120 is less than the price of 300. The level-up still goes through and the points stop at 0
    // instead of falling to -180, so a caller that wants the full price paid must check the points
    // first.
    team.SetTrainingPoints(120);
    engine.LevelUpPlayer(team, *pitcher);

    EXPECT_EQ(team.TrainingPoints(), 0);
    EXPECT_EQ(engine.GetPlayerCurrentLevel(*pitcher), 3);
    // At the maximum no new goal is drawn, so the finished one stays in place. Level-up and reset
    // therefore have to test for the maximum themselves, since the goal still reads as finished.
    EXPECT_EQ(*engine.GetPlayerGoal(*pitcher), finished);
    EXPECT_TRUE(engine.HasReachedMaxLevel(*pitcher));
    EXPECT_FALSE(engine.IsLevelUpAvailable(*pitcher));
    EXPECT_FALSE(engine.CanResetGoalPrice(*pitcher));
    EXPECT_EQ(engine.GetLevelUpPrice(*pitcher), 0) << "no price past the table";
}

// Two cases that differ: a sport with no templates bound still records the favourite at level 0
// and only leaves out the goal, whereas an engine that was never given its tuning throws.
TEST_F(PlayerGoalsEngineTest, ASportWithoutTemplatesNamesTheFavouriteWithoutAGoal) {
    DataContainer::Instance().Type = GameType::Hockey;
    engine.DesignateAsFavoritePlayer(*batter);
    EXPECT_EQ(engine.GetFavoritePlayerId(), batter->Id);
    EXPECT_EQ(engine.ExportPlayerGoalData().MapPlayerIdAndlevel.at(batter->Id), 0);
    EXPECT_FALSE(engine.GetPlayerGoal(*batter));

    PlayerGoalsEngine unbound{DataContainer::Instance().FranchiseHost()};
    // The exception is caught by hand because its message is checked too; FAIL covers the case
    // where nothing is thrown.
    try {
        unbound.DesignateAsFavoritePlayer(*batter);
        FAIL() << "a goal was drawn without the tuning";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You need to init the PlayerGoalsEngine before using init");
    }
}

// Templates are kept per sport, and the sport set in the DataContainer at the time of naming
// decides which list is drawn from. Binding basketball must leave the baseball templates as they
// were.
TEST_F(PlayerGoalsEngineTest, AnotherSportsFavouriteDrawsFromItsOwnTemplatesBesideBaseball) {
    BasketGoalMetadatas basket;
    BasketPlayerGoalMetadata rebounds;
    rebounds.Id = "rebounds";
    rebounds.Type = BasketPlayerGoalMetadata::GoalType::REBOUNDS;
    // Equal ends fix the draw at 5, so the target at level 2 is exactly 5 times 3, or 15.
    rebounds.MinRange = 5;
    rebounds.MaxRange = 5;
    basket.ListGoalMetadatas = {rebounds};
    engine.InitMetadata(GameType::Basketball,
                        BasketGoalMetadatas::Share(std::make_shared<const BasketGoalMetadatas>(basket)));
    DataContainer::Instance().Type = GameType::Basketball;
    BasketballPlayer center;
    // The team only pays for the levels here; the center does not belong to it.
    team.SetTrainingPoints(10000);
    engine.DesignateAsFavoritePlayer(center);
    ASSERT_TRUE(engine.GetPlayerGoal(center));
    EXPECT_EQ(engine.GetPlayerGoal(center)->MetadataId, "rebounds");
    RaiseTo(center, 2);
    EXPECT_EQ(engine.GetPlayerGoal(center)->Target, 15) << "the range grows with his level";

    DataContainer::Instance().Type = GameType::Baseball;
    engine.DesignateAsFavoritePlayer(*batter);
    EXPECT_EQ(engine.GetPlayerGoal(*batter)->MetadataId, "hr");
}

TEST_F(PlayerGoalsEngineTest, TheShippedTuningPricesEveryLevelAndGivesBothRolesEveryKindOfGoal) {
    const auto shipped = JsonConverter::FromResFile<PlayerGoalGenericMetadatas>(PlayerGoalGenericMetadatas::RESOURCE_PATH);
    EXPECT_GT(shipped.MaxLevel, 0);
    // Every level needs its own price, because a level past the end of the table would cost 0.
    EXPECT_GE(shipped.TrainingPointsRequiredForLevelUp.size(), static_cast<std::size_t>(shipped.MaxLevel));
    // Equal neighbours pass; what may not happen is a later level that costs less than an earlier
    // one.
    EXPECT_TRUE(std::is_sorted(shipped.TrainingPointsRequiredForLevelUp.begin(),
                               shipped.TrainingPointsRequiredForLevelUp.end()));
    EXPECT_GT(shipped.ResetGoalPrice, 0);
    const auto catalogue = JsonConverter::FromResFile<BaseballGoalMetadatas>(BaseballGoalMetadatas::RESOURCE_PATH);
    // Role and kind are stored as a pair, since a goal such as MVP must exist once for batters and
    // once for pitchers.
    std::set<std::pair<bool, GoalType>> kinds;
    std::set<std::string> ids;
    for (const auto& metadata : catalogue.ListGoalMetadatas) {
        SCOPED_TRACE(metadata.Id);
        EXPECT_TRUE(ids.insert(metadata.Id).second) << "ids are unique";
        // A range starting at 0 could give a goal that is finished as soon as it is drawn.
        EXPECT_GE(metadata.MinRange, 1);
        EXPECT_GE(metadata.MaxRange, metadata.MinRange);
        EXPECT_FALSE(metadata.Name.empty() || metadata.Description.empty() || metadata.SuccessText.empty());
        kinds.insert({metadata.IsForBatters, metadata.Type});
    }
    for (const auto type : {GoalType::HR, GoalType::HITS, GoalType::STEALS, GoalType::MVP})
        EXPECT_TRUE(kinds.contains({true, type}));
    for (const auto type : {GoalType::K, GoalType::INNINGS, GoalType::WINS, GoalType::MVP})
        EXPECT_TRUE(kinds.contains({false, type}));
}

// One game is played out by hand, and each row binds a single template so that the goal drawn is
// known. The figures come from the hit lists: the home side's hits serve the batter, and the
// visitors' hits serve the home pitchers.
TEST_F(PlayerGoalsEngineTest, AGameCountsTheFavouritesOwnFiguresTowardsTheKindOfHisGoal) {
    const auto home = std::make_shared<BaseballTeam>("Tacoma", "Comets", "#1f4e79");
    const auto visitor = std::make_shared<BaseballTeam>("Boise", "Foxes", "#7a2e0e");
    home->listBatters = {batter, other};
    const auto reliever = BaseballPlayerGenerator::GeneratePitcher("Lowry", 1, false, 0);
    home->listPitchers = {pitcher, reliever};
    using H = GameHit;
    // Short names for the ids keep the innings below readable; "x", "y" and "z" there stand for
    // visiting batters.
    const std::string b = batter->Id, o = other->Id, p = pitcher->Id, r = reliever->Id;
    // The favourite's homer, single and steal, a teammate's homer and a caught steal.
    const auto batting = std::make_shared<GameHitsByInning>(GameHitsByInning{
        {1, {H(b, H::HOMERUN), H(o, H::HOMERUN), H(b, H::SINGLE), [&] { H steal(b, H::STEAL); steal.IsCaughtStealing = true; return steal; }()}},
        {2, {H(b, H::STEAL), H(b, H::OUT)}}});
    // The starter: two strikeouts and seven outs; the reliever: one strikeout.
    const auto pitching = std::make_shared<GameHitsByInning>(GameHitsByInning{
        {1, {H(p, H::PITCHING), H("x", H::STRIKEOUT), H("y", H::OUT), H("z", H::SACRIFICE)}},
        {2, {H(p, H::PITCHING), H("x", H::STRIKEOUT), H("y", H::SINGLE), H("y", H::OUT), H("z", H::OUT)}},
        {3, {H(p, H::PITCHING), H("x", H::OUT), H(r, H::PITCHING), H("y", H::STRIKEOUT), H("z", H::OUT)}}});
    BaseballGame game;
    game.HomeTeam = home;
    game.VisitorTeam = visitor;
    game.homeHitResults = batting;
    // The visitors' list holds what the home pitchers gave up. A PITCHING entry names who is on
    // the mound, and the entries after it are his until the next one, so in the third inning one
    // out is the starter's and the rest the reliever's.
    game.visitorHitResults = pitching;
    game.HomeTeamScore = 3;
    game.VisitorTeamScore = 1;

    struct Case {
        GoalType type;
        bool forBatters;
        int expected;
    };
    // The batter's homer and single make 2 hits, and the caught steal is not counted. The
    // starter's seven outs, strikeouts and the sacrifice included, make 7 / 3 = 2 full innings.
    // The 3 to 1 score gives him the win. The MVP row stays at 0 in this call, where the last
    // argument is null.
    for (const Case& row : {Case{GoalType::HR, true, 1}, Case{GoalType::HITS, true, 2}, Case{GoalType::STEALS, true, 1},
                            Case{GoalType::MVP, true, 0}, Case{GoalType::K, false, 2}, Case{GoalType::INNINGS, false, 2},
                            Case{GoalType::WINS, false, 1}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // A target of 20 is above every expected figure, so the cap cannot hide a wrong count and
        // OnGamePlayed has to return false.
        templates.ListGoalMetadatas = {Template("goal", row.type, row.forBatters, 20, 20)};
        Bind();
        // The cast gives both branches a common type, because a batter and a pitcher do not
        // convert to each other.
        const SportsPlayer& favourite = row.forBatters ? static_cast<SportsPlayer&>(*batter) : *pitcher;
        // Naming him again draws from the template just bound and starts at 0, so nothing carries
        // over from the previous row.
        engine.DesignateAsFavoritePlayer(favourite);
        EXPECT_FALSE(BaseballFavoriteGoalProgress::OnGamePlayed(engine, game, *home, nullptr));
        EXPECT_EQ(engine.GetPlayerGoal(favourite)->CurrentProgress, row.expected);
    }

    // A win for a reliever's goal counts nothing; a goal one short is reached.
    templates.ListGoalMetadatas = {Template("goal", GoalType::WINS, false, 1, 1)};
    Bind();
    // He pitched in the winning game but did not start it, so the win is not his.
    engine.DesignateAsFavoritePlayer(*reliever);
    EXPECT_FALSE(BaseballFavoriteGoalProgress::OnGamePlayed(engine, game, *home, nullptr));
    EXPECT_EQ(engine.GetPlayerGoal(*reliever)->CurrentProgress, 0);
    engine.DesignateAsFavoritePlayer(*pitcher);
    // The call returns true only for the game that completes the goal: progress goes from 0 to the
    // target of 1. The repeat finds it already finished and returns false, so a caller can
    // announce the success once.
    EXPECT_TRUE(BaseballFavoriteGoalProgress::OnGamePlayed(engine, game, *home, nullptr));
    EXPECT_FALSE(BaseballFavoriteGoalProgress::OnGamePlayed(engine, game, *home, nullptr))
        << "a reached goal takes no more";
    // The team passed in decides whose figures are read, so the visiting side finds no favourite
    // and reports nothing.
    EXPECT_FALSE(BaseballFavoriteGoalProgress::OnGamePlayed(engine, game, *visitor, nullptr))
        << "the favourite is not on that team";
}

} // namespace
} // namespace xb
