/*
 * Checks the player lists of BaseballStatsEngine: filtering by level, name, role and free agency,
 * and ranking players by similarity to a target. Filtered lists keep team order, then roster
 * order, and run any extra filters last. A similarity score starts at 1000 and loses points for
 * each difference, and a candidate with too little experience gets 0. GetListSimilarPlayers is
 * then tested on top of those scores, for batters and for pitchers. Exact vectors are compared in
 * most checks, so order matters as much as content.
 */
#include "baseball/StatsFixtures.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Engine = BaseballStatsEngine;

TEST(BaseballStatsLists, FilteredBattersByLevelAndName) {
    StatsLeague league(2);
    const auto rookie = league.AddBatter(1, "Fennholt");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    const auto star = league.AddBatter(0, "Quillby");
    star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    const auto other = league.AddBatter(0, "Ashfen");
    const auto freeAgent = std::make_shared<BaseballBatter>();
    freeAgent->Name = "Marrowind";
    league.season->freeAgentsTeam = std::make_shared<BaseballTeam>("Free", "Agents", "#b0120a");
    league.season->freeAgentsTeam->listBatters.push_back(freeAgent);
    auto& season = *league.season;

    // A level of -1 together with no name keeps every team batter. The rookie was added first but
    // comes last because he is on the second team, and the free agent shows up only when the last
    // flag is true.
    EXPECT_EQ(Engine::GetFilteredListBatters(season, -1, std::nullopt, false),
              (Engine::Batters{star, other, rookie}));
    EXPECT_EQ(Engine::GetFilteredListBatters(season, -1, std::nullopt, true), Engine::Batters{freeAgent});
    EXPECT_EQ(Engine::GetFilteredListBatters(season, 0, std::nullopt, false), Engine::Batters{rookie});
    // Names are lower-cased, the query is not.
    EXPECT_EQ(Engine::GetFilteredListBatters(season, -1, "fen", false), (Engine::Batters{other, rookie}));
    EXPECT_TRUE(Engine::GetFilteredListBatters(season, -1, "Fen", false).empty());
    EXPECT_EQ(Engine::GetFilteredListBatters(season, -1, "", false).size(), 3u);
}

TEST(BaseballStatsLists, ListFiltersRunInOrderOnTheResultSoFar) {
    StatsLeague league(1);
    for (int i = 0; i < 4; ++i)
        league.AddBatter(0)->Age = 20 + i;
    const Engine::BatterFilter dropFirst = [](const Engine::Batters& list) {
        return Engine::Batters(list.begin() + 1, list.end());
    };
    // Keeps the first entry, which is the youngest here because ages rise along the roster. Like
    // dropFirst, it needs a list that is not empty.
    const Engine::BatterFilter keepYoungest = [](const Engine::Batters& list) {
        return Engine::Batters(list.begin(), list.begin() + 1);
    };
    // Ages 20 to 23 become 21 to 23 after dropFirst, then 21 alone. In the opposite order 20 would
    // be kept and then dropped, leaving nothing.
    const auto filtered =
        Engine::GetFilteredListBatters(*league.season, -1, std::nullopt, false, {dropFirst, keepYoungest});
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered.front()->Age, 21);
}

TEST(BaseballStatsLists, FilteredPitchersKeepOneRole) {
    StatsLeague league(1);
    const auto starter = league.AddPitcher(0, true);
    const auto reliever = league.AddPitcher(0, false);
    // Not const, because asking for free agents can fill in season.freeAgentsTeam, as the last
    // part of this test shows.
    auto& season = *league.season;
    EXPECT_EQ(Engine::GetFilteredListPitchers(season, -1, std::nullopt, false, true),
              Engine::Pitchers{starter});
    EXPECT_EQ(Engine::GetFilteredListPitchers(season, -1, std::nullopt, false, false),
              Engine::Pitchers{reliever});
    // The free agents' pool is generated when the season has none.
    Resources::SetRoot(AssetsDir());
    const auto freeAgents = Engine::GetFilteredListPitchers(season, -1, std::nullopt, true, true);
    ASSERT_NE(season.freeAgentsTeam, nullptr);
    EXPECT_FALSE(freeAgents.empty());
    EXPECT_EQ(freeAgents.size(), season.freeAgentsTeam->ListStarters().size());
    for (const auto& pitcher : freeAgents)
        EXPECT_TRUE(pitcher->IsStarter);
}

