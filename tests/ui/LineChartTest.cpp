// The line chart's geometry on a phone-wide scene of the default sizes:
// where points, bars and labels go, and how values are written.
#include "ui/UiTestSupport.h"
#include "ui/stats/LineChart.h"

#include <QQuickItem>
#include <cmath>
#include <gtest/gtest.h>

namespace xb {
namespace {

// The chart's own layout at the sizes of a full-width phone canvas.
constexpr const char* CHART = R"(
LineChartView {
    objectName: "Chart"
    width: 1080
    chartHeight: 400
    sideMargins: 64
    dataPointSize: 32
    minX: 28; maxX: 32
    minY: 0; maxY: 10
    showLabels: true
    legendY: -60
    labelOffset: Qt.point(-12, 48)
})";

// Every test gets its own scene and chart, because googletest builds a new fixture for each one,
// so a range or flag changed in one test does not reach the next.
class LineChartTest : public ::testing::Test {
protected:
    LineChartTest() : scene(CHART, 1080, 600), chart(scene.Root(), scene.Root()) {}

    // Finds a label by its place, not by its name: among the content's children with a centerX
    // property, the one lying LabelOffset away from the marker. A marker without such a label
    // gives an empty string, so a comparison with the expected text fails.
    QString LabelUnder(QQuickItem* marker) const {
        const QPointF at = LineChart::AnchoredPosition(marker);
        for (QQuickItem* child : chart.Content->childItems())
            if (child->property("centerX").isValid() &&
                LineChart::AnchoredPosition(child) == at + chart.LabelOffset)
                return child->property("text").toString();
        return {};
    }

    // Members are built from top to bottom, and the chart's constructor asks for the root of a
    // scene that must already exist.
    test::Scene scene;
    LineChart chart;
};

TEST_F(LineChartTest, PointsMapOntoThePlottingAreaAndBarsJoinThem) {
    // The y values leave the 0 to 10 range at both ends because the two ends differ: -3 is held at
    // the bottom line, while 12 keeps rising past the area.
    chart.SetData({{28, 0}, {30, 5}, {31, -3}, {32, 12}});
    ASSERT_EQ(chart.listDataPoints.size(), 4u);
    ASSERT_EQ(chart.listLinePoints.size(), 3u);
    // Heights count upward from the bottom line: 5 of 10 on a height of 400 gives 200, less half
    // of the 32 wide marker, so 184.
    EXPECT_EQ(LineChart::AnchoredPosition(chart.listDataPoints[1]), QPointF(476, 200 - 16))
        << "952 wide: x 30 sits half way";
    EXPECT_EQ(LineChart::AnchoredPosition(chart.listDataPoints[2]).y(), -16) << "under the range: on the bottom line";
    EXPECT_GT(LineChart::AnchoredPosition(chart.listDataPoints[3]).y(), 400) << "over the range: above the area";
    EXPECT_EQ(chart.listDataPoints[1]->objectName(), "Data point 1");
    EXPECT_EQ(chart.listLinePoints[0]->objectName(), "Line Data point 0 - Data point 1");
    EXPECT_EQ(LineChart::AnchoredPosition(chart.listLinePoints[0]), QPointF(16, 0 - 16 + 16 - 1.5))
        << "from the first marker's centre";
    EXPECT_EQ(chart.YMinLabel->property("text").toString(), "0");
    EXPECT_EQ(chart.YMaxLabel->property("text").toString(), "10");
    EXPECT_EQ(LabelUnder(chart.listDataPoints[1]), "5.0");
    // The newest bar is drawn behind all the others.
    EXPECT_EQ(chart.Content->childItems().front(), chart.listLinePoints[2]);
}

TEST_F(LineChartTest, BarAnglesAndLabelTextsFollowTheirRules) {
    // Going from (0, 100) to (100, 0) runs right and down with y pointing up, hence the negative
    // angle.
    EXPECT_FLOAT_EQ(LineChart::AngleBetweenVector2({0, 100}, {100, 0}), -45);
    EXPECT_FLOAT_EQ(LineChart::AngleBetweenVector2({0, 0}, {0, 50}), 90);
    EXPECT_EQ(LineChart::AngleBetweenVector2({5, 5}, {5, 5}), 0) << "points that coincide";
    // With these ranges one data unit is one pixel, and a marker size of 0 removes the half-marker
    // shift. The first bar then spans 100 by 100, a length of 141.42, and the repeated third point
    // leaves the second bar no length.
    chart.MinX = 0;
    chart.MaxX = 952;
    chart.MinY = 0;
    chart.MaxY = 400;
    chart.DataPointSize = 0;
    chart.SetData({{0, 100}, {100, 0}, {100, 0}});
    EXPECT_NEAR(chart.listLinePoints[0]->width(), 141.42, 0.01);
    EXPECT_FLOAT_EQ(static_cast<float>(chart.listLinePoints[0]->rotation()), 45) << "clockwise on screen";
    EXPECT_EQ(chart.listLinePoints[1]->width(), 0);

    struct Case {
        bool isFloat;
        double value;
        const char* text;
    };
    // Without IsFloatData the value is cut toward zero, not rounded: 7.9 gives 7, and -0.5 gives 0
    // with no minus sign.
    for (const Case& c : {Case{false, 7.9, "7"}, Case{true, 7.9, "7.9"}, Case{false, -0.5, "0"}, Case{true, -0.5, "-0.5"}}) {
        chart.IsFloatData = c.isFloat;
        EXPECT_EQ(chart.TransformDataPointForLabel({0, c.value}), c.text) << c.value;
    }
}

TEST_F(LineChartTest, MarkerLinesAndExtraPointsGoBehindAndRecolour) {
    chart.SetData({{28, 1}, {29, 2}, {30, 3}});
    // The 2 counts points and is no x value: the marker at index 1 has x 29 and is recoloured, the
    // one at index 2 is not.
    chart.SetSpecialForPointsBeforeX(QColor("#ff0000"), 2);
    EXPECT_EQ(chart.listDataPoints[1]->property("color").value<QColor>(), QColor("#ff0000"));
    EXPECT_NE(chart.listDataPoints[2]->property("color").value<QColor>(), QColor("#ff0000"));
    EXPECT_TRUE(chart.listLinePoints[1]->property("isSolid").toBool());
    // The 0.5 is a share of the chart's height, so the line lies at 0.5 * 400 = 200; read as a
    // data value it would lie at 20. Passing no colour selects DefaultLineColor.
    chart.InsertHorizontalLineAtY(0.5F, 4, std::nullopt);
    QQuickItem* horizontal = chart.Content->childItems().front();
    EXPECT_EQ(horizontal->objectName(), "Horizontal line");
    EXPECT_EQ(horizontal->width(), 1080 - 64) << "one margin off the screen width";
    EXPECT_EQ(LineChart::AnchoredPosition(horizontal).y(), 200);
    EXPECT_EQ(horizontal->property("color").value<QColor>(), chart.DefaultLineColor);
    // The extra point joins listDataPoints, so the usual count of one bar fewer than points no
    // longer holds: here 4 points and 2 bars.
    chart.AddArbitraryDataPoint({30, 6}, QColor("#00ff00"));
    EXPECT_EQ(chart.listDataPoints.size(), 4u);
    EXPECT_EQ(chart.Content->childItems().front()->objectName(), "Arbitrary data point");
    EXPECT_EQ(chart.listLinePoints.size(), 2u) << "no bar to an extra point";
}

} // namespace
} // namespace xb
