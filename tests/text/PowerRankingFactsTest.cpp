// What a power-ranking letter may say of the club on top: first alone in its
// division, and the league's best form over the last ten games.

#include "model/FakeSports.h"
#include "text/PowerRankingFacts.h"
#include "text/QuilloSample.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

// Builds a small table of clubs for each case, turns it into team and record objects, and checks
// which claims PowerRankingFacts::Of grants the first club. Each row lists that club first, its
// rivals after it, and then the two answers expected. The loop makes new objects for each row, so
// no case sees the clubs of another.
struct Club {
    std::string id;
    int conference;
    int wins;
    int losses;
    std::string lastTen;
};

TEST(PowerRankingFactsTest, TheLeaderClaimsItsPlaceAndFormOnlyWhenTheTableShowsThem) {
    // Nine wins and a loss here against six wins and four losses in warm, so a club with hot has
    // the better form unless a rival has it too.
    const std::string hot = "W#W#W#W#W#W#W#L#W#W#";
    const std::string warm = "W#L#W#L#W#L#W#W#L#W#";
    const struct {
        const char* what;
        std::vector<Club> clubs;
        bool leads;
        bool bestForm;
    } cases[] = {
        {"ahead in the division, the best last ten",
         {{"A", 0, 12, 4, hot}, {"B", 0, 10, 6, warm}, {"C", 1, 14, 2, warm}},
         true,
         true},
        // The club of the other division ahead of it does not count.
        {"ahead in the division only", {{"A", 0, 12, 4, warm}, {"B", 0, 10, 6, warm}, {"C", 1, 14, 2, hot}}, true, false},
        {"level with a rival", {{"A", 0, 12, 4, hot}, {"B", 0, 12, 4, warm}}, false, true},
        {"behind a rival", {{"A", 0, 9, 7, hot}, {"B", 0, 12, 4, warm}}, false, true},
        {"as many wins of the last ten as a rival", {{"A", 0, 12, 4, hot}, {"B", 0, 8, 8, hot}}, true, false},
        {"before the first game", {{"A", 0, 0, 0, ""}, {"B", 0, 0, 0, ""}}, false, false},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<SportsTeam>> teams;
        std::vector<std::shared_ptr<SportsTeamStats>> stats;
        for (const auto& club : c.clubs) {
            auto team = test::FakeTeam::Of(club.id, club.id, "#123456");
            team->Id = club.id;
            team->Conference = club.conference;
            team->L10 = club.lastTen;
            teams.push_back(team);
            auto record = std::make_shared<SportsTeamStats>(club.id);
            record->Wins = club.wins;
            record->Loses = club.losses;
            stats.push_back(record);
        }
        // The first club of a row is the one judged. In the row level with a rival, A and B both
        // stand at 12-4, so A does not lead, yet its nine recent wins beat B's six.
        const auto facts = PowerRankingFacts::Of(*teams.front(), teams, stats);
        EXPECT_EQ(facts.count(QuilloClaim::LeadsDivision), c.leads ? 1u : 0u) << c.what;
        EXPECT_EQ(facts.count(QuilloClaim::BestForm), c.bestForm ? 1u : 0u) << c.what;
    }
}

} // namespace
} // namespace xb
