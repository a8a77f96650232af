/*
 * Builds the plain text a lineup is shared as and checks it line by line, then checks the team
 * power that closes it. The caller supplies the rating function, so the power can be tested with
 * chosen numbers.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/LineupShareText.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;
using test::SeasonLine;

// A final newline yields no extra line here, so the line count alone cannot show one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(LineupShareTextTest, ListsTheNineByNumberTheBenchMarkedAndRookiesWithTheirSeason) {
    BaseballTeam team("Harbor City", "Gulls", "#1F4E9A");
    for (int i = 0; i < 10; ++i) {
        auto batter = MakeBatter("Batter" + std::to_string(i + 1));
        test::SetCareer(*batter, SeasonLine{.atBats = 1000, .hits = 287});
        team.listBatters.push_back(batter);
    }
    auto& rookie = *team.listBatters[1];
    rookie.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // His career line still says 0.287, so the 0.250 expected below can only come from the season:
    // 25 / 100.
    test::SetSeason(rookie, SeasonLine{.atBats = 100, .hits = 25});
    auto starter = MakePitcher("Ace");
    starter->InitialInningsPlayed = 9;
    starter->initialRuns = 3;
    auto reliever = MakePitcher("Closer", false);
    reliever->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    auto moved = MakePitcher("Swingman");
    // Made as a starter, he must still be listed as a reliever, because this flag overrides the
    // role.
    moved->IsSetAsReliever = true;
    team.listPitchers = {starter, reliever, moved};

    const auto lines = Lines(LineupShareText::Build(team, "Batters", "Pitchers", [](const SportsPlayer&) { return 0; }));
    // Three heading lines, ten batters, a blank, two headings, three pitchers, a blank and the
    // total make 21.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], team.teamCompleteName());
    EXPECT_EQ(lines[1], "Batters");
    EXPECT_EQ(lines[2], "Name, AVG, OBP, SLG, OPS, WOBA");
    EXPECT_EQ(lines[3].rfind("1. Batter1, 0.287, ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("2. Batter2(R), 0.250, ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[12].rfind("Batter10 (Bench), 0.287, ", 0), 0u) << lines[12];
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "Pitchers");
    EXPECT_EQ(lines[15], "Name, WHIP, ERA");
    // Three runs over nine innings give an ERA of 3 * 9 / 9 = 3.
    EXPECT_EQ(lines[16], "Ace (Starter), 0.000, 3.000");
    EXPECT_EQ(lines[17], "Closer (Reliever)(R), 0.000, 0.000");
    EXPECT_EQ(lines[18], "Swingman (Reliever), 0.000, 0.000");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20], "Total team power: 0");
}

TEST(LineupShareTextTest, ThePowerDoublesBattersAndStartersHalvesEachRelieverAndDropsTheRest) {
    BaseballTeam team;
    // Keyed by address because the players share the names "B" and "P"; `at` throws if a player
    // without a rating is asked for.
    std::map<const SportsPlayer*, int> ratings;
    for (const int rating : {100, 120, 80}) {
        team.listBatters.push_back(MakeBatter("B"));
        ratings[team.listBatters.back().get()] = rating;
    }
    for (const auto& [rating, isStarter] : std::vector<std::pair<int, bool>>{{150, true}, {50, true}, {81, false}, {71, false}}) {
        team.listPitchers.push_back(MakePitcher("P", isStarter));
        ratings[team.listPitchers.back().get()] = rating;
    }
    const auto rating = [&](const SportsPlayer& player) { return ratings.at(&player); };
    // ((300 + 200) × 2 + 40 + 35) / 100 × 100.
    EXPECT_EQ(LineupShareText::TeamPower(team, rating), 1000);
    // The raw sum is 1075 and the last 75 are cut off; rounding to the nearest hundred would give
    // 1100. The match at the very end also rules out a trailing newline.
    EXPECT_TRUE(LineupShareText::Build(team, "", "", rating).ends_with("\nTotal team power: 1000"));
}

} // namespace
} // namespace xb