// A batter with a full career line.
void SetCareerLine(BaseballBatter& batter, double games, int atBats, int hits) {
    batter.InitialGames = games;
    batter.initialAtBat = atBats;
    batter.initialHits = hits;
    // The remaining counts follow from hits and at-bats by integer division, so similar inputs
    // give similar lines. 560 hits in 2000 at-bats yield 112 doubles, 14 triples, 70 home runs and
    // 200 walks.
    batter.initialRuns = hits / 2;
    batter.initialDoubleHits = hits / 5;
    batter.initialTripleHits = hits / 40;
    batter.initialHomeruns = hits / 8;
    batter.initialRbi = hits / 2;
    batter.initialBaseOnBall = atBats / 10;
    batter.initialStrikeouts = atBats / 5;
    batter.initialSteals = hits / 20;
    batter.DefenseRating = 60;
}

TEST(BaseballStatsLists, BatterSimilarity) {
    BaseballBatter target;
    target.preferedPosition = "C";
    SetCareerLine(target, 600, 2000, 560);
    BaseballBatter twin = target;
    EXPECT_EQ(Engine::GetSimilarityScore(target, &twin), 1000);
    twin.preferedPosition = "1B";
    // Positions cost the difference of their values in the table below: catcher 240 less first
    // base 12 is 228, and 1000 - 228 = 772. Against a designated hitter the full 240 is lost.
    EXPECT_EQ(Engine::GetSimilarityScore(target, &twin), 772);
    twin.preferedPosition = "DH";
    EXPECT_EQ(Engine::GetSimilarityScore(target, &twin), 760);

    BaseballBatter rookie = target;
    // One at-bat under the minimum of 250, so the score is 0 whatever the other figures say.
    // Raising only that count to 250 lets the comparison run.
    SetCareerLine(rookie, 60, 249, 70);
    EXPECT_EQ(Engine::GetSimilarityScore(target, &rookie), 0);
    rookie.initialAtBat = 250;
    EXPECT_NE(Engine::GetSimilarityScore(target, &rookie), 0);
    EXPECT_EQ(Engine::GetSimilarityScore(target, nullptr), 0);

    // A difference of .029 in average costs 2 points, .049 in slugging 9.
    BaseballBatter a;
    a.initialAtBat = 1000;
    a.initialHits = 300;
    BaseballBatter b = a;
    b.initialHits = 271;
    b.initialDoubleHits = 20;
    // Integer division charges whole steps only: 29 hits apart cost 29 / 15 = 1 and 20 doubles
    // apart cost 20 / 5 = 4. The expected score is 992.
    EXPECT_EQ(Engine::GetSimilarityScore(a, &b), 1000 - 29 / 15 - 20 / 5 - 2 - 1);

    const std::pair<const char*, int> positions[] = {{"C", 240}, {"SS", 168}, {"2B", 132}, {"3B", 84},
                                                     {"LF", 48}, {"OF", 48},  {"1B", 12},  {"DH", 0}};
    for (const auto& [position, value] : positions) {
        BaseballBatter batter;
        batter.preferedPosition = position;
        EXPECT_EQ(Engine::GetPositionSimilarityScore(batter), value) << position;
    }
}

