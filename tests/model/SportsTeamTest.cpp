/*
 * Exercises a team through the concrete FakeTeam subclass, and its season record through
 * SportsTeamStats. Most tests build a fresh team, drive it through its public methods and read the
 * outcome back from fields or getters, so the expected values double as the written rules for
 * clamping, streaks, rivalry and contracts. Table-driven tests create a new object for each row,
 * which keeps one case from leaking state into the next. The economy test draws from the shared
 * RandomExtension generator and therefore seeds it first. The last test sends a filled team
 * through the save archive to show which state must survive a reload.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "FakeSports.h"
#include "model/RandomExtension.h"
#include "model/SportsTeamStats.h"
#include "support/CerealRoundTrip.h"

namespace xb {
namespace {

using test::FakePlayer;
using test::FakeTeam;

// Later tests compute from these starting values: 500 training points minus 501 must stop at 0,
// and 180 money minus a payroll of 100 leaves 80. Changing a default therefore shifts expectations
// further down.
TEST(SportsTeam, NewTeamDefaults) {
    const FakeTeam team;
    const FakeTeam other;
    EXPECT_EQ(team.Id.size(), 7u);
    EXPECT_NE(team.Id, other.Id);
    EXPECT_EQ(team.GetId(), team.Id);
    EXPECT_EQ(team.TrainingPoints(), 500);
    EXPECT_EQ(team.TeamMoney(), 180);
    EXPECT_EQ(team.Popularity(), 50);
    EXPECT_EQ(team.Elo, 1200);
    EXPECT_EQ(team.Streak, "/");
    EXPECT_EQ(team.CoachName, "coach");
    EXPECT_EQ(team.DraftOrder, -1);
    EXPECT_EQ(team.PreviousPowerRanking, -1);
    EXPECT_EQ(team.SkillPoints(), 0);
    EXPECT_FALSE(team.HasRecentlyWonAgainstRival.has_value());
}

TEST(SportsTeam, BoundedCountersAreClampedOnEveryChange) {
    struct Case {
        const char* what;
        std::function<void(FakeTeam&)> change;
        // Holds a pointer to a getter. Reading everything as double lets integer counters and
        // money share one table, and INT32_MAX is still exact in a double, so the plain equality
        // check holds.
        std::function<double(const FakeTeam&)> read;
        double expected;
    };
    // Expected values follow from the defaults: popularity 50 - 500 = -450 is raised to 1, and 50
    // + INT32_MAX, which no longer fits an int, must end at the ceiling of 10000 instead of
    // wrapping negative. A NaN is handled in two ways: setting money to it gives 0, while a NaN
    // bonus leaves the 180 untouched.
    const Case cases[] = {
        {"popularity floor", [](FakeTeam& t) { t.SetPopularity(0); }, &FakeTeam::Popularity, 1},
        {"popularity ceiling", [](FakeTeam& t) { t.SetPopularity(20000); }, &FakeTeam::Popularity, 10000},
        {"popularity bonus", [](FakeTeam& t) { t.AddPopularity(-500); }, &FakeTeam::Popularity, 1},
        {"popularity no overflow", [](FakeTeam& t) { t.AddPopularity(INT32_MAX); }, &FakeTeam::Popularity,
         10000},
        {"money", [](FakeTeam& t) { t.SetTeamMoney(-5); }, &FakeTeam::TeamMoney, 0},
        {"money NaN", [](FakeTeam& t) { t.SetTeamMoney(std::nan("")); }, &FakeTeam::TeamMoney, 0},
        {"money bonus may leave a debt",
         [](FakeTeam& t) {
             // Money is lowered first so that the bonus crosses zero: 3 - 5 = -2. Only the setter
             // has a floor at 0; a bonus may push the balance below it.
             t.SetTeamMoney(3);
             t.AddMoneyBonus(-5);
         },
         &FakeTeam::TeamMoney, -2},
        {"money bonus NaN", [](FakeTeam& t) { t.AddMoneyBonus(std::nan("")); }, &FakeTeam::TeamMoney, 180},
        {"training points", [](FakeTeam& t) { t.AddTrainingPoints(-501); }, &FakeTeam::TrainingPoints, 0},
        {"training points set", [](FakeTeam& t) { t.SetTrainingPoints(-3); }, &FakeTeam::TrainingPoints, 0},
        {"training points no overflow", [](FakeTeam& t) { t.AddTrainingPoints(INT32_MAX); },
         &FakeTeam::TrainingPoints, INT32_MAX},
        {"skill points", [](FakeTeam& t) { t.AddSkillPoints(-1); }, &FakeTeam::SkillPoints, 0},
        {"skill points gained", [](FakeTeam& t) { t.AddSkillPoints(4); }, &FakeTeam::SkillPoints, 4},
    };
    for (const auto& c : cases) {
        FakeTeam team;
        c.change(team);
        EXPECT_EQ(c.read(team), c.expected) << c.what;
    }
}

// A streak is a letter and a count. The same result raises the count, the opposite one restarts at
// 1, and both "/" and "-" mean that no streak is running. "W9" to "W10" proves that the count is
// read as a number, not as a single digit.
TEST(SportsTeam, StreakFollowsEachResult) {
    struct Case {
        const char* before;
        bool win;
        bool isTie;
        const char* after;
    };
    const Case cases[] = {
        {"/", true, false, "W1"},
        {"/", false, false, "L1"},
        {"W7", false, false, "L1"},
        {"W7", true, false, "W8"},
        {"L3", true, false, "W1"},
        {"L3", false, false, "L4"},
        {"W9", true, false, "W10"},
        {"-", false, false, "L1"},
        // A tie leaves the streak as it is, whatever the win flag says.
        {"W2", true, true, "W2"},
        {"L2", false, true, "L2"},
        // A damaged streak restarts instead of stopping the day.
        {"Wxy", true, false, "W1"},
        {"L", false, false, "L1"},
    };
    for (const auto& c : cases) {
        FakeTeam team;
        team.Streak = c.before;
        // The second argument marks a playoff game. It stays false because only the streak text is
        // checked here.
        team.UpdateStreak(c.win, false, c.isTie);
        EXPECT_EQ(team.Streak, c.after) << c.before << (c.win ? " win" : " loss") << (c.isTie ? " tie" : "");
    }
}

// Playoff results count twice, in the overall total and in the playoff one: wins come from calls
// one, two and six, losses from three and four. The sixth call sets both the win and the tie flag
// and is booked as a win, so only the fifth adds to the ties.
TEST(SportsTeam, AllTimeRecordCountsPlayoffsAndTies) {
    FakeTeam team;
    team.UpdateStreak(true, false, false);
    team.UpdateStreak(true, true, false);
    team.UpdateStreak(false, true, false);
    team.UpdateStreak(false, false, false);
    team.UpdateStreak(false, false, true);
    team.UpdateStreak(true, false, true);
    EXPECT_EQ(team.OverallWins, 3);
    EXPECT_EQ(team.OverallPlayoffsWins, 1);
    EXPECT_EQ(team.OverallLosses, 2);
    EXPECT_EQ(team.OverallPlayoffsLosses, 1);
    EXPECT_EQ(team.OverallTies, 1);
    // Each decided game appends its letter and a "#", oldest first. The two ties append nothing,
    // which leaves four entries after six calls.
    EXPECT_EQ(team.L10, "W#W#L#L#");
}

TEST(SportsTeam, LastTenKeepsTenResults) {
    FakeTeam team;
    // Only the first of the eleven results is a loss, so its absence below shows that the oldest
    // entry is the one dropped.
    for (int i = 0; i < 11; ++i)
        team.UpdateStreak(i != 0, false, false);
    EXPECT_EQ(team.L10, "W#W#W#W#W#W#W#W#W#W#");

    // An oversized history without separators is trimmed by length: 30 + 2 characters are cut to
    // the last 20, and the new "W#" sits at index 18.
    team.L10 = std::string(30, 'L');
    team.UpdateStreak(true, false, false);
    EXPECT_EQ(team.L10.size(), 20u);
    EXPECT_EQ(team.L10.substr(18), "W#");
}

TEST(SportsTeam, CoachChangeRedrawsTheEconomy) {
    // A fixed seed makes the shares measured below repeatable.
    RandomExtension::Seed(17);
    FakeTeam team;
    team.ChangeCoach("Ilse Brandvold");
    EXPECT_EQ(team.CoachName, "Ilse Brandvold");
    EXPECT_TRUE(team.EconomyIsRebuilding);

    team.CoachName = "Caspar Morvath";
    // Clears the flag left by the first change, so the check below can only pass if the second
    // call sets it again. That call keeps the present name, which shows that rebuilding starts
    // even when the name is not replaced.
    team.StopRebuilding();
    team.ChangeCoach("Ilse Brandvold");
    EXPECT_EQ(team.CoachName, "Caspar Morvath");
    EXPECT_TRUE(team.EconomyIsRebuilding);

    const int draws = 40000;
    std::map<int, int> strategies;
    for (int i = 0; i < draws; ++i) {
        team.ChangeCoach("x");
        ++strategies[team.EconomyStrategy];
    }
    // The shares add up to 1. With 40000 draws the standard deviation of the 0.50 share is 0.0025,
    // so a tolerance of 0.007 leaves room for chance but still separates 0.09 from 0.06.
    const std::map<int, double> odds = {{0, 0.50}, {5, 0.15}, {4, 0.10}, {3, 0.10}, {2, 0.09}, {1, 0.06}};
    for (const auto& [strategy, share] : odds)
        EXPECT_NEAR(strategies[strategy] / double(draws), share, 0.007) << strategy;
}

TEST(SportsTeam, EloAndRivalry) {
    FakeTeam team;
    // 1200 + 12.9 - 7.9 gives 1205. Cutting the running total to a whole number after each call
    // would end at 1204 instead. Infinity and NaN must leave the rating alone.
    team.addElo(12.9);
    team.addElo(-7.9);
    team.addElo(std::numeric_limits<double>::infinity());
    team.addElo(std::nan(""));
    EXPECT_EQ(team.Elo, 1205);
    // This value is finite, so it is applied rather than ignored, and the rating stops at the int
    // maximum.
    team.addElo(1e300);
    EXPECT_EQ(team.Elo, INT32_MAX);
    team.reinitElo();
    EXPECT_EQ(team.Elo, 1200);

    team.createNewRival("R1");
    // The first flag says whether the rival was met, the second whether the team won. The optional
    // has three states: won, lost, or empty when the latest call reports no meeting, as in the
    // last call, where the win flag is disregarded.
    team.HasPlayedAgainstRival(true, true);
    team.HasPlayedAgainstRival(true, false);
    team.HasPlayedAgainstRival(true, true);
    EXPECT_EQ(team.RivalTeamId, "R1");
    EXPECT_EQ(team.RivalryWins, 2);
    EXPECT_EQ(team.RivalryLosses, 1);
    EXPECT_EQ(team.HasRecentlyWonAgainstRival, true);
    team.HasPlayedAgainstRival(false, true);
    EXPECT_FALSE(team.HasRecentlyWonAgainstRival.has_value());
}

TEST(SportsTeam, AwardsRingsAndNames) {
    FakeTeam team;
    team.AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
    team.AddAwardTitle(SportsTeam::AWARD_WORLD_CUP);
    team.AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
    EXPECT_EQ(team.GetAwardsCount(SportsTeam::AWARD_COACH_YEAR), 2);
    EXPECT_TRUE(team.hasAward(SportsTeam::AWARD_WORLD_CUP));
    EXPECT_FALSE(team.hasAward(SportsTeam::AWARD_ALUMNI_CUP));
    EXPECT_EQ(team.GetAwardsCount(SportsTeam::AWARD_ALUMNI_CUP), 0);

    team.AddRing("ring-a");
    team.AddRing("ring-b");
    // Awards count repeats, but a ring already collected is not added again, and the list keeps
    // the order of first collection.
    team.AddRing("ring-a");
    EXPECT_EQ(team.ListCollectedRings, (std::vector<std::string>{"ring-a", "ring-b"}));

    team.City = "Halifax";
    team.Name = "Gulls";
    EXPECT_EQ(team.ToString(), "Halifax Gulls");
    EXPECT_FALSE(team.IsFreeAgentsTeam());
    // Only the name changes here and the city stays "Halifax", so the name alone identifies the
    // free agents team.
    team.Name = "Free Agents";
    EXPECT_TRUE(team.IsFreeAgentsTeam());
}

// The cut must count characters, not bytes: in UTF-8 "São" takes four bytes, and three bytes would
// end after "ã". Upper-casing has to cover accented letters too, and names shorter than three
// characters come back whole.
TEST(SportsTeam, TrigramCutsWholeCharacters) {
    const std::map<std::string, std::string> cities = {{"Seattle", "SEA"},   {"new york", "NEW"},
                                                       {"LA", "LA"},         {"", ""},
                                                       {"São Paulo", "SÃO"}, {"Zürich", "ZÜR"}};
    FakeTeam team;
    for (const auto& [city, trigram] : cities) {
        team.City = city;
        EXPECT_EQ(team.Trigram(), trigram) << city;
    }
}

TEST(SportsTeam, JerseyColoursAreStoredAsUpperCaseDigits) {
    FakeTeam team;
    // The leading "#" is optional and is not stored. Eight digits are accepted, but only the first
    // six are kept.
    team.EditJerseyColors("#1b2a4a", "ff8800", "#11223344");
    EXPECT_EQ(team.JerseyMainColor, "1B2A4A");
    EXPECT_EQ(team.JerseySecondaryColor, "FF8800");
    EXPECT_EQ(team.JerseyAccentColor, "112233");

    // The bad value is passed as the second colour, next to a valid first one. The main colour
    // stays as it was only if all three are checked before any is stored.
    for (const char* bad : {"blue", "", "#", "#12345", "#12345G", "1234567", "#11223344zz"}) {
        EXPECT_THROW(team.EditJerseyColors("000000", bad, "000000"), std::invalid_argument) << bad;
        EXPECT_EQ(team.JerseyMainColor, "1B2A4A") << "nothing changes on a bad colour";
    }
}

TEST(SportsTeam, PlayersAndTheirContracts) {
    FakeTeam team;
    team.payroll = 100;
    EXPECT_EQ(team.moneyForFreeAgents(), 80);
    EXPECT_EQ(team.moneyForExtension(), 130);

    // One contract carries the flag, one player has no contract at all and one contract is
    // unflagged. The reset must skip the missing contract and return how many flags it cleared,
    // hence 1 and then 0 on the second run.
    auto signedInFreeAgency = std::make_shared<FakePlayer>();
    signedInFreeAgency->CurrentContract = std::make_shared<SportsContract>(2, 5.0, false, false);
    signedInFreeAgency->CurrentContract->IsRestrictedByFa = true;
    auto unsignedPlayer = std::make_shared<FakePlayer>();
    auto regular = std::make_shared<FakePlayer>();
    regular->CurrentContract = std::make_shared<SportsContract>(2, 5.0, false, false);
    team.players = {signedInFreeAgency, unsignedPlayer, regular};

    EXPECT_TRUE(team.HasPlayer(regular));
    EXPECT_FALSE(team.HasPlayer(std::make_shared<FakePlayer>()));
    EXPECT_FALSE(team.HasPlayer(nullptr));
    EXPECT_EQ(team.ResetFaContracts(), 1);
    EXPECT_FALSE(signedInFreeAgency->CurrentContract->IsRestrictedByFa);
    EXPECT_EQ(team.ResetFaContracts(), 0);
}

TEST(SportsTeamStats, RecordAndResets) {
    struct Case {
        int wins;
        int loses;
        double percentage;
    };
    // The 2 and -2 case adds up to zero games although neither counter is zero, so the guard
    // against division by zero has to test the sum.
    for (const Case& c : {Case{0, 0, 0}, Case{3, 1, 0.75}, Case{0, 4, 0}, Case{2, -2, 0}}) {
        SportsTeamStats stats("T1");
        stats.Wins = c.wins;
        stats.Loses = c.loses;
        EXPECT_EQ(stats.Percentage(), c.percentage) << c.wins << "-" << c.loses;
    }

    SportsTeamStats stats("T1");
    EXPECT_EQ(stats.Streak, "-");
    stats.Wins = 5;
    stats.Loses = 2;
    stats.PlayoffsWins = 3;
    stats.PlayoffsLoses = 1;
    stats.Streak = "W3";
    // The playoff reset leaves the regular record alone. The full reset clears wins, losses and
    // streak but keeps the team id, so the record still belongs to its team.
    stats.ReinitPlayoffsStats();
    EXPECT_EQ(stats.PlayoffsWins + stats.PlayoffsLoses, 0);
    EXPECT_EQ(stats.Wins, 5);
    stats.ReinitStats();
    EXPECT_EQ(stats.Wins + stats.Loses, 0);
    EXPECT_EQ(stats.Streak, "-");
    EXPECT_EQ(stats.TeamId, "T1");
}

TEST(SportsTeam, SubclassSurvivesTheSaveArchiveAsTheBase) {
    auto team = std::make_shared<FakeTeam>();
    team->City = "Halifax";
    team->Name = "Gulls";
    team->SetTeamMoney(3);
    // The debt of -2 can only be reached through a bonus. Loading must restore it as it is,
    // without the floor that the setter applies.
    team->AddMoneyBonus(-5);
    team->SetPopularity(8123);
    team->SetTrainingPoints(42);
    team->SetSkillPoints(7);
    team->HasPlayedAgainstRival(true, false);
    team->L10 = "W#L#";
    team->ListTeamTitles = {8, 10};
    team->EditJerseyColors("#102030", "#405060", "#708090");
    team->ListCollectedRings = {"ring-c"};
    team->payroll = 61.5;
    auto player = std::make_shared<FakePlayer>();
    player->price = 19;
    team->players = {player};

    // Saving through a base pointer checks that the archive records the real class. If a plain
    // base object came back, the cast would give null and the assertion would stop the test before
    // any dereference.
    const std::shared_ptr<SportsTeam> base = team;
    const auto copy = std::dynamic_pointer_cast<FakeTeam>(test::RoundTrip(base));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id, team->Id);
    EXPECT_EQ(copy->ToString(), "Halifax Gulls");
    EXPECT_EQ(copy->TeamMoney(), -2);
    EXPECT_EQ(copy->Popularity(), 8123);
    EXPECT_EQ(copy->TrainingPoints(), 42);
    EXPECT_EQ(copy->SkillPoints(), 7);
    EXPECT_EQ(copy->HasRecentlyWonAgainstRival, false);
    EXPECT_EQ(copy->RivalryLosses, 1);
    EXPECT_EQ(copy->L10, "W#L#");
    EXPECT_EQ(copy->ListTeamTitles, (std::vector<int>{8, 10}));
    EXPECT_EQ(copy->JerseyAccentColor, "708090");
    EXPECT_EQ(copy->ListCollectedRings, (std::vector<std::string>{"ring-c"}));
    EXPECT_EQ(copy->payroll, 61.5);
    ASSERT_EQ(copy->players.size(), 1u);
    const auto playerCopy = std::dynamic_pointer_cast<FakePlayer>(copy->players[0]);
    ASSERT_NE(playerCopy, nullptr);
    EXPECT_EQ(playerCopy->price, 19);

    // The empty optional is tested apart from the stored false above, because an archive that
    // wrote a plain bool would merge the two.
    team->HasPlayedAgainstRival(false, false);
    EXPECT_FALSE(test::RoundTrip(team)->HasRecentlyWonAgainstRival.has_value());

    SportsTeamStats stats("T4");
    stats.Wins = 9;
    stats.PlayoffsLoses = 2;
    stats.Streak = "L2";
    const auto statsCopy = test::RoundTrip(stats);
    EXPECT_EQ(statsCopy.TeamId, "T4");
    EXPECT_EQ(statsCopy.Wins, 9);
    EXPECT_EQ(statsCopy.PlayoffsLoses, 2);
    EXPECT_EQ(statsCopy.Streak, "L2");
}

} // namespace
} // namespace xb
