/*
 * Checks the team as a container of batters and pitchers: lineup and staff views, lookups,
 * payroll, ratings, bonuses, roster changes, positional needs and saving. List order carries
 * meaning throughout, since the first nine batters are the lineup and starters stand ahead of
 * relievers when players are added. Most tests fill the public player lists directly and go
 * through AddNewPlayer or the removal methods only when those are under test. Shared player
 * pointers let a test keep a handle and see what the team did to the player.
 */
#include "sports/baseball/BaseballTeam.h"

#include "BaseballFixtures.h"
#include "model/RandomExtension.h"
#include "support/CerealRoundTrip.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// Nine batters at the nine lineup positions, then a bench player.
BaseballTeam MakeTeamWithLineup(const std::vector<int>& defenseRatings) {
    static const char* positions[] = {"1B", "2B", "3B", "RF", "CF", "LF", "SS", "C", "DH"};
    BaseballTeam team("Port Avery", "Gulls", "#204080");
    for (std::size_t i = 0; i < defenseRatings.size(); ++i) {
        // The position wraps after nine, so a tenth batter, at index 9, is a first baseman again.
        const char* position = positions[i % 9];
        auto batter = MakeBatter("Batter" + std::to_string(i), position);
        batter->currentPosition = position;
        batter->DefenseRating = defenseRatings[i];
        team.listBatters.push_back(batter);
    }
    return team;
}

TEST(BaseballTeam, NewTeamDefaults) {
    RandomExtension::Seed(9);
    // Draft strategies are drawn at random, so one team would prove little about their range; a
    // hundred seeded ones are checked.
    for (int i = 0; i < 100; ++i) {
        const BaseballTeam team;
        ASSERT_EQ(team.stealStrategy, 2);
        ASSERT_EQ(team.pitchingStrategy, BaseballTeam::PITCHING_STRATEGY_REGULAR);
        ASSERT_GE(team.draftBattersStrategy, 0);
        ASSERT_LE(team.draftBattersStrategy, 5);
        ASSERT_GE(team.draftPitchersStrategy, 0);
        ASSERT_LE(team.draftPitchersStrategy, 5);
        ASSERT_TRUE(team.listBatters.empty());
    }
    const BaseballTeam named("Port Avery", "Gulls", "#204080");
    EXPECT_EQ(named.teamCompleteName(), "The Port Avery Gulls");
    // The flag only turns the article to lower case, for use inside a sentence.
    EXPECT_EQ(named.getTeamCompleteName(true), "the Port Avery Gulls");
    EXPECT_EQ(named.Color, "#204080");
}

TEST(BaseballTeam, ViewsSplitTheStaffAndCutTheLineup) {
    BaseballTeam team = MakeTeamWithLineup({50, 50, 50, 50, 50, 50, 50, 50});
    // A short roster gives a short lineup: eight batters yield eight, ten yield nine, none yields
    // an empty view.
    EXPECT_EQ(team.BattingLineup().size(), 8u);
    team.listBatters.push_back(MakeBatter("Ninth"));
    team.listBatters.push_back(MakeBatter("Bench"));
    EXPECT_EQ(team.BattingLineup().size(), 9u);
    EXPECT_EQ(team.BattingLineup().back()->Name, "Ninth");
    EXPECT_TRUE(BaseballTeam().BattingLineup().empty());

    auto starter = MakePitcher("Starter", true);
    auto moved = MakePitcher("Moved", true);
    moved->IsSetAsReliever = true;
    auto reliever = MakePitcher("Reliever", false);
    // The moved starter stands first in the list, so a split by position in the list would put him
    // in the rotation. He must land with the relievers, who keep their roster order.
    team.listPitchers = {moved, starter, reliever};
    const auto starters = team.ListStarters();
    const auto relievers = team.ListRelievers();
    ASSERT_EQ(starters.size(), 1u);
    EXPECT_EQ(starters[0], starter);
    EXPECT_EQ(relievers, (std::vector<std::shared_ptr<BaseballPitcher>>{moved, reliever}));
    // Ten batters and three pitchers.
    EXPECT_EQ(team.GetListAllPlayers().size(), 13u);
}

