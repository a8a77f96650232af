// What the specialist coaches say about a small club of plain figures: who
// they name, when they only read the team, and the platoon warning.
#include "ui/office/FrontOfficeAdvice.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Singles only: OPS is twice the hits over the at-bats.
void SetHitting(BaseballBatter& batter, int careerAtBats, int careerHits, int seasonAtBats, int seasonHits) {
    // A career is the initial figures plus the season's, so the season is taken off here. For 1000
    // at-bats with 450 hits, 100 and 45 of them this season, 900 and 405 are stored. The season
    // must not exceed the career.
    batter.initialAtBat = careerAtBats - seasonAtBats;
    batter.initialHits = careerHits - seasonHits;
    batter.seasonAtBat = seasonAtBats;
    batter.seasonHits = seasonHits;
}

std::shared_ptr<MinorCoach> Coach(int bonus) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = "Coach";
    // One figure serves all three jobs, so the same helper fills any post. CoachingBonus is left
    // alone; a leader's is set by the test.
    coach->BatterBonus = coach->PitchingBonus = coach->DefenseBonus = bonus;
    return coach;
}

// Nine good hitters (OPS .900) who field well, and two sound pitchers (ERA 2.5).
BaseballTeam GoodClub(int batters = 9) {
    BaseballTeam team;
    for (int i = 0; i < batters; ++i) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Name = "Batter" + std::to_string(i);
        // Everyone plays his preferred spot, so nobody fields out of position.
        batter->currentPosition = batter->preferedPosition = "SS";
        batter->DefenseRating = 95;
        // The hands alternate, so the club is not one-sided and draws no platoon warning until a
        // test changes them.
        batter->hand = i % 2;
        SetHitting(*batter, 1000, 450, 100, 45);
        team.listBatters.push_back(batter);
    }
    // The starter goes in first, and tests rely on it: index 0 is the starter and index 1 the
    // reliever.
    for (bool starter : {true, false}) {
        auto pitcher = std::make_shared<BaseballPitcher>();
        pitcher->Name = starter ? "Starter" : "Reliever";
        pitcher->IsStarter = starter;
        // Nine times 250 runs over 900 innings gives the career ERA of 2.5; the season alone, 14
        // runs in 50 innings, gives 2.52.
        pitcher->InitialInningsPlayed = 850;
        pitcher->initialRuns = 236;
        pitcher->SeasonInningsPlayed = 50;
        pitcher->seasonRuns = 14;
        team.listPitchers.push_back(pitcher);
    }
    return team;
}

// The advice of the job's list at `entry`, naming nobody.
CoachAdvice ListAdvice(int entry) {
    // The other fields keep their defaults, so a whole advice can be compared with one from the
    // list.
    CoachAdvice advice;
    advice.Entry = entry;
    return advice;
}

TEST(FrontOfficeAdvice, AnEmptyJobGivesNoAdvice) {
    // No post is filled, and the club has nothing to complain about, so NoCoach can come only from
    // the empty staff.
    const BaseballCoaches staff;
    const BaseballTeam team = GoodClub();
    EXPECT_TRUE(FrontOfficeAdvice::Batting(staff, team, nullptr).NoCoach);
    EXPECT_TRUE(FrontOfficeAdvice::Pitching(staff, team).NoCoach);
    EXPECT_TRUE(FrontOfficeAdvice::Defense(staff, team).NoCoach);
}

TEST(FrontOfficeAdvice, AKeenHittingCoachNamesTheFirstWeakBatter) {
    struct Case {
        const char* what;
        int bonus;
        // A negative value leaves the leader's post empty, which is different from a leader whose
        // bonus is 0.
        int leaderBonus; // none when negative
        int seasonAtBats;
        const char* key;
    };
    // The fourth batter: career OPS .800, season OPS .600.
    const Case cases[] = {
        {"160 at-bats count only the career", 65, -1, 160, ""},
        {"161 at-bats count the season too", 65, -1, 161, "coaches_batting_advice_bad_batter"},
        {"a coach below 60 reads only the team", 59, -1, 161, ""},
        {"the leader's bonus lifts him to 60", 55, 5, 161, "coaches_batting_advice_bad_batter"},
    };
    for (const Case& c : cases) {
        BaseballTeam team = GoodClub();
        // The career grows with the season, so the at-bats before it stay at 840 in every case. At
        // 160 the career is 400 of 1000, OPS .800, and the season 48 of 160, OPS .600; one more
        // at-bat barely moves either, so only the count decides.
        SetHitting(*team.listBatters[3], 1000 + c.seasonAtBats - 160, 400, c.seasonAtBats, 48);
        BaseballCoaches staff;
        staff.BattingCoach = Coach(c.bonus);
        if (c.leaderBonus >= 0) {
            // The leader's own job bonuses are 0, so what lifts the hitting coach is CoachingBonus
            // alone: 55 and 5 make 60.
            staff.LeaderCoach = Coach(0);
            staff.LeaderCoach->CoachingBonus = c.leaderBonus;
        }
        const CoachAdvice advice = FrontOfficeAdvice::Batting(staff, team, nullptr);
        EXPECT_EQ(advice.Key, c.key) << c.what;
        // An empty key means an advice from the general list, which has no batter to check here.
        if (*c.key) {
            EXPECT_EQ(advice.Name, "Batter3") << c.what;
        }
    }
}

