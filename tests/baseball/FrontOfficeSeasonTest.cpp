// A generated league plays an epic-tiers season with the front office and
// the epic engine attached to the day as the game attaches them: every game
// of the user's club is counted by each of his coaches and paid in skill
// points by its margin, and the season change ages the staff, refills the
// pool and pays the season end. Every figure adds up to what was played.

#include "baseball/LeagueSeasonFixture.h"
#include "franchise/EpicEngine.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/ScoutingEngine.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/SeasonTransition.h"
#include "state/ControllerEngines.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Forwards to the epic engine and keeps the ledger of what each game should pay.
class SkillPointsLedger : public ISkillPointsEvents {
public:
    explicit SkillPointsLedger(ISkillPointsEvents& engine, float factor) : engine(engine), factor(factor) {}
    // Works out the points due for a win, then passes the same call on so that the real engine
    // pays them. With a factor of 1.5 and a multiplier of 1, a 5-2 win adds 3 times 1.5, cut from
    // 4.5 to 4, and in the playoffs 9. The cut is made game by game, because cutting the sum once
    // would give a different total. A loss adds nothing.
    void OnGameEnd(bool isWinner, int winnerScore, int loserScore, SportsTeam& coachTeam, bool isPlayoffs,
                   float multiplier) override {
        (isWinner ? wins : losses) += 1;
        if (isWinner)
            expected += static_cast<int>(
                factor * static_cast<float>((winnerScore - loserScore) * (isPlayoffs ? 2 : 1)) * multiplier);
        engine.OnGameEnd(isWinner, winnerScore, loserScore, coachTeam, isPlayoffs, multiplier);
    }
    ISkillPointsEvents& engine;
    float factor;
    int wins = 0, losses = 0, expected = 0;
};

class FrontOfficeSeasonTest : public test::LeagueSeasonTest {
protected:
    FrontOfficeSeasonTest() {
        // Both engines are single instances shared by all tests, so what an earlier test left in
        // them is cleared before the tier data is loaded.
        epic.RestartGame();
        office.RestartGame();
        epic.Init(std::make_shared<const EpicTiersMetadata>(
                      JsonConverter::FromResFile<EpicTiersMetadata>(EpicTiersMetadata::RESOURCE_PATH)),
                  nullptr);
        season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
        ControllerEngines::Attach({.franchise = franchise});
    }
    ~FrontOfficeSeasonTest() override {
        // The franchise is detached before the engines are reset, and the tier data is taken out
        // again, so that the next test does not start with this one's setup.
        ControllerEngines::Attach({});
        epic.RestartGame();
        office.RestartGame();
        epic.Init(nullptr, nullptr);
    }

    GameDayContext Day() override {
        auto day = LeagueSeasonTest::Day();
        day.franchise = franchise.get();
        // The franchise fills in a copy of the day, and just the front office and the skills are
        // taken over from it. The skill points go to the ledger instead. The check on the copy
        // makes sure that the game would have used the same epic engine the ledger forwards to.
        GameDayContext attached = day;
        franchise->AttachToDay(attached);
        day.frontOffice = attached.frontOffice;
        day.skills = attached.skills;
        EXPECT_EQ(attached.skillPoints, &epic);
        day.skillPoints = &ledger;
        return day;
    }

    void HireFullStaff() {
        // The pool is held by reference and its first entry is read anew for each post, so each
        // hire takes whoever heads the list at that moment.
        auto& pool = office.GetListAvailableCoaches(DataContainer::Instance().GetListLastNames(), false);
        const auto staff = office.GetCoaches();
        staff->SetNewLeader(pool[0]);
        staff->SetNewBattingCoach(pool[0]);
        staff->SetNewPitchingCoach(pool[0]);
        staff->SetNewDefenseCoach(pool[0]);
        for (const auto& coach :
             {staff->LeaderCoach, staff->BattingCoach, staff->PitchingCoach, staff->DefenseCoach}) {
            // At 40, with retirement at 70, no coach can leave at the season change, so the same
            // staff is there to be compared afterwards.
            coach->Age = 40;
            coach->RetirementAge = 70;
        }
        office.SaveCoaches();
    }