TEST(BaseballTeam, Lookups) {
    BaseballTeam team = MakeTeamWithLineup({50, 50, 50, 50, 50, 50, 50, 50, 50});
    auto pitcher = MakePitcher("Batter3");
    // The pitcher shares his id with one batter and his name with another. Both lookups must
    // return the batter, which shows that batters are searched before pitchers.
    pitcher->Id = team.listBatters[2]->Id;
    team.listPitchers.push_back(pitcher);
    auto closer = MakePitcher("Closer", false);
    team.listPitchers.push_back(closer);

    // Positions are matched without regard to case.
    EXPECT_EQ(team.getBatterByPosition("ss"), team.listBatters[6]);
    EXPECT_EQ(team.getBatterByPosition("Dh"), team.listBatters[8]);
    EXPECT_EQ(team.getBatterByPosition("P"), nullptr);
    EXPECT_EQ(team.getPlayerById(pitcher->Id), team.listBatters[2]);
    EXPECT_EQ(team.getPlayerByName("Batter3"), team.listBatters[3]);
    EXPECT_EQ(team.getPlayerById(closer->Id), closer);
    EXPECT_EQ(team.getPlayerByName("Closer"), closer);
    EXPECT_EQ(team.getBatterByName("closer"), nullptr);
    EXPECT_EQ(team.getPlayerById("nobody"), nullptr);
}

TEST(BaseballTeam, PayrollSumsTheContracts) {
    BaseballTeam team = MakeTeamWithLineup({50, 50});
    team.listBatters[0]->CurrentContract = std::make_shared<SportsContract>(3, 4.5, false, false);
    auto pitcher = MakePitcher("Signed");
    pitcher->CurrentContract = std::make_shared<SportsContract>(1, 2.0, false, false);
    pitcher->NextContract = std::make_shared<SportsContract>(2, 6.0, true, false);
    team.listPitchers.push_back(pitcher);
    // This year counts 4.5 + 2.0. Next year the three-year contract still runs, while the
    // pitcher's last year is replaced by his next contract: 4.5 + 6.0 = 10.5.
    EXPECT_DOUBLE_EQ(team.currentPayroll(), 6.5);
    EXPECT_DOUBLE_EQ(team.nextYearPayroll(), 10.5);
}

TEST(BaseballTeam, DefenseRatingAveragesTheFieldersOfTheLineup) {
    // The designated hitter's 99 is left out; the bench player after the ninth too.
    EXPECT_EQ(MakeTeamWithLineup({80, 70, 90, 60, 100, 75, 85, 80, 99, 10}).TeamDefenseRating(), 80);
    // The eight fielders add up to 641, and 641 / 8 = 80.125 is cut to 80.
    EXPECT_EQ(MakeTeamWithLineup({80, 70, 90, 60, 100, 75, 85, 81, 99}).TeamDefenseRating(), 80);
    // With fewer than nine batters there is no complete lineup and the rating is 0.
    EXPECT_EQ(MakeTeamWithLineup({80, 70, 90, 60, 100, 75, 85, 80}).TeamDefenseRating(), 0);

    BaseballTeam allDesignated = MakeTeamWithLineup({50, 50, 50, 50, 50, 50, 50, 50, 50});
    // Only the current position is changed, so that is the one deciding who counts as a fielder.
    // With no fielders left the result is 0 and not a division by zero.
    for (auto& batter : allDesignated.listBatters)
        batter->currentPosition = "DH";
    EXPECT_EQ(allDesignated.TeamDefenseRating(), 0);
}

TEST(BaseballTeam, WholeTeamBonuses) {
    BaseballTeam team = MakeTeamWithLineup({50});
    team.listPitchers.push_back(MakePitcher("Arm"));
    // The bonus of 60 is capped at a morale of 100, so every player stands at a known level for
    // the steps below.
    team.ApplyMoraleBonus(60);
    team.ApplyEnergyBonus(-30);
    for (const auto& player : team.GetListAllPlayers()) {
        EXPECT_EQ(player->Morale(), 100);
        EXPECT_EQ(player->Energy(), 70);
    }
    team.ApplyMoraleBonus(-50);
    // Under another coaching style the team building bonus does nothing, so morale stays at 50.
    // With the right style it adds 5.
    team.CoachingStyle = BaseballTeam::COACHING_FOCUS_DEFENSE;
    team.applyCoachingTeamBuildingBonus();
    EXPECT_EQ(team.listBatters[0]->Morale(), 50);
    team.CoachingStyle = SportsTeam::COACHING_TEAM_BUILDING;
    team.applyCoachingTeamBuildingBonus();
    EXPECT_EQ(team.listPitchers[0]->Morale(), 55);
    team.ApplyStadiumBonus(40);
    // The stadium bonus of 40 leaves morale at 55.
    EXPECT_EQ(team.listPitchers[0]->Morale(), 55);
    team.AddChampionTitleToPlayers();
    EXPECT_EQ(team.listBatters[0]->CupTitles, 1);
    EXPECT_EQ(team.listPitchers[0]->CupTitles, 1);
}