TEST(FrontOfficeAdvice, ABattingOrderUpsideDownIsToldByACoachOfSeventy) {
    BaseballTeam team = GoodClub();
    // The first three drop to a career OPS of .760 and hit ahead of six men at .900. Their season
    // stays at .900, and the advice that comes back is about the order, not about a weak batter.
    for (int i = 0; i < 3; ++i)
        SetHitting(*team.listBatters[static_cast<std::size_t>(i)], 1000, 380, 100, 45);
    EXPECT_FALSE(FrontOfficeAdvice::IsBattingOrderOptimal(team));
    BaseballCoaches staff;
    staff.BattingCoach = Coach(70);
    EXPECT_EQ(FrontOfficeAdvice::Batting(staff, team, nullptr).Key, "coaches_batting_advice_bad_lineup");
    // One point below 70 the same order goes unmentioned.
    staff.BattingCoach->BatterBonus = 69;
    EXPECT_EQ(FrontOfficeAdvice::Batting(staff, team, nullptr).Key, "");

    // The weaker three still lead off, but with eight men the order is no longer judged.
    team.listBatters.pop_back();
    EXPECT_TRUE(FrontOfficeAdvice::IsBattingOrderOptimal(team)) << "fewer than nine count as ordered";
}

TEST(FrontOfficeAdvice, EightBattersReadAsAWeakLineupAndAOneSidedLineupGetsThePlatoonWarning) {
    BaseballCoaches staff;
    staff.BattingCoach = Coach(40);
    // All eight are good hitters, so the weak reading comes from the missing ninth man.
    EXPECT_EQ(FrontOfficeAdvice::Batting(staff, GoodClub(8), nullptr), ListAdvice(1));

    BaseballTeam team = GoodClub();
    for (const auto& batter : team.listBatters)
        batter->hand = BaseballPlayer::HAND_LEFT;
    BaseballPitcher lefty;
    lefty.Name = "Lefty";
    lefty.hand = BaseballPlayer::HAND_LEFT;
    staff.BattingCoach->BatterBonus = 65;
    // A left-handed pitcher against nine left-handed batters. The name in the advice is the
    // pitcher's, not a batter's.
    const CoachAdvice advice = FrontOfficeAdvice::Batting(staff, team, &lefty);
    EXPECT_EQ(advice.Entry, 4);
    EXPECT_EQ(advice.Name, "Lefty");
    EXPECT_TRUE(advice.NamesInEntry);
    // Same club and same coach: taking away the pitcher alone brings back the ordinary praise of
    // entry 0.
    EXPECT_EQ(FrontOfficeAdvice::Batting(staff, team, nullptr), ListAdvice(0)) << "no game, no platoon";
}

TEST(FrontOfficeAdvice, PitchingAndDefenseCoachesNameTheirWorstMan) {
    BaseballTeam team = GoodClub();
    BaseballCoaches staff;
    staff.PitchingCoach = Coach(60);
    staff.DefenseCoach = Coach(60);
    EXPECT_EQ(FrontOfficeAdvice::Pitching(staff, team), ListAdvice(0));
    EXPECT_EQ(FrontOfficeAdvice::Defense(staff, team), ListAdvice(0));

    // 30 runs in 31 innings is a season ERA of about 8.7, while his career stays near 2.7, so it
    // is the season that gives him away.
    team.listPitchers[1]->SeasonInningsPlayed = 31;
    team.listPitchers[1]->seasonRuns = 30;
    EXPECT_EQ(FrontOfficeAdvice::Pitching(staff, team).Key, "coaches_pitching_advice_bad_reliever");
    // The starter is the other way round: his career ERA rises to about 6.1 and his season stays
    // at 2.52. The reliever is still bad, which makes the order of naming visible.
    team.listPitchers[0]->initialRuns = 600;
    EXPECT_EQ(FrontOfficeAdvice::Pitching(staff, team).Name, "Starter") << "a bad starter comes first";

    team.listBatters[2]->DefenseRating = 29;
    // His rating of 29 stays the same in both checks; only the spot changes, from one without
    // fielding to first base.
    team.listBatters[2]->currentPosition = BaseballBatter::DH_POSITION;
    EXPECT_EQ(FrontOfficeAdvice::Defense(staff, team).Key, "") << "a designated hitter does not field";
    team.listBatters[2]->currentPosition = "1B";
    EXPECT_EQ(FrontOfficeAdvice::Defense(staff, team).Name, "Batter2");
}

} // namespace
} // namespace xb
