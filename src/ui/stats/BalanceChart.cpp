/*
 * Places and colours a marker along a bar from a value and its range. SetStat rereads the layout's
 * settings, has PlayerChartRules work out ratio and score, and leaves the drawing to
 * UpdateScoreObject, at once or after a wait. Ratio carries the result between the two, so a
 * delayed drawing uses the latest value set.
 */
#include "ui/stats/BalanceChart.h"

#include "model/DotNetFormat.h"
#include "sports/baseball/PlayerChartRules.h"
#include "ui/framework/UiTasks.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int MARKER_WAIT_MS = 48;

// Mixes each channel linearly, alpha included: from 0.2 to 0.8 at ratio 0.25 gives 0.35. The ratio
// must lie within 0 and 1 to keep the channels in range.
QColor Blend(const QColor& from, const QColor& to, float ratio) {
    const auto channel = [ratio](float a, float b) { return a + (b - a) * ratio; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

} // namespace

BalanceChart::BalanceChart(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(StatLabel, "StatLabel", WidgetKind::Text);
    BindWidget(ScoreLabel, "ScoreLabel", WidgetKind::Text);
    BindWidget(ScoreObjectContainer, "ScoreObjectContainer");
    BindWidget(ScoreObjectBackground, "ScoreObjectBackground", WidgetKind::Rect);
    ReadLayoutValues();
}

void BalanceChart::ReadLayoutValues() {
    QQuickItem* root = Root();
    if (!root) return;
    // The width falls back to its current value when the layout does not define it; the other
    // settings drop to false, zero or an invalid colour.
    if (const QVariant width = root->property("scoreObjectWidth"); width.isValid())
        ScoreObjectWidth = width.toFloat();
    ShouldUseSideMargins = root->property("shouldUseSideMargins").toBool();
    SideMargins = root->property("sideMargins").toInt();
    MinColor = root->property("minColor").value<QColor>();
    MaxColor = root->property("maxColor").value<QColor>();
}

void BalanceChart::SetStat(const std::string& label, float min, float max, float value) {
    // Colours may have been set on the layout since the last drawing.
    ReadLayoutValues();
    if (StatLabel) StatLabel->setProperty("text", QString::fromStdString(label));
    const BalanceRatio balance = PlayerChartRules::Balance(min, max, value);
    Ratio = balance.Ratio;
    if (ScoreLabel) ScoreLabel->setProperty("text", QString::fromStdString(DotNetFormat::Format("{0}", {balance.Score})));
    if (ShouldUseSideMargins) {
        UpdateScoreObject();
        return;
    }
    // The bar's width is known only once the layout has placed it.
    UiTasks::Delay(this, MARKER_WAIT_MS, [this] { UpdateScoreObject(); });
}

void BalanceChart::UpdateScoreObject() {
    // Values outside the range stop at the ends of the bar, and Blend relies on this limit.
    Ratio = std::clamp(Ratio, 0.F, 1.F);
    QQuickItem* root = Root();
    if (ScoreObjectContainer && root) {
        const QQuickItem* track = ScoreObjectContainer->parentItem();
        const double width = track ? track->width() : root->width();
        const double usable = ShouldUseSideMargins ? width - 2.0 * SideMargins : width;
        // Half the marker's width is taken off to centre it on its point: ratio 0.5 on a 400 wide
        // track without margins gives 200 - 32 = 168 for a 64 wide marker.
        ScoreObjectContainer->setX(Ratio * usable - ScoreObjectWidth / 2);
    }
    if (ScoreObjectBackground) ScoreObjectBackground->setProperty("color", Blend(MinColor, MaxColor, Ratio));
    if (root) root->setProperty("ratio", Ratio);
}

} // namespace xb
