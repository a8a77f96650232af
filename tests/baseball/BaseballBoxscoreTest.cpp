// The box score read back from a game's entries: runs batted in, at-bats,
// pitchers' outs and innings, who is left out, and the shared text.

#include "sports/baseball/BaseballBoxscore.h"

#include "baseball/BaseballFixtures.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "support/GameEntries.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::CaughtStealing;
using test::Hit;
using test::MakeBatter;
using test::MakePitcher;

// Entries refer to a player by the bare id, while the shared text prints his name, so id "h1"
// shows up there as "Bat h1". Players join their list in argument order, and either list may be
// empty when a test looks at one side only.
std::shared_ptr<BaseballTeam> Club(const char* city, const char* name, std::initializer_list<const char*> batters,
                                   std::initializer_list<const char*> pitchers) {
    auto team = std::make_shared<BaseballTeam>(city, name, "#204080");
    for (const char* id : batters) {
        auto batter = MakeBatter(std::string("Bat ") + id);
        batter->Id = id;
        team->listBatters.push_back(batter);
    }
    for (const char* id : pitchers) {
        auto pitcher = MakePitcher(std::string("Arm ") + id);
        pitcher->Id = id;
        team->listPitchers.push_back(pitcher);
    }
    return team;
}

int Rbis(const BoxscoreBatting& batting, const char* id) {
    int count = 0;
    for (const GameHit& hit : batting.mapPlayerIdAndHits.Of(id))
        count += hit.result == GameHit::RBI;
    return count;
}

TEST(BaseballBoxscore, RunsAreBattedInByThePlayBeforeThemAndOnlyForTheClubsBatters) {
    const auto team = Club("Reno", "Rams", {"a", "b", "c", "d"}, {});
    // The credits for c are two on his double plus one on his own steal, which makes the 3 checked
    // below. Inning 2 opens with a run by a, and the search for a play goes no further back than
    // the start of that inning's list, so c's steal in the inning before earns nothing more.
    const GameHitsByInning innings{
        // Two runs on one double; a run on a steal goes to the runner himself.
        {1, {Hit("p", GameHit::PITCHING), Hit("a", GameHit::SINGLE), Hit("b", GameHit::WALK),
             Hit("c", GameHit::DOUBLE), Hit("a", GameHit::RUN), Hit("b", GameHit::RUN), Hit("c", GameHit::STEAL),
             Hit("c", GameHit::RUN)}},
        // A traded hitter's homer: his run counts for nobody, and a run first in
        // a list has no play to credit.
        {2, {Hit("a", GameHit::RUN), Hit("gone", GameHit::HOMERUN), Hit("gone", GameHit::RUN),
             Hit("d", GameHit::OUT)}},
    };
    const BoxscoreBatting batting = BaseballBoxscore::GetBatterHitResults(*team, innings);
    EXPECT_EQ(Rbis(batting, "c"), 3);
    EXPECT_EQ(Rbis(batting, "a"), 0);
    EXPECT_EQ(Rbis(batting, "b"), 0);
    EXPECT_TRUE(batting.mapPlayerIdAndHits.Of("gone").empty());
    ASSERT_EQ(batting.listBatters.size(), 4u);
    EXPECT_EQ(batting.listBatters[0]->Id, "a");
    EXPECT_EQ(batting.listBatters[3]->Id, "d");
    // The player a scored once in each inning. The second run counts for him even though it
    // brought nobody an RBI.
    const auto line = BaseballGameHelper::GetBoxscoreStatsForBatter(batting.mapPlayerIdAndHits.Of("a"));
    EXPECT_EQ(line.Runs, 2);
}

TEST(BaseballBoxscore, RunsBattedInThatTheGameWroteAreNotCountedTwice) {
    const auto team = Club("Reno", "Rams", {"a", "b"}, {});
    const GameHitsByInning innings{
        {1, {Hit("p", GameHit::PITCHING), Hit("a", GameHit::WALK), Hit("b", GameHit::DOUBLE),
             Hit("b", GameHit::RBI), Hit("a", GameHit::RUN)}},
    };
    // The double would earn b an RBI for a's run, but the game has already written one between the
    // two, so the count has to stay at 1 instead of reaching 2.
    const BoxscoreBatting batting = BaseballBoxscore::GetBatterHitResults(*team, innings);
    EXPECT_EQ(Rbis(batting, "b"), 1);
    EXPECT_EQ(BaseballGameHelper::GetBoxscoreStatsForBatter(batting.mapPlayerIdAndHits.Of("a")).Runs, 1);
}