TEST(BaseballTeam, AddingPlayersKeepsRotationAndBullpenApart) {
    RandomExtension::Seed(12);
    BaseballTeam team("Port Avery", "Gulls", "#204080");
    auto starter = MakePitcher("Starter", true);
    auto reliever = MakePitcher("Reliever", false);
    // The reliever joins first, so the starters added later must be placed ahead of him instead of
    // at the end.
    team.AddNewPlayer(reliever, false);
    team.AddNewPlayer(starter, false);
    auto returning = MakePitcher("Returning", true);
    // A starter who comes from another bullpen loses both relief flags on joining and goes to the
    // end of the rotation, before the first reliever.
    returning->IsSetAsReliever = true;
    returning->IsSetAsCloser = true;
    team.AddNewPlayer(returning, false);
    EXPECT_EQ(team.listPitchers,
              (std::vector<std::shared_ptr<BaseballPitcher>>{starter, returning, reliever}));
    EXPECT_FALSE(returning->IsSetAsReliever);
    EXPECT_FALSE(returning->IsSetAsCloser);

    auto batter = MakeBatter("Newcomer");
    batter->JerseyNumber = 1;
    team.AddNewPlayer(batter, false);
    // Adding a player who is already on the team must not list him twice.
    team.AddNewPlayer(batter, false);
    ASSERT_EQ(team.listBatters.size(), 1u);
    EXPECT_EQ(batter->LastTeamId, team.Id);
    // The number 1 he arrived with is replaced by one from 2 to 98, whereas 44 is kept further
    // down.
    EXPECT_GE(batter->JerseyNumber, 2);
    EXPECT_LE(batter->JerseyNumber, 98);
    batter->JerseyNumber = 44;
    team.AddNewPlayer(batter, false);
    EXPECT_EQ(batter->JerseyNumber, 44);

    BaseballTeam freeAgents("", SportsTeam::FREE_AGENTS_NAME, "");
    auto agent = MakeBatter("Agent");
    // Joining the free agents leaves the last team untouched, so it still names the club he came
    // from.
    agent->LastTeamId = team.Id;
    freeAgents.AddNewPlayer(agent, false);
    EXPECT_EQ(agent->LastTeamId, team.Id);
}

TEST(BaseballTeam, EveryJerseyTakenGivesZero) {
    BaseballTeam team;
    for (int number = 1; number <= 98; ++number) {
        auto batter = MakeBatter("Wearer");
        batter->JerseyNumber = number;
        team.listBatters.push_back(batter);
    }
    auto late = MakePitcher("Late");
    // The number 120 lies outside the range and cannot be kept. With 1 to 98 all worn, the search
    // has to end and settle for 0.
    late->JerseyNumber = 120;
    team.AddNewPlayer(late, false);
    EXPECT_EQ(late->JerseyNumber, 0);
}

TEST(BaseballTeam, RemovingPlayers) {
    BaseballTeam team = MakeTeamWithLineup({50, 50, 50});
    auto pitcher = MakePitcher("Arm");
    team.listPitchers.push_back(pitcher);
    team.RemovePlayerById(team.listBatters[1]->Id);
    EXPECT_EQ(team.listBatters.size(), 2u);
    team.RemovePlayerById(pitcher->Id);
    EXPECT_TRUE(team.listPitchers.empty());
    // An unknown id is ignored and removes nobody.
    team.RemovePlayerById("nobody");
    EXPECT_EQ(team.listBatters.size(), 2u);

    team.listPitchers.push_back(pitcher);
    auto lookalike = MakeBatter("Copy");
    // A different object with the same id is enough to remove the original, so players are matched
    // by id and not by pointer. The null entry in the list is skipped.
    lookalike->Id = team.listBatters[0]->Id;
    team.RemoveGivenPlayers({lookalike, pitcher, nullptr});
    EXPECT_EQ(team.listBatters.size(), 1u);
    EXPECT_TRUE(team.listPitchers.empty());
}

TEST(BaseballTeam, BestPlayerIsTheBestCareerHitter) {
    BaseballTeam team;
    // A team without players has no best player, and callers get null.
    EXPECT_EQ(team.GetBestPlayer(), nullptr);
    auto first = MakeBatter("First");
    test::SetCareer(*first, {.atBats = 100, .hits = 30});
    auto second = MakeBatter("Second");
    test::SetCareer(*second, {.atBats = 100, .hits = 30});
    auto ace = MakePitcher("Ace");
    // A pitcher with a long career is passed over, as only batters compete.
    ace->InitialInningsPlayed = 200;
    team.listBatters = {first, second};
    team.listPitchers = {ace};
    // Both batters have the same career line, and a tie goes to the one listed first.
    EXPECT_EQ(team.GetBestPlayer(), first);
    // A single home run this season breaks the tie, so the current season counts on top of the
    // career.
    second->seasonHomeruns = 1;
    second->seasonHits = 1;
    second->seasonAtBat = 1;
    EXPECT_EQ(team.GetBestPlayer(), second);
}

