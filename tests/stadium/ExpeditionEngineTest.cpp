/*
 * Drives the expedition engine through player actions: drawing offers, playing story choices,
 * hiring crew and filling the museum. The expected numbers follow from the fixture's small
 * catalogue. Rolls are passed into PlayStoryChoice, so success and failure are exact, while
 * countdown lengths are random and are checked as ranges. Tests set up a state by editing the
 * engine's crew and expedition in place; RestartGame drops what the engine holds in memory, so
 * progress seen after it was read from the slot.
 */
#include "sports/baseball/BaseballTeam.h"
#include "stadium/ExpeditionFixture.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Difficulty = Expedition::ExpeditionDifficulty;
using test::MakeArcheologist;

class ExpeditionEngineTest : public test::ExpeditionSlotTest {
protected:
    // MakeStory gives every catalogue story the same choice, so this one fits whichever story is
    // pending.
    const ExpeditionChoice& HistoryChoice() const { return catalogue->ListStories.front().ListChoices.front(); }
    // Dereferences unchecked, so call it only while a story is pending.
    const ExpeditionStory& Pending() { return *engine.GetCurrentStory(); }
    // Edits through this reference reach the engine's cached crew but are not saved by themselves.
    // RestartGame drops the cache, so call Crew() again after it.
    ExpeditionCrew& Crew() { return engine.GetExpeditionCrew(); }
};