TEST(BaseballStatsLists, PitcherSimilarity) {
    BaseballPitcher target;
    target.InitialInningsPlayed = 400;
    target.initialRuns = 160;
    target.InitialWins = 20;
    target.InitialLoses = 10;
    BaseballPitcher twin = target;
    EXPECT_EQ(Engine::GetSimilarityScore(target, &twin), 1000);
    twin.hand = BaseballPlayer::HAND_LEFT;
    EXPECT_EQ(Engine::GetSimilarityScore(target, &twin), 990);
    target.IsStarter = false;
    EXPECT_EQ(Engine::GetSimilarityScore(target, &twin), 975);

    struct Case {
        const char* what;
        int secondRuns;
        int expected;
    };
    // Runs over 400 innings: 160 is an ERA of 3.6; 200 of 4.5; 230 of 5.175; 250 of 5.625.
    const Case cases[] = {{"0.9 apart", 200, 1000}, {"1.575 apart", 230, 950}, {"2.025 apart", 250, 900}};
    for (const auto& c : cases) {
        BaseballPitcher other = target;
        other.hand = target.hand;
        other.initialRuns = c.secondRuns;
        EXPECT_EQ(Engine::GetSimilarityScore(target, &other), c.expected) << c.what;
    }

    // All decisions won against none: the percentage term is 50.
    BaseballPitcher winner = target;
    winner.InitialLoses = 0;
    BaseballPitcher loser = target;
    loser.InitialWins = 0;
    loser.InitialLoses = 20;
    // 20 wins apart cost 20 and 20 losses apart cost 10, so with the percentage term the score is
    // 920.
    EXPECT_EQ(Engine::GetSimilarityScore(winner, &loser), 1000 - 20 - 10 - 50);

    // Under 50 innings of experience scores 0; a target without innings has no ERA term.
    BaseballPitcher green = target;
    // Rounding this to 50 would let him through, so the limit applies to the exact innings.
    green.InitialInningsPlayed = 49.6;
    EXPECT_EQ(Engine::GetSimilarityScore(target, &green), 0);
    BaseballPitcher unused;
    unused.IsStarter = false;
    BaseballPitcher worked;
    worked.IsStarter = false;
    worked.InitialInningsPlayed = 50;
    worked.initialRuns = 50;
    // The worked pitcher's ERA is 9, far from anything the target has, yet just 1 point is lost.
    EXPECT_EQ(Engine::GetSimilarityScore(unused, &worked), 1000 - 1);
}

TEST(BaseballStatsLists, SimilarPlayersLeaveOutRookiesAndThePlayerHimself) {
    StatsLeague league(2);
    const auto target = league.AddBatter(0);
    SetCareerLine(*target, 600, 2000, 560);
    const auto close = league.AddBatter(1);
    SetCareerLine(*close, 610, 2050, 570);
    const auto far = league.AddBatter(0);
    SetCareerLine(*far, 300, 900, 200);
    const auto green = league.AddBatter(1);
    SetCareerLine(*green, 30, 100, 20);
    const auto rookie = league.AddBatter(1);
    *rookie = *close;
    // The assignment above copied the Id of close as well, so the copy needs its own to count as
    // another player.
    rookie->Id = "rookie";
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;

    // Roster order would put far before close, so this proves the sort by score. Green, with 100
    // at-bats, scores 0 but still fills the last place, while the rookie is left out although his
    // figures equal those of close.
    EXPECT_EQ(Engine::GetListSimilarPlayers(*target, *league.season, 5),
              (Engine::Batters{close, far, green}));
    EXPECT_EQ(Engine::GetListSimilarPlayers(*target, *league.season, 1), Engine::Batters{close});
    EXPECT_TRUE(Engine::GetListSimilarPlayers(*rookie, *league.season, 0).empty());

    const auto arm = league.AddPitcher(0);
    arm->InitialInningsPlayed = 300;
    const auto peer = league.AddPitcher(1);
    peer->InitialInningsPlayed = 320;
    EXPECT_EQ(Engine::GetListSimilarPlayers(*arm, *league.season, 5), Engine::Pitchers{peer});
}

} // namespace
} // namespace xb::test
