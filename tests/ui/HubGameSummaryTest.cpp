// The views that sum up a finished game: the winner and its notable players,
// the line score with extra innings, and one statistic of both clubs.
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "ui/UiTestSupport.h"
#include "ui/hub/GameSummaryCard.h"
#include "ui/hub/GameSummaryCell.h"
#include "ui/hub/GameSummaryInningsTableView.h"

#include <QFont>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

using test::Tr;

// Feeds finished games to the summary views and reads the QML labels and bars back as properties.
// Scores come from a game played to its end or from innings written by hand, while the statistic
// cell is given its values directly. A view wraps an item found in its Scene, so the Scene is
// declared first and, by C++ order, destroyed last. Clubs built by this helper are all called
// Owls, so their cities tell them apart.
std::shared_ptr<BaseballTeam> Club(const std::string& city, const std::string& color) {
    auto team = std::make_shared<BaseballTeam>(city, "Owls", color);
    BaseballTeamBuilder::GenerateTeam(*team, PlayerNames::LoadPackaged(), nullptr, nullptr, true, nullptr);
    return team;
}

TEST(HubGameSummary, ATieNamesTheVisitorsAsWinnersWithTheirNotablePlayers) {
    // Seeded before the clubs are generated and the game is played, so that what both draw from
    // this generator repeats on the next run.
    RandomExtension::Seed(77);
    const auto home = Club("Tacoma", "#1F4E79");
    const auto visitor = Club("Boise", "#B22222");
    BaseballGame game(home, visitor);
    while (!game.IsFinished)
        game.PlayNextPitch();
    BaseballGameScore score;
    score.initFromGame(&game);
    // Forces the tie after the game is read in: the two totals become 3 to 3, while the rest of
    // the score still comes from the game played. The title must then name Boise, the visitor.
    score.homeTeamScore = score.visitorTeamScore = 3;
    Scene scene("GameSummaryCard { objectName: \"Card\" }");
    GameSummaryCard card(scene.Item("Card"));

    card.UpdateUi(score, *home, *visitor, {home, visitor});

    EXPECT_EQ(card.CardTitle->property("text").toString(), Tr("team_win_message", {std::string("Boise")}));
    EXPECT_TRUE(card.NotablePitcherName->property("text").toString().endsWith(" - Boise"));
    EXPECT_FALSE(card.NotablePitcherStats->property("text").toString().isEmpty());
    EXPECT_FALSE(card.ReadArticleButton->isVisible()) << "no article tells this game";
}

// Two clubs of one city are told apart by their own names, on the card and in
// the line score alike.
TEST(HubGameSummary, TwoClubsOfOneCityGoByTheirNames) {
    RandomExtension::Seed(78);
    const auto home = Club("Portland", "#1F4E79");
    // Built by hand because Club names each team Owls, and this test needs two names within one
    // city.
    const auto visitor = std::make_shared<BaseballTeam>("Portland", "Rose Owls", "#B22222");
    BaseballTeamBuilder::GenerateTeam(*visitor, PlayerNames::LoadPackaged(), nullptr, nullptr, true, nullptr);
    const auto other = Club("Dallas", "#1E6B3A");
    BaseballGame game(home, visitor);
    while (!game.IsFinished)
        game.PlayNextPitch();
    BaseballGameScore score;
    score.initFromGame(&game);
    // The strict comparison gives a tie to the visitor, the same rule the tie test above expects
    // of the card.
    const auto& winner = score.homeTeamScore > score.visitorTeamScore ? *home : *visitor;
    Scene scene("GameSummaryCard { objectName: \"Card\" }");
    GameSummaryCard card(scene.Item("Card"));

    card.UpdateUi(score, *home, *visitor, {home, visitor, other});

    EXPECT_EQ(card.CardTitle->property("text").toString(), Tr("team_win_message", {winner.Name}));
    Scene tableScene("GameSummaryInningsTableView { objectName: \"Table\" }");
    GameSummaryInningsTableView table(tableScene.Item("Table"));
    table.SetGameScore(score, *home, *visitor, {home, visitor, other});
    EXPECT_EQ(table.HomeTeamLabel->property("text").toString(), "Owls");
    EXPECT_EQ(table.VisitorTeamLabel->property("text").toString(), "Rose Owls");
}

