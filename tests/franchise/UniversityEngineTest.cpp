// The draft universities of a save: two leagues of ten, the yearly ranking
// with relegation, promotion and its letters, who may take a university over,
// and the coach's own university through the engine.

#include "UniversityFixture.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::UniversityTest;

TEST_F(UniversityTest, ANewSaveHasTwoLeaguesOfTenKeptInTheSlot) {
    // The fixture saved the list to the slot. The restart drops the engine's copy, so what follows
    // is read back from the save.
    engine.RestartGame();
    const auto list = engine.GetListUniversities();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 20u);
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ((*list)[index]->Id, index);
        EXPECT_EQ((*list)[index]->Ranking, index);
        EXPECT_EQ((*list)[index]->IsInFirstLeague, index < 10);
    }
}

TEST_F(UniversityTest, AnOlderSaveWithoutUniversitiesGetsThemOnce) {
    // With the key deleted and the engine restarted, the slot looks like a save that never had
    // universities, and the getter returns null instead of an empty list.
    saver->Delete(UniversityEngine::PREFS_UNIVERSITIES);
    engine.RestartGame();
    ASSERT_FALSE(engine.GetListUniversities());

    engine.UpgradeUniversityDataIfNeeded();
    // The restart between upgrade and check shows that the upgrade wrote its list to the slot and
    // did not only keep it in memory.
    engine.RestartGame();
    ASSERT_TRUE(engine.GetListUniversities());
    // The 4 titles serve as a mark: a second upgrade that generated the list again would lose
    // them.
    ById(3).ChampionTitles = 4;
    engine.UpgradeUniversityDataIfNeeded();
    EXPECT_EQ(ById(3).ChampionTitles, 4);
    EXPECT_EQ(engine.GetListUniversities()->size(), 20u);
}

