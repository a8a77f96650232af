// The balance bar and the comparison bar in their own layouts: where the
// marker goes, its colour, and which side of a comparison is bold.
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/stats/BalanceChart.h"
#include "ui/stats/ChartBarCompare.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

// Builds small QML scenes around the two stat charts, feeds them values through their C++ classes
// and reads the drawn properties back by object name. The lookup goes through the nested children,
// since the labels and bars sit deep in the views. The balance bar moves later than the call that
// sets it, so its test steps the test clock; the comparison bar is read straight after the call.
QObject* Deep(QObject* root, const char* name) {
    return ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name));
}

TEST(ChartWidgets, ABalanceBarMovesItsMarkerAfterItsWaitAndBlendsItsColours) {
    // The sizes and colours are chosen for easy sums: a 400 wide bar, a 20 wide marker, and a
    // blend from black to pure red, whose red channel equals the score's share.
    test::Scene scene(R"(BalanceChartView { width: 400; scoreObjectWidth: 20; minColor: "#000000"; maxColor: "#ff0000" })",
                      400, 80);
    BalanceChart chart(scene.Root(), scene.Root());
    chart.SetStat("OPS", 0.2F, 0.4F, 0.3F);
    EXPECT_EQ(Deep(scene.Root(), "ScoreLabel")->property("text").toString(), "75");
    EXPECT_EQ(Deep(scene.Root(), "StatLabel")->property("text").toString(), "OPS");
    auto* marker = qobject_cast<QQuickItem*>(Deep(scene.Root(), "ScoreObjectContainer"));
    const double before = marker->x();
    // A short step first, to prove that the marker has not moved yet; the longer step then covers
    // both the wait and the move.
    test::TestClock::Instance().Advance(30);
    EXPECT_EQ(marker->x(), before) << "the marker waits for the layout";
    test::TestClock::Instance().Advance(600);
    // A score of 75 puts the marker's centre at 300, and half its width of 20 is taken off, so its
    // left edge is at 290.
    EXPECT_NEAR(marker->x(), 0.75 * 400 - 10, 0.5);
    const QColor blended = Deep(scene.Root(), "ScoreObjectBackground")->property("color").value<QColor>();
    EXPECT_NEAR(blended.redF(), 0.75, 0.01);
    EXPECT_EQ(blended.greenF(), 0);
}

TEST(ChartWidgets, TheLargerValueOfAComparisonIsBoldAndEqualValuesKeepTheStyles) {
    test::Scene scene("ChartBarCompareView { width: 380 }", 380, 80);
    ChartBarCompare chart(scene.Root(), scene.Root());
    BaseballTeam red;
    red.Color = "#C0392B";
    BaseballTeam blue;
    blue.Color = "#1F4E9A";
    BaseballBatter first;
    first.Name = "Ashcombe";
    BaseballBatter second;
    second.Name = "Quillby";
    // Formats the values for the labels by cutting off decimals, so 7 reads "7".
    const auto text = [](float value) { return std::to_string(static_cast<int>(value)); };
    const auto isBold = [&](const char* name) { return Deep(scene.Root(), name)->property("isBold").toBool(); };

    // 7 against 8 on a scale from 0 to 9: the second side wins and turns bold, and the first bar
    // fills 7/9 of its length.
    chart.SetPlayers("Defense", red, first, 7, blue, second, 8, 0, 9, text);
    EXPECT_FALSE(isBold("FirstStatsValue"));
    EXPECT_TRUE(isBold("SecondStatsValue"));
    EXPECT_TRUE(isBold("SecondPlayerName"));
    EXPECT_NEAR(Deep(scene.Root(), "FirstProgressBar")->property("fraction").toDouble(), 7.0 / 9, 1e-6);
    EXPECT_EQ(Deep(scene.Root(), "SecondProgressBarBackground")->property("color").value<QColor>(), QColor("#1F4E9A"));
    EXPECT_EQ(Deep(scene.Root(), "FirstStatsValue")->property("text").toString(), "7");

    // Reuses the chart on purpose. The second side was bold in the drawing before, so a tie that
    // reset the styles would fail here.
    chart.SetPlayers("Defense", red, first, 5, blue, second, 5, 0, 9, text);
    EXPECT_FALSE(isBold("FirstStatsValue")) << "a tie keeps the last drawing's styles";
    EXPECT_TRUE(isBold("SecondStatsValue"));

    // -2 lies below the scale's minimum of 0, so the fraction is held at 0 instead of going
    // negative.
    chart.SetPlayers("Defense", red, first, -2, blue, second, 1, 0, 9, text);
    EXPECT_EQ(Deep(scene.Root(), "FirstProgressBar")->property("fraction").toDouble(), 0) << "below the minimum: empty";
}

} // namespace
} // namespace xb