TEST(HubGameSummary, ExtraInningsAreSummedBesideTheNineRegularOnes) {
    const auto home = std::make_shared<BaseballTeam>("Tacoma", "Owls", "#1F4E79");
    const auto visitor = std::make_shared<BaseballTeam>("Boise", "Hawks", "#B22222");
    BaseballGameScore score;
    score.inningsCount = 12;
    for (int inning = 1; inning <= 12; ++inning) {
        auto& visiting = (*score.VisitorHitResults)[inning];
        auto& hosting = (*score.HomeHitResults)[inning];
        visiting.emplace_back("p1", GameHit::PITCHING);
        hosting.emplace_back("p2", GameHit::PITCHING);
        // The visitors score once in every odd inning, the hosts twice in the tenth and once in the twelfth.
        if (inning % 2 == 1) visiting.emplace_back("b1", GameHit::RUN);
        // Two runs for inning 10, one for inning 12 and none otherwise, so the hosts have 3 in
        // all, none of them in the first nine.
        for (int run = 0; run < (inning == 10 ? 2 : inning == 12 ? 1 : 0); ++run)
            hosting.emplace_back("b2", GameHit::RUN);
    }
    Scene scene("GameSummaryInningsTableView { objectName: \"Table\" }");
    GameSummaryInningsTableView table(scene.Item("Table"));

    table.SetGameScore(score, *home, *visitor, {home, visitor});

    for (int i = 0; i < 9; ++i) {
        // Index 0 is inning 1, so even indexes are the odd innings in which the visitors scored.
        EXPECT_EQ(table.VisitorScoreLabels[i]->property("text").toString(), i % 2 == 0 ? "1" : "0") << i;
        EXPECT_EQ(table.HomeScoreLabels[i]->property("text").toString(), "0") << i;
    }
    EXPECT_TRUE(table.OtHeader->isVisible());
    // Of innings 10, 11 and 12 the visitors scored in the 11th alone, which gives 1.
    EXPECT_EQ(table.OtVisitorValue->property("text").toString(), "1") << "innings 10 to 12";
    EXPECT_EQ(table.OtHomeValue->property("text").toString(), "3");
    EXPECT_EQ(table.HomeTeamLabel->property("text").toString(), "Tacoma");
}

TEST(HubGameSummary, TheLargerValueIsBoldAndEqualValuesBothAre) {
    Scene scene("GameSummaryCell { objectName: \"Cell\" }");
    GameSummaryCell cell(scene.Item("Cell"));
    const auto bold = [](QQuickItem* label) { return label->property("font").value<QFont>().bold(); };

    cell.SetStats("Hits", "3", "3", 0, 10, 3, 3);
    EXPECT_TRUE(bold(cell.HomeValueLabel));
    EXPECT_TRUE(bold(cell.VisitorValueLabel));

    // The cell is reused after the tie, so the visitor's label has to lose the bold it just had,
    // not merely start without it.
    cell.SetStats("Runs", "5", "2", 0, 10, 5, 2);
    TestClock::Instance().Advance(600);
    EXPECT_TRUE(bold(cell.HomeValueLabel));
    EXPECT_FALSE(bold(cell.VisitorValueLabel));
    EXPECT_EQ(cell.StatsLabel->property("text").toString(), "Runs");
}

TEST(HubGameSummary, EachBarFillsInItsClubsColour) {
    Scene scene("GameSummaryCell { objectName: \"Cell\" }");
    GameSummaryCell cell(scene.Item("Cell"));
    // Finds the coloured part by its object name inside the bar. If it is missing the result is an
    // invalid QColor, which equals neither expected colour, so the test fails instead of
    // dereferencing null.
    const auto fill = [](QQuickItem* bar) {
        auto* foreground = bar->findChild<QQuickItem*>(QStringLiteral("ForegroundBar"));
        return foreground ? foreground->property("color").value<QColor>() : QColor();
    };

    cell.SetBarColor(QColor("#B22222"), QColor("#1E6B3A"));
    EXPECT_EQ(fill(cell.HomeProgressBar), QColor("#B22222"));
    EXPECT_EQ(fill(cell.VisitorProgressBar), QColor("#1E6B3A"));
}

} // namespace
} // namespace xb
