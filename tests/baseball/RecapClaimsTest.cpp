// A season of the packaged league, every game recapped after its day: each
// sentence of the shipped recap content that states a fact beyond its figures
// is checked against the records it speaks of. The race against the day's
// table, "from start to finish" against the game's line score, a starter's
// words against his own line; and no recap tells one fact twice.

#include "baseball/TextClaimsFixture.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/ShippedStrings.h"
#include "text/QuilloTeamStats.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class RecapClaimsTest : public test::TextClaimsTest {
protected:
    void RecapDay(const BaseballGameDay& gameDay) {
        for (const auto& score : gameDay.listGameScores) {
            if (!score || score->summary != "Completed") continue;
            const auto winner = season->GetTeamById(score->GetWinnerTeamId());
            const auto loser = season->GetTeamById(score->GetLoserTeamId());
            ASSERT_TRUE(winner && loser);
            const auto statsOf = [&](const std::shared_ptr<SportsTeam>& team, int result) {
                return QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(
                    season->GetListTeams(), season->GetListTeamsStats(), team, *season->GetTeamStatsById(team->Id),
                    {}, result);
            };
            const std::string recap =
                magazine->CreateArticleAboutGamescore(*season, *score, winner, loser, statsOf(winner, 1),
                                                      statsOf(loser, -1), feed->GetRandomReporter(), false);
            ++recaps;
            CheckRace(recap);
            CheckStarters(recap, *score, *winner, *loser);
            CheckToldOnce(recap);
            EXPECT_LE(CountOf(recap, "first blood"), 1) << recap;
            const auto stored = magazine->GetArticleById(score->id);
            ASSERT_NE(stored, nullptr);
            CheckWireToWire(recap, stored->Title, *score);
        }
    }

    int recaps = 0;
};

TEST_F(RecapClaimsTest, EveryClaimOfASeasonOfRecapsIsTrueToTheRecords) {
    magazine->SetStringProvider(std::make_shared<test::ShippedStrings>());
    NewLeague();
    PlayRegularSeason([this](const BaseballGameDay& gameDay) { RecapDay(gameDay); });
    EXPECT_GT(recaps, 1000);
    // The checks met what they check: the season's recaps make many claims.
    EXPECT_GT(raceClaims, 500);
    EXPECT_GT(pitcherClaims, 100);
    EXPECT_GT(wireClaims, 50);
    EXPECT_GT(toldFacts, 1000);
}

} // namespace
} // namespace xb