TEST_F(ExpeditionEngineTest, OffersAreStoredOncePerSlot) {
    const auto first = engine.GetAvailableListExpeditions(false);
    ASSERT_EQ(first.size(), 3u);
    // With its memory dropped, the engine can only return equal ids by reading the stored offers.
    engine.RestartGame();
    const auto again = engine.GetAvailableListExpeditions(false);
    ASSERT_EQ(again.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(again[i].Id, first[i].Id);
}

TEST_F(ExpeditionEngineTest, StartingMoraleByDifficultyBudgetAndCrew) {
    // The leader H1 has 40, 40, 40: one point of morale.
    struct Case {
        Difficulty difficulty;
        Expedition::BudgetLevel budget;
        int morale;
    };
    // The catalogue adds 10 for Medium and 20 for High, which leaves bases of 50, 40 and 25 from
    // Easy to Hard. Hard with High: 25 + 20 + 1 = 46.
    for (const auto& c : {Case{Difficulty::Easy, Expedition::BudgetLevel::Low, 51},
                          Case{Difficulty::Regular, Expedition::BudgetLevel::Medium, 51},
                          Case{Difficulty::Hard, Expedition::BudgetLevel::Low, 26},
                          Case{Difficulty::Hard, Expedition::BudgetLevel::High, 46}}) {
        const Expedition offer(ExpeditionStory::StoryType::Generic, c.difficulty, Expedition::ExpeditionTheme::US);
        EXPECT_EQ(engine.GetMoraleForExpedition(offer, c.budget), c.morale) << static_cast<int>(c.difficulty);
    }
}

TEST_F(ExpeditionEngineTest, StoryTestSucceedsUpToItsOdds) {
    Crew().ListArcheologists = {MakeArcheologist("A", 73, 0, 0), MakeArcheologist("B", 20, 0, 0)};
    StartPending();
    auto tester = engine.GetBestArcheologistForChoice(HistoryChoice());
    ASSERT_TRUE(tester);
    EXPECT_EQ(tester->Id, "A");
    // Base 50 plus 73 / 5 cut to 14 gives 64. A hero's bonus is 1.5 times that, 21, hence the 71
    // below.
    EXPECT_EQ(engine.GetChoiceOdds(HistoryChoice(), &*tester), 64);
    auto hero = *tester;
    hero.IsHeroArcheologist = true;
    EXPECT_EQ(engine.GetChoiceOdds(HistoryChoice(), &hero), 71);

    const int before = engine.GetCurrentExpedition()->CurrentMorale;
    // A roll equal to the odds succeeds, and the reward of 5.9 adds only 5.
    EXPECT_TRUE(engine.PlayStoryChoice(Pending(), HistoryChoice(), 64));
    EXPECT_EQ(engine.GetCurrentExpedition()->CurrentMorale, before + 5);
    // The first story's end started a new countdown; zeroing it makes the second story pending at
    // once.
    engine.GetCurrentExpedition()->DaysUntilNextStep = 0;
    EXPECT_FALSE(engine.PlayStoryChoice(Pending(), HistoryChoice(), 65));
    EXPECT_EQ(engine.GetCurrentExpedition()->CurrentMorale, before - 5);
}

TEST_F(ExpeditionEngineTest, DifficultyModifiersMoveTheOdds) {
    Crew().ListArcheologists = {MakeArcheologist("A", 73, 0, 0)};
    const auto tester = MakeArcheologist("A", 73, 0, 0);
    StartPending(Difficulty::Hard);
    // The skill bonus stays 14, so the catalogue's modifiers alone move the 64: down 10 on Hard,
    // up 10 on Easy.
    EXPECT_EQ(engine.GetChoiceOdds(HistoryChoice(), &tester), 54);
    StartPending(Difficulty::Easy);
    EXPECT_EQ(engine.GetChoiceOdds(HistoryChoice(), &tester), 74);
}

TEST_F(ExpeditionEngineTest, BestArcheologistKeepsCrewOrderOnATie) {
    // The engine holds this same catalogue object, so the leader's new skill counts without
    // another InitExpeditionsData.
    catalogue->ListPredefinedArcheologists.front().HistorySkill = 60;
    Crew().ListArcheologists = {MakeArcheologist("A", 60, 0, 0), MakeArcheologist("B", 61, 0, 0)};
    ExpeditionChoice history = HistoryChoice();
    EXPECT_EQ(engine.GetBestArcheologistForChoice(history)->Id, "B");
    Crew().ListArcheologists.back().HistorySkill = 60;
    // All three stand at 60 now; the leader comes before the hired members and an equal skill does
    // not displace an earlier one.
    EXPECT_EQ(engine.GetBestArcheologistForChoice(history)->Id, "H1");
}

TEST_F(ExpeditionEngineTest, HomeGamesLeadThroughTheStoriesToTheReturn) {
    engine.StartExpedition(Expedition(ExpeditionStory::StoryType::Generic, Difficulty::Regular,
                                      Expedition::ExpeditionTheme::US),
                           Expedition::BudgetLevel::Medium);
    auto expedition = engine.GetCurrentExpedition();
    const std::string artefact = expedition->ArtefactRewardId;
    ASSERT_FALSE(artefact.empty());
    for (std::size_t story = 0; story < expedition->ListStoriesId.size(); ++story) {
        while (!expedition->HasChoiceToMake()) {
            EXPECT_EQ(engine.GetHubButtonRoute(), std::nullopt);
            engine.OnGameEnd();
        }
        EXPECT_EQ(engine.GetHubButtonRoute(), ExpeditionEngine::STORY_ROUTE);
        EXPECT_FALSE(engine.FinishExpedition()) << "a story is still pending";
        engine.PlayStoryChoice(Pending(), HistoryChoice(), 1);
    }
    // After the last story one more countdown runs before the expedition counts as finished.
    int gamesHome = 0;
    while (!expedition->IsFinished()) {
        engine.OnGameEnd();
        ++gamesHome;
    }
    EXPECT_GE(gamesHome, Expedition::MIN_STORY_LENGTH);
    EXPECT_LE(gamesHome, Expedition::MAX_STORY_LENGTH);
    EXPECT_EQ(engine.GetHubButtonRoute(), ExpeditionEngine::MAIN_ROUTE);

    engine.RestartGame(); // what the slot holds is what comes back
    // The local pointer predates the restart, so the checks from here on ask the engine.
    EXPECT_TRUE(engine.FinishExpedition());
    EXPECT_EQ(engine.GetCurrentExpedition(), nullptr);
    engine.RestartGame();
    EXPECT_EQ(engine.GetCurrentExpedition(), nullptr);
    EXPECT_EQ(Crew().ListArtefactIds, std::vector<std::string>{artefact});
    EXPECT_EQ(Crew().ExpeditionsFinished, 1);
}

TEST_F(ExpeditionEngineTest, LostExpeditionTakesNoMoreChoicesAndCountsAsFailed) {
    Crew().ListArcheologists = {MakeArcheologist("A", 0, 0, 0)};
    auto expedition = StartPending();
    expedition->CurrentMorale = 10;
    // The best tester is H1: 40 / 5 = 8, times 1.5 is 12, so the odds are 62. The roll fails and
    // costs the last 10 morale.
    EXPECT_FALSE(engine.PlayStoryChoice(Pending(), HistoryChoice(), 100));
    EXPECT_TRUE(expedition->IsDead());
    EXPECT_EQ(expedition->NextStepIndex, 0);
    EXPECT_TRUE(expedition->HasChoiceToMake());
    EXPECT_EQ(engine.GetHubButtonRoute(), ExpeditionEngine::STORY_ROUTE);

    EXPECT_FALSE(engine.PlayStoryChoice(Pending(), HistoryChoice(), 1));
    EXPECT_EQ(expedition->CurrentMorale, 0) << "a lost crew gains nothing";

    // False with a story pending left the expedition running; for a dead crew it is also false,
    // but the expedition is cleared and counted as failed.
    EXPECT_FALSE(engine.FinishExpedition());
    EXPECT_EQ(engine.GetCurrentExpedition(), nullptr);
    EXPECT_EQ(Crew().ExpeditionsFailed, 1);
    EXPECT_TRUE(Crew().ListArtefactIds.empty());
    EXPECT_EQ(Crew().ListArcheologists.front().ExpeditionsFinished, 0);
}

TEST_F(ExpeditionEngineTest, EmptyRewardsLeaveTheMoraleAlone) {
    auto expedition = StartPending();
    const int before = expedition->CurrentMorale;
    ExpeditionChoice quiet;
    quiet.BaseProbabilityOfSuccess = 100;
    // The default test type adds no skill bonus. The story ends and the index advances even with
    // no reward to apply.
    engine.PlayStoryChoice(Pending(), quiet, 1);
    EXPECT_EQ(expedition->CurrentMorale, before);
    EXPECT_EQ(expedition->NextStepIndex, 1);
}

class ExpeditionHiringTest : public ExpeditionEngineTest {
protected:
    ExpeditionHiringTest() {
        candidates = engine.GetListAvailableArcheologists(false);
        // The engine returns its own list by reference, so the loop changes the real candidates;
        // the copy is taken again afterwards to carry the new skills. Each skill of 50 costs 241,
        // and 3 x 241 = 723.
        for (auto& candidate : engine.GetListAvailableArcheologists(false))
            candidate.HistorySkill = candidate.WitSkill = candidate.CharismaSkill = 50; // 723 each
        candidates = engine.GetListAvailableArcheologists(false);
        team.SetTrainingPoints(10000);
    }
    std::vector<ExpeditionArcheologist> candidates;
    BaseballTeam team;
};

TEST_F(ExpeditionHiringTest, HireReplaceAndRefuse) {
    ASSERT_EQ(candidates.size(), 3u);
    team.SetTrainingPoints(722);
    EXPECT_FALSE(engine.HireArcheologist(team, candidates[0]));
    EXPECT_TRUE(Crew().ListArcheologists.empty());
    EXPECT_EQ(team.TrainingPoints(), 722);

    team.SetTrainingPoints(723 * 2);
    EXPECT_TRUE(engine.HireArcheologist(team, candidates[0]));
    EXPECT_TRUE(engine.HireArcheologist(team, candidates[1]));
    EXPECT_EQ(team.TrainingPoints(), 0);
    EXPECT_EQ(engine.GetListAvailableArcheologists(false).size(), 1u);

    team.SetTrainingPoints(10000);
    // Two hired members are the limit; another needs the id of a member to replace, as below.
    EXPECT_FALSE(engine.HireArcheologist(team, candidates[2])) << "a third hired member";
    EXPECT_FALSE(engine.HireArcheologist(team, candidates[0])) << "no longer a candidate";

    team.SetTrainingPoints(100);
    EXPECT_FALSE(engine.HireArcheologist(team, candidates[2], candidates[0].Id));
    ASSERT_EQ(Crew().ListArcheologists.size(), 2u);
    EXPECT_EQ(Crew().ListArcheologists[0].Id, candidates[0].Id) << "a refused replacement dismisses nobody";

    team.SetTrainingPoints(10000);
    EXPECT_TRUE(engine.HireArcheologist(team, candidates[2], candidates[0].Id));
    engine.RestartGame();
    ASSERT_EQ(Crew().ListArcheologists.size(), 2u);
    // The dismissed member's place closes up and the newcomer goes last.
    EXPECT_EQ(Crew().ListArcheologists[0].Id, candidates[1].Id);
    EXPECT_EQ(Crew().ListArcheologists[1].Id, candidates[2].Id);
    EXPECT_TRUE(engine.GetListAvailableArcheologists(false).empty());
}

TEST_F(ExpeditionHiringTest, HeroesUnlockWithTheMuseumAndTakeTheLead) {
    // H2 needs 3 and H3 needs 4: R1 alone unlocks H2, and showing C1 adds the 1 that unlocks H3.
    Crew().ListArtefactIds = {"R1", "C1"};
    Crew().ListExposedArtefactIds = {"R1"}; // attractiveness 3
    auto heroes = engine.GetListAvailableHeroArcheologists();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].Id, "H2");
    ASSERT_TRUE(engine.DisplayOrHideArtefact("C1"));
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 4);
    EXPECT_EQ(engine.GetListAvailableHeroArcheologists().size(), 2u);

    EXPECT_TRUE(engine.HireArcheologist(team, candidates[0]));
    EXPECT_TRUE(engine.HireArcheologist(team, candidates[1]));
    // The leader is kept outside ListArcheologists, so H2 can replace H1 although both hired
    // places are taken.
    EXPECT_TRUE(engine.HireArcheologist(team, heroes[0], "H1"));
    EXPECT_EQ(Crew().MainArcheologistId, "H2");
    EXPECT_EQ(Crew().ListArcheologists.size(), 2u);
    EXPECT_EQ(engine.GetListCrewArcheologists().front().Id, "H2");
    for (const auto& hero : engine.GetListAvailableHeroArcheologists())
        EXPECT_NE(hero.Id, "H2");
}