TEST(BaseballBoxscore, PitchersOutsGiveTheirInningsAndTheTotal) {
    const auto team = Club("Reno", "Rams", {}, {"s", "r"});
    GameHitsByInning innings;
    // The starter gets 20 outs over seven innings, the reliever the last 7,
    // one of them a runner caught stealing.
    int outs = 0;
    // Out number outs, counted from 0, falls in inning outs / 3 + 1. Number 20 is thus the last of
    // inning 7, so r comes in mid-inning: s keeps numbers 0 to 19 and r gets 20 to 26. Number 22
    // is in inning 8, where the STEAL and OUT pair must add one out, not two.
    for (int inning = 1; inning <= 9; ++inning) {
        auto& list = innings[inning];
        list.push_back(Hit(inning <= 7 ? "s" : "r", GameHit::PITCHING));
        for (int k = 0; k < 3; ++k, ++outs) {
            if (outs == 20) list.push_back(Hit("r", GameHit::PITCHING));
            if (outs == 22) {
                list.push_back(CaughtStealing("x", GameHit::STEAL));
                list.push_back(CaughtStealing("x", GameHit::OUT));
            } else {
                list.push_back(Hit("x", k == 0 ? GameHit::STRIKEOUT : GameHit::OUT));
            }
        }
    }
    // Placed right after the PITCHING entry that opens inning 3, so both fall to s. They add to
    // his hits, homers and runs but not to his outs.
    innings[3].insert(innings[3].begin() + 1, Hit("x", GameHit::HOMERUN));
    innings[3].insert(innings[3].begin() + 2, Hit("x", GameHit::RUN));
    const BoxscorePitching pitching = BaseballBoxscore::GetPitcherHitResults(*team, innings);
    ASSERT_EQ(pitching.listPitchers.size(), 2u);
    EXPECT_EQ(pitching.listPitchers[0]->Id, "s");
    EXPECT_EQ(pitching.OutsOf("s"), 20);
    EXPECT_EQ(pitching.OutsOf("r"), 7);
    const struct {
        int outs;
        // The digit after the point is the outs left over, not a decimal: 20 outs are 6 innings
        // and 2 outs, and 9 outs drop the point.
        const char* text;
    } cases[] = {{20, "6.2"}, {7, "2.1"}, {8, "2.2"}, {9, "3"}, {27, "9"}, {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseballBoxscore::FormatInningsFromOuts(c.outs), c.text) << c.outs;
    // The total is taken in outs, 20 + 7 = 27, and only then turned into innings; adding the texts
    // 6.2 and 2.1 would give 8.3.
    EXPECT_EQ(BaseballBoxscore::FormatInningsFromOuts(pitching.TotalOuts()), "9");
    const auto starter = BaseballBoxscore::GetPitcherLine(pitching.mapPitcherIdAndHits.Of("s"), 20);
    EXPECT_EQ(starter.hits, 1);
    EXPECT_EQ(starter.homeRuns, 1);
    EXPECT_EQ(starter.runs, 1);
    EXPECT_EQ(starter.strikeouts, 7);
}

TEST(BaseballBoxscore, APitcherNoLongerOnTheClubHasNoRowButCountsInTheTotal) {
    const auto team = Club("Reno", "Rams", {}, {"s"});
    const GameHitsByInning innings{
        {1, {Hit("gone", GameHit::PITCHING), Hit("x", GameHit::OUT), Hit("s", GameHit::PITCHING),
             Hit("x", GameHit::OUT), Hit("x", GameHit::OUT)}},
    };
    // The first out belongs to gone, the next two to s. Summing OutsOf over listPitchers would
    // give 2, one short of TotalOuts.
    const BoxscorePitching pitching = BaseballBoxscore::GetPitcherHitResults(*team, innings);
    ASSERT_EQ(pitching.listPitchers.size(), 1u);
    EXPECT_EQ(pitching.OutsOf("s"), 2);
    EXPECT_EQ(pitching.TotalOuts(), 3);
}

TEST(BaseballBoxscore, TheSharedTextListsHomeThenVisitorsWithTheScreensLines) {
    const auto home = Club("Reno", "Rams", {"h1"}, {"hp"});
    const auto visitor = Club("Tulsa", "Owls", {"v1", "v2"}, {"vs", "vr"});
    // Each set of results holds one club's batting against the other club's pitchers, so the Rams'
    // pitching table has to come from VisitorHitResults, where hp is.
    BaseballGameScore score;
    score.homeTeamScore = 1;
    score.visitorTeamScore = 0;
    *score.VisitorHitResults = {
        {1,
         {Hit("hp", GameHit::PITCHING), Hit("v1", GameHit::WALK), CaughtStealing("v1", GameHit::STEAL),
          CaughtStealing("v1", GameHit::OUT), Hit("v2", GameHit::STRIKEOUT), Hit("v2", GameHit::ERROR)}},
        {2,
         {Hit("hp", GameHit::PITCHING), Hit("v1", GameHit::WALK), Hit("v1", GameHit::SINGLE),
          Hit("v2", GameHit::OUT)}},
    };
    *score.HomeHitResults = {
        {1, {Hit("vs", GameHit::PITCHING), Hit("h1", GameHit::HOMERUN), Hit("h1", GameHit::RUN),
             Hit("vr", GameHit::PITCHING), Hit("h1", GameHit::OUT)}},
    };
    // Zeta pitched first, so he leads the shared lines whatever the names say.
    visitor->listPitchers[0]->Name = "Zeta";
    visitor->listPitchers[1]->Name = "Alpha";
    // Of v1's two walks, caught stealing and single, only the single is an at-bat. v2 has 3: a
    // strikeout, an error and an out. hp's outs are the caught stealing, the strikeout and the out
    // in inning 2, hence 1 inning; the error gives him neither an out nor a hit. Zeta got nobody
    // out and still has a row.
    EXPECT_EQ(BaseballBoxscore::GetShareText(score, *home, *visitor),
              "**Boxscore**\n"
              "**Rams 1 - Owls 0**\n"
              "\n"
              "**The Reno Rams**\n"
              "NAME AB H R RBI HR K\n"
              "Bat h1 2 1 1 1 1 0\n"
              "\n"
              "PITCHING\n"
              "NAME IP H R BB HR K\n"
              "Arm hp 1 1 0 2 0 1\n"
              "\n"
              "\n"
              "**The Tulsa Owls**\n"
              "NAME AB H R RBI HR K\n"
              "Bat v1 1 1 0 0 0 0\n"
              "Bat v2 3 0 0 0 0 1\n"
              "\n"
              "PITCHING\n"
              "NAME IP H R BB HR K\n"
              "Zeta 0 1 1 0 1 0\n"
              "Alpha 0.1 0 0 0 0 0\n");
}

} // namespace
} // namespace xb