    EpicEngine& epic = EpicEngine::GetInstance();
    FrontOfficeEngine& office = FrontOfficeEngine::GetInstance();
    std::shared_ptr<FranchiseEngines> franchise =
        std::make_shared<FranchiseEngines>(ScoutingEngine::GetInstance());
    // Declared after epic, which it refers to. Member initialisers run before the constructor body
    // has loaded the tier data, so the factor read here is provisional, and the test sets it again
    // before the first game.
    SkillPointsLedger ledger{epic, epic.Metadata().SkillPointsPerPointsDiff};
};

TEST_F(FrontOfficeSeasonTest, TheStaffCountsEveryGameAndTheSkillPointsAddUpToTheMargins) {
    RandomExtension::Seed(2718);
    HireFullStaff();
    // Starting from 0 lets the club's points be compared directly with the ledger's sum at the
    // end.
    UserTeam().SetSkillPoints(0);
    ledger.factor = epic.Metadata().SkillPointsPerPointsDiff;
    PlayToTheEnd();
    ASSERT_TRUE(season->IsSeasonComplete());

    const auto stats = season->GetTeamStatsById(UserTeam().Id);
    // The standings miss the cup games the club may play beside them.
    EXPECT_GE(ledger.wins, stats->Wins + stats->PlayoffsWins);
    EXPECT_GE(ledger.losses, stats->Loses + stats->PlayoffsLoses);
    // Without a single paid win the next comparison would hold as 0 against 0 and prove nothing.
    EXPECT_GT(ledger.expected, 0);
    EXPECT_EQ(UserTeam().SkillPoints(), ledger.expected);
    // Pending saves must be finished before the restart. The engine then drops what it holds, so
    // the coaches compared below are the stored ones and the counts are shown to survive a reload.
    saver->WaitForPendingSaves();
    office.RestartGame();
    const auto staff = office.GetCoaches();
    for (const auto& coach :
         {staff->LeaderCoach, staff->BattingCoach, staff->PitchingCoach, staff->DefenseCoach}) {
        ASSERT_NE(coach, nullptr);
        EXPECT_EQ(coach->Wins, ledger.wins);
        EXPECT_EQ(coach->Loses, ledger.losses);
    }

    // Level and points are read before the season change, because both the reward and the checks
    // below refer to the season just finished.
    const int level = season->DdaLevel;
    const int pointsBefore = UserTeam().SkillPoints();
    SeasonTransition::StartNextSeason(season, Day(), rings);
    const auto& tuning = epic.Metadata();
    // A lower bound: the fixed reward plus the part that grows with the level. At level 2, for
    // example, the points must rise by at least the reward and twice the share per level.
    EXPECT_GE(UserTeam().SkillPoints(), pointsBefore + tuning.EndSeasonSkillPointsReward +
                                            level * tuning.EndSeasonSkillPointsRewardPerLevel);
    saver->WaitForPendingSaves();
    epic.RestartGame();
    office.RestartGame();
    // What is expected is one step and not the level itself: a season finished at level 3 still
    // gives 1.
    EXPECT_EQ(epic.GetProgression().MaxLevelReached, level > 0 ? 1 : 0);
    EXPECT_EQ(epic.GetProgression().ListSeasonGoals.size(),
              static_cast<std::size_t>(tuning.SeasonGoalsPerSeason));
    const auto aged = office.GetCoaches();
    EXPECT_EQ(aged->LeaderCoach->Age, 41);
    EXPECT_EQ(aged->ListAvailableCoaches.size(),
              static_cast<std::size_t>(FrontOfficeEngine::IDEAL_COACHES_COUNT));
}

} // namespace
} // namespace xb