TEST_F(ExpeditionHiringTest, EditsOfTheLeaderSurviveARestart) {
    EXPECT_FALSE(engine.EditArcheologist("H1", " M ", "Stone", "bio"));
    EXPECT_TRUE(engine.EditArcheologist("H1", "  <i>Mara</i> ", "Stone", "Digs <b>deep</b>."));
    engine.RestartGame();
    const auto leader = engine.GetListCrewArcheologists().front();
    EXPECT_EQ(leader.Id, "H1");
    EXPECT_EQ(leader.FirstName, "Mara");
    EXPECT_EQ(leader.Name, "Stone");
    EXPECT_EQ(leader.Bio, "Digs deep.");
    EXPECT_EQ(catalogue->ListPredefinedArcheologists.front().FirstName, "FirstH1") << "the catalogue stays as shipped";
}

TEST_F(ExpeditionEngineTest, MuseumCountsExposedPiecesUpToItsSize) {
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 0);
    EXPECT_TRUE(engine.DisplayOrHideArtefact("B1"));
    EXPECT_TRUE(engine.DisplayOrHideArtefact("C1"));
    // B1 counts 5 and C1 counts 1; hiding B1 below leaves the 1.
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 6);
    EXPECT_FALSE(engine.DisplayOrHideArtefact("U1")) << "two pieces fill this museum";
    EXPECT_TRUE(engine.DisplayOrHideArtefact("B1"));
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 1);
    // An exposed id the catalogue does not hold adds nothing.
    Crew().ListExposedArtefactIds.push_back("GONE");
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 1);
}

} // namespace
} // namespace xb