TEST_F(UniversityTest, OwnershipNeedsWinsAndTitlesByRanking) {
    const int COTY = UniversityEngine::AWARD_COACH_YEAR;
    const int CUP = UniversityEngine::AWARD_BASEBALL_CUP_CHAMPION;
    // The rows stand on both sides of each limit. 99 wins fail where 100 pass; without titles
    // ranking 10 fails and 11 passes; one cup opens ranking 6 but not 5, which takes two; one
    // coach of the year award opens even ranking 0.
    const struct {
        int wins;
        std::vector<int> titles;
        int ranking;
        bool canTake;
    } cases[] = {
        {99, {}, 19, false},    {100, {}, 10, false},       {100, {}, 11, true},   {100, {}, 19, true},
        {100, {CUP}, 5, false}, {100, {CUP, CUP}, 5, true}, {100, {CUP}, 6, true}, {100, {COTY}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins, ranking " + std::to_string(c.ranking));
        BaseballTeam coachTeam;
        coachTeam.OverallWins = c.wins;
        coachTeam.ListTeamTitles = c.titles;
        // The same university is used for each row and stays flagged as first league, so its
        // ranking number decides and not its league.
        ById(3).Ranking = c.ranking;
        EXPECT_EQ(engine.CanTakeOwnership(ById(3), coachTeam), c.canTake);
    }
}

TEST_F(UniversityTest, AManagedOrLeftUniversityBarsOwnership) {
    BaseballTeam coachTeam;
    // 500 wins and rankings beyond 10 meet the other conditions, so only the coach's own record
    // can bar him below.
    coachTeam.OverallWins = 500;
    ById(15).Ranking = 15;
    ById(16).Ranking = 16;
    engine.CoachTakesOwnership(coachTeam, 15, nullptr);
    EXPECT_TRUE(engine.IsManagingUniversity());
    EXPECT_FALSE(engine.CanTakeOwnership(ById(16), coachTeam));

    engine.LeaveMyUniversity();
    engine.RestartGame();
    // Leaving keeps the record and marks it HasLeft, also across a restart. That mark closes the
    // university he left, 15, while 16 is open to him again.
    ASSERT_TRUE(engine.GetMyUniversityData());
    EXPECT_TRUE(engine.GetMyUniversityData()->HasLeft);
    EXPECT_FALSE(engine.CanTakeOwnership(ById(15), coachTeam));
    EXPECT_TRUE(engine.CanTakeOwnership(ById(16), coachTeam));
}

TEST_F(UniversityTest, TheYearlyRankingMovesTwoEachWayAndCrownsTheBest) {
    // The second league's 12 and 17 earned enough to pass the whole first league.
    ById(12).RankingPoints = 1500;
    // The rest of both leagues stays at 0 points, so the places of most universities are settled
    // by ties.
    ById(17).RankingPoints = 1200;
    ById(4).RankingPoints = 300;
    // The coach's best friend ends last of the first league.
    ById(9).RankingPoints = -50;
    // Only 9 has a friendship, so the friend letter names 9 alone although 8 goes down with it.
    ById(9).SetFriendship(5);
    BaseballTeam coachTeam;
    coachTeam.OverallWins = 100;

    engine.GenerateUniversitiesRanking(coachTeam, {"Okafor"}, &letters, false);

    EXPECT_EQ(letters.bestFriendFired, std::vector<int>{9});
    ASSERT_EQ(letters.rankings.size(), 1u);
    // The first list of the letter is the first league's own. 4 leads it with 300 points although
    // 12 earned 1500, and the title goes to 4.
    EXPECT_EQ(letters.rankings[0].first.front()->Id, 4);
    EXPECT_EQ(ById(4).ChampionTitles, 1);
    for (const int promoted : {12, 17}) {
        EXPECT_TRUE(ById(promoted).IsInFirstLeague);
        // Both promoted universities get the same fixed ranking, not two successive places.
        EXPECT_EQ(ById(promoted).Ranking, UniversityData::PROMOTED_RANKING);
    }
    // 12 and 17 passed the whole first league, whose last were 8 and 9.
    int relegated = 0;
    // Ids 0 to 9 made up the first league at the start, so one of them outside it now was
    // relegated. Relegation brings a new coach, whose years and friendship start at 0; the one
    // surname handed in makes his name certain.
    for (int id = 0; id < 10; ++id)
        if (!ById(id).IsInFirstLeague) {
            ++relegated;
            EXPECT_EQ(ById(id).CoachName, "Okafor");
            EXPECT_EQ(ById(id).CoachYearAtUniversity, 0);
            EXPECT_EQ(ById(id).Friendship(), 0);
        }
    EXPECT_EQ(relegated, 2);
    // 8 has the same 0 points as most of its league, so the tie falls on the one furthest down the
    // list.
    EXPECT_FALSE(ById(8).IsInFirstLeague);
    EXPECT_FALSE(ById(9).IsInFirstLeague);
    const auto list = engine.GetListUniversities();
    EXPECT_EQ(std::count_if(list->begin(), list->end(), [](const auto& u) { return u->IsInFirstLeague; }),
              10);
    // Points count for one year only and are cleared once the ranking is done.
    EXPECT_TRUE(std::all_of(list->begin(), list->end(), [](const auto& u) { return u->RankingPoints == 0; }));
    // The last of the second league offers itself to a coach of 100 wins.
    ASSERT_EQ(letters.hiring.size(), 1u);
    EXPECT_FALSE(ById(letters.hiring.front()).IsInFirstLeague);
}

TEST_F(UniversityTest, TheFirstLeagueBonusOrdersARankingButIsNeverStored) {
    // These points fence in the bonus. 999 must not pass a first league university with 0 points,
    // while 1010 must pass one with 5.
    ById(15).RankingPoints = 999;
    ById(16).RankingPoints = 1010;
    ById(2).RankingPoints = 5;

    engine.OnDraftEnded();
    // The second call would add the bonus again if the first had stored it, and 2 would no longer
    // stand at 5 points.
    engine.OnDraftEnded();

    EXPECT_EQ(ById(2).RankingPoints, 5);
    EXPECT_EQ(ById(16).RankingPoints, 1010);
    EXPECT_EQ(ById(16).Ranking, 0);
    EXPECT_EQ(ById(2).Ranking, 1);
    // A larger ranking number is a worse place.
    EXPECT_GT(ById(15).Ranking, ById(9).Ranking);
}

TEST_F(UniversityTest, AnOwnRecordEndsItsYearInsteadOfAHiringLetter) {
    BaseballTeam coachTeam;
    coachTeam.OverallWins = 500;
    engine.CoachTakesOwnership(coachTeam, 19, nullptr);
    // A record the coach has left still counts as his own: the yearly run adds a year to it and
    // sends no hiring letter, though his 500 wins would earn one.
    engine.LeaveMyUniversity();

    engine.GenerateUniversitiesRanking(coachTeam, {"Okafor"}, &letters, false);

    EXPECT_TRUE(letters.hiring.empty());
    EXPECT_EQ(engine.GetMyUniversityData()->ScholarYearsSpent, 1);
}

TEST_F(UniversityTest, ACollegeTeamTakesItsCitysUniversityOrTheFirstUnderItsName) {
    BaseballTeam local("City 7", "Owls", "#ff8800");
    engine.JoinMyUniversityInCollegeMode(local, nullptr);
    EXPECT_EQ(engine.GetMyUniversityData()->UniversityId, 7);

    BaseballTeam stranger("Nowhere", "Foxes", "#00aa00");
    // The second join replaces the first record without a call to leave it. No university lies in
    // Nowhere, so the team gets university 0 and puts its own name and colour over it.
    engine.JoinMyUniversityInCollegeMode(stranger, nullptr);
    EXPECT_EQ(engine.GetMyUniversityData()->UniversityId, 0);
    EXPECT_EQ(ById(0).OverrideName, "Nowhere Foxes");
    EXPECT_EQ(ById(0).OverrideColor, "#00aa00");
    EXPECT_EQ(engine.GetUniversityName(engine.UniversityMetadatas->ListMetadatas[0]), "Nowhere Foxes");
    // The override belongs to university 0 alone; its neighbour keeps the catalogue name.
    EXPECT_EQ(engine.GetUniversityName(engine.UniversityMetadatas->ListMetadatas[1]), "University 1");
}

TEST_F(UniversityTest, TheCollegeBudgetPaysTheTeamEvenAfterAFiring) {
    // The engine holds its catalogue as const, so the test changes a copy and swaps it in. The
    // fixture's destructor puts the earlier catalogue back.
    auto catalogue = std::make_shared<UniversityMetadatas>(*engine.UniversityMetadatas);
    // 101 percent makes the firing certain, so the test does not hang on a roll.
    catalogue->ProbabilityToBeFired = 101;
    engine.UniversityMetadatas = catalogue;
    BaseballTeam coachTeam;
    engine.CoachTakesOwnership(coachTeam, 4, nullptr);
    auto record = engine.GetMyUniversityData();
    record->Reputation = 2;
    record->BudgetTraining = 3;
    // The points are read beforehand because the budget is added to whatever a new team starts
    // with.
    const int trainingPoints = coachTeam.TrainingPoints();
    const int skillPoints = coachTeam.SkillPoints();

    // 3 of training budget and 2 of reputation make 3000 + 200 = 3200. The full sum goes to the
    // training points and again to the skill points, even though the same call fires the coach.
    EXPECT_EQ(engine.OnMyUniversityBudgetSet(coachTeam, &letters, true), 3 * 1000 + 2 * 100);

    EXPECT_EQ(letters.fired, std::vector<int>{4});
    EXPECT_TRUE(record->HasLeft);
    EXPECT_EQ(coachTeam.TrainingPoints(), trainingPoints + 3200);
    EXPECT_EQ(coachTeam.SkillPoints(), skillPoints + 3200);
    EXPECT_EQ(engine.OnMyUniversityBudgetSet(coachTeam, &letters, false), 0);
}

} // namespace
} // namespace xb
