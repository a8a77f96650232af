// The two clubs side by side and the shared result line.

#include "model/IStringProvider.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/GameScoreComparison.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Answers just the two keys the shared line needs and gives an empty result for others. The second
// argument of the longer overload is ignored.
class Words : public IStringProvider {
public:
    std::string GetString(const std::string& key) const override {
        return key == "share_gamescore" ? "{0} v {1}: {2}, {3}" : std::string();
    }
    std::string GetString(const std::string& key, const std::string&) const override { return GetString(key); }
    std::vector<std::string> GetStringArray(const std::string& key) const override {
        if (key != "game_adjectives") return {};
        // The words are out of numerical order, so a wrong index shows up at once: a margin of 2
        // takes the first, 0 the second and 12 the last.
        return {"two", "one", "seven", "three", "five", "eleven"};
    }
};

TEST(GameScoreComparison, RowsReadTheRightSideAndLeaveOutDoubleZeros) {
    BaseballGameScore score;
    score.homeTeamScore = 0;
    score.visitorTeamScore = 0;
    (*score.HomeHitResults)[1] = {GameHit("p2", GameHit::PITCHING), GameHit("h", GameHit::SINGLE),
                                  GameHit("h", GameHit::STRIKEOUT), GameHit("h", GameHit::STRIKEOUT)};
    (*score.VisitorHitResults)[1] = {GameHit("p1", GameHit::PITCHING), GameHit("v", GameHit::STRIKEOUT),
                                     GameHit("v", GameHit::ERROR)};
    // A runner caught stealing is stored as a STEAL with a flag. He must not count as a steal, so
    // no such row appears.
    GameHit caught("v", GameHit::STEAL);
    caught.IsCaughtStealing = true;
    (*score.VisitorHitResults)[1].push_back(caught);

    const auto rows = GameScoreComparison::GetRows(score);
    // Stops the test here if the count is wrong, since the checks below index the rows.
    ASSERT_EQ(rows.size(), 3u) << "no score, home run, walk or steal row";
    EXPECT_EQ(rows[0].labelKey, "hits");
    EXPECT_EQ(rows[0].homeValue, 1);
    EXPECT_EQ(rows[1].labelKey, "draft_strikeouts");
    EXPECT_EQ(rows[1].homeValue, 1) << "the home pitchers struck out one visitor";
    // Strikeouts are credited to the pitching side: the two home batters who struck out count for
    // the visitors.
    EXPECT_EQ(rows[1].visitorValue, 2);
    EXPECT_EQ(rows[2].labelKey, "player_details_advanced_errors");
    EXPECT_EQ(rows[2].homeValue, 1) << "the error was made by the home fielders";
    EXPECT_EQ(rows[2].visitorValue, 0);
}

TEST(GameScoreComparison, TheSharedLineNamesHomeFirstWithTheMarginsWord) {
    BaseballTeam home("Reno", "Rams", "#204080");
    BaseballTeam visitor("Tulsa", "Owls", "#802040");
    BaseballGameScore score;
    const struct {
        int home, visitor;
        const char* text;
    } cases[] = {
        {5, 3, "The Reno Rams v The Tulsa Owls: two, 5-3"},
        {3, 5, "The Reno Rams v The Tulsa Owls: two, 3-5"},
        {4, 4, "The Reno Rams v The Tulsa Owls: one, 4-4"},
        {12, 0, "The Reno Rams v The Tulsa Owls: eleven, 12-0"},
    };
    // The margin has no sign, so 5-3 and 3-5 share a word, while the home side stays first in
    // names and figures.
    for (const auto& c : cases) {
        score.homeTeamScore = c.home;
        score.visitorTeamScore = c.visitor;
        EXPECT_EQ(GameScoreComparison::GetShareText(Words(), score, home, visitor), c.text);
    }
}

} // namespace
} // namespace xb