TEST(BaseballTeam, NeedsByPosition) {
    BaseballTeam team;
    // Three first basemen fill the spot; two shortstops rated 40 and 20 halve the base.
    for (int i = 0; i < 3; ++i)
        team.listBatters.push_back(MakeBatter("First", "1B"));
    for (int hits : {110, 50}) {
        auto shortstop = MakeBatter("Short", "SS");
        // All singles over 250 at-bats: the rating is 0.9 x hits / 250 x 250 - 1.
        test::SetCareer(*shortstop, {.atBats = 250, .hits = hits});
        team.listBatters.push_back(shortstop);
    }
    auto abroad = MakeBatter("Abroad", "2B");
    abroad->CurrentContract = std::make_shared<SportsContract>(2, 1.0, false, false);
    // A player on an international contract does not fill his spot: second base keeps the full
    // need of 2, the same as the empty catcher position.
    abroad->CurrentContract->isInternational = true;
    team.listBatters.push_back(abroad);
    for (int i = 0; i < 5; ++i)
        team.listPitchers.push_back(MakePitcher("Starter", true));
    for (int runs : {4, 8, 6}) {
        // Career ERA 4.0, 8.0 and 6.0: ratings 70, 35 and 49 sum to 154.
        auto reliever = MakePitcher("Reliever", false);
        reliever->InitialInningsPlayed = 9;
        reliever->initialRuns = runs;
        team.listPitchers.push_back(reliever);
    }

    const auto needs = team.listTeamNeeds();
    // Nine lineup positions are followed by SP and RP, and the checks below rely on that fixed
    // order.
    ASSERT_EQ(needs.size(), 11u);
    EXPECT_EQ(needs[0], (std::pair<std::string, double>{"1B", 0}));
    EXPECT_EQ(needs[1].first, "2B");
    EXPECT_EQ(needs[1].second, 2);
    EXPECT_EQ(needs[6].first, "SS");
    // The singles give ratings of 0.9 x 110 - 1 = 98 and 0.9 x 50 - 1 = 44. Their sum of 142
    // exceeds the halved base of 100, so the need is -0.42: it is not held at zero.
    EXPECT_DOUBLE_EQ(needs[6].second, (100.0 - (98 + 44)) / 100);
    EXPECT_EQ(needs[7], (std::pair<std::string, double>{"C", 2}));
    EXPECT_EQ(needs[9], (std::pair<std::string, double>{"SP", 0}));
    EXPECT_EQ(needs[10].first, "RP");
    // With three relievers the base is 350, which leaves 196 after the ratings and a need of 1.96.
    EXPECT_DOUBLE_EQ(needs[10].second, (350.0 - 154) / 100);
}

TEST(BaseballTeam, SavedWithItsPlayersThroughTheBaseTeamPointer) {
    auto team = std::make_shared<BaseballTeam>(MakeTeamWithLineup({61, 62}));
    auto pitcher = MakePitcher("Kept", false);
    pitcher->SeasonInningsPlayed = 3.3;
    team->listPitchers.push_back(pitcher);
    // The strategies, learner value and counts are set away from their defaults where these are
    // known, such as 2 for steals, so a field left out of saving would show up.
    team->stealStrategy = 4;
    team->pitchingStrategy = BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER;
    team->teamStrategyLearner.lineupSlgEfficiency = -3;
    team->MvpBattersCount = 2;
    team->MipBattersCount = 1;

    // Saving goes through the base class pointer, so the concrete team type has to be restored
    // along with the data.
    const std::shared_ptr<SportsTeam> saved = team;
    const auto copy = std::dynamic_pointer_cast<BaseballTeam>(test::RoundTrip(saved));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Id, team->Id);
    EXPECT_EQ(copy->teamCompleteName(), "The Port Avery Gulls");
    ASSERT_EQ(copy->listBatters.size(), 2u);
    EXPECT_EQ(copy->listBatters[1]->DefenseRating, 62);
    EXPECT_EQ(copy->listBatters[1]->currentPosition, "2B");
    ASSERT_EQ(copy->listPitchers.size(), 1u);
    // Exact equality is intended: the stored innings must come back without any loss of precision.
    EXPECT_EQ(copy->listPitchers[0]->SeasonInningsPlayed, 3.3);
    EXPECT_FALSE(copy->listPitchers[0]->IsStarter);
    EXPECT_EQ(copy->stealStrategy, 4);
    EXPECT_EQ(copy->pitchingStrategy, BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER);
    EXPECT_EQ(copy->draftBattersStrategy, team->draftBattersStrategy);
    EXPECT_EQ(copy->teamStrategyLearner.lineupSlgEfficiency, -3);
    EXPECT_EQ(copy->MvpBattersCount, 2);
    EXPECT_EQ(copy->MipBattersCount, 1);
}

} // namespace
} // namespace xb
