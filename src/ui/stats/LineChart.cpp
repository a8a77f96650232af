/*
 * Draws a chart by creating one item per marker, line and label inside Content. SetData turns each
 * value into a fraction of the X and Y limits, places a marker there and then joins neighbouring
 * markers with rotated bars. Place stores each item's anchored position on the item, and lines and
 * labels read it back from there. Limits, sizes and colours are read at the moment of drawing, so
 * they must be set before SetData; changing them later moves nothing.
 */
#include "ui/stats/LineChart.h"

#include "model/DotNetFormat.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace xb {
namespace {

constexpr float RADIANS_TO_DEGREES = 57.29578F;

// A property the layout does not declare gives an invalid QVariant, and the field then keeps its
// default from the header.
template <class T>
void ReadSetting(const QQuickItem* root, const char* name, T& field) {
    const QVariant value = root->property(name);
    if (value.isValid()) field = value.value<T>();
}

QString Shortest(float value) {
    return QString::fromStdString(DotNetFormat::Format("{0}", {value}));
}

} // namespace

LineChart::LineChart(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(Content, "Content");
    BindWidget(YMinLabel, "YMinLabel", WidgetKind::Text);
    BindWidget(YMaxLabel, "YMaxLabel", WidgetKind::Text);
    if (!root) return;
    ReadSetting(root, "chartHeight", ChartHeight);
    ReadSetting(root, "sideMargins", SideMargins);
    ReadSetting(root, "dataPointSize", DataPointSize);
    ReadSetting(root, "defaultLineColor", DefaultLineColor);
    ReadSetting(root, "dataLinesColor", DataLinesColor);
    ReadSetting(root, "minX", MinX);
    ReadSetting(root, "maxX", MaxX);
    ReadSetting(root, "minY", MinY);
    ReadSetting(root, "maxY", MaxY);
    ReadSetting(root, "showLabels", ShowLabels);
    ReadSetting(root, "showLegend", ShowLegend);
    ReadSetting(root, "isFloatData", IsFloatData);
    ReadSetting(root, "legendY", LegendY);
    ReadSetting(root, "labelOffset", LabelOffset);
    DataPointTemplate = root->property("dataPointTemplate").value<QQmlComponent*>();
    LineTemplate = root->property("lineTemplate").value<QQmlComponent*>();
    XLabel = root->property("xLabel").value<QQmlComponent*>();
}

// Linear and not clamped: 5 in 0..10 maps to 0.5 in 0..1, and 12 maps to 1.2. fromLow and fromHigh
// must differ, because their difference is the divisor.
float LineChart::Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return toLow + (value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow);
}

QSizeF LineChart::ChartSize() const {
    const double screenWidth = Root() ? Root()->width() : 0;
    return {screenWidth - 2.0 * SideMargins, ChartHeight};
}

QQuickItem* LineChart::Create(QQmlComponent* layout) const {
    return Content ? InstantiateTemplate(layout, Content, true) : nullptr;
}

// Reads the item's height to turn Y up into Qt's Y down, so the size must be set first. With a
// chart height of 400, a 32 high marker anchored at Y 184 gets the item Y 400 - 184 - 32 = 184.
void LineChart::Place(QQuickItem* item, QPointF anchored) const {
    item->setProperty("anchoredX", anchored.x());
    item->setProperty("anchoredY", anchored.y());
    item->setX(anchored.x());
    item->setY(ChartHeight - anchored.y() - item->height());
}

QPointF LineChart::AnchoredPosition(const QQuickItem* item) {
    return item ? QPointF(item->property("anchoredX").toDouble(), item->property("anchoredY").toDouble()) : QPointF();
}

void LineChart::SendToBack(QQuickItem* item) const {
    if (!Content) return;
    const auto children = Content->childItems();
    // stackBefore works only among siblings, so the item must be a child of Content. An item
    // already at the back is left alone.
    if (!children.isEmpty() && children.front() != item) item->stackBefore(children.front());
}

void LineChart::SetLimitX(float min, float max) {
    MinX = min;
    MaxX = max;
}

// Expects a chart without points: new ones are appended, and the line loop walks the whole list.
void LineChart::SetData(const std::vector<QPointF>& listData) {
    const QSizeF chartSize = ChartSize();
    for (const QPointF& point : listData) AddDataPoint(point, chartSize, false);
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < listDataPoints.size(); ++i)
        AddLineBetweenPoints(listDataPoints[i], listDataPoints[i + 1]);
    if (YMinLabel) YMinLabel->setProperty("text", Shortest(MinY));
    if (YMaxLabel) YMaxLabel->setProperty("text", Shortest(MaxY));
}

QQuickItem* LineChart::AddDataPoint(QPointF data, QSizeF chartSize, bool forceHidingLabel) {
    const float xr = Remap(static_cast<float>(data.x()), MinX, MaxX, 0, 1);
    // Values below MinY rest on the bottom edge, while those above MaxY and any X outside the
    // limits are not held back.
    const float yr = std::max(0.F, Remap(static_cast<float>(data.y()), MinY, MaxY, 0, 1));
    QQuickItem* marker = Create(DataPointTemplate);
    if (!marker) return nullptr;
    marker->setObjectName(QStringLiteral("Data point %1").arg(listDataPoints.size()));
    marker->setSize({DataPointSize, DataPointSize});
    marker->setProperty("color", DataLinesColor);
    // Only Y is shifted by half a marker, so the marker's centre lies half a marker right of the
    // scaled X. On a 372 by 400 plot with markers of 32, the fractions 0.5 and 0.5 anchor at (186,
    // 184) with the centre at (202, 200). Lines and labels add the same half marker to X.
    Place(marker, {xr * chartSize.width(), yr * chartSize.height() - 0.5 * DataPointSize});
    listDataPoints.emplace_back(marker);
    if (ShowLegend) {
        // Under the point, centred on its marker.
        QQuickItem* legend = CreateLabel({xr * chartSize.width(), LegendY}, Shortest(static_cast<float>(data.x())).toStdString());
        if (legend) legend->setProperty("centerX", xr * chartSize.width() + 0.5 * DataPointSize);
    }
    if (ShowLabels && !forceHidingLabel) AddDataPointLabel(marker, TransformDataPointForLabel(data));
    return marker;
}

QQuickItem* LineChart::CreateLabel(QPointF anchored, const std::string& text) const {
    QQuickItem* label = Create(XLabel);
    if (!label) return nullptr;
    label->setProperty("text", QString::fromStdString(text));
    Place(label, anchored);
    return label;
}

void LineChart::AddDataPointLabel(QQuickItem* dataPoint, const std::string& text) {
    if (QQuickItem* label = CreateLabel(AnchoredPosition(dataPoint) + LabelOffset, text))
        label->setProperty("centerX", AnchoredPosition(dataPoint).x() + 0.5 * DataPointSize);
}

std::string LineChart::TransformDataPointForLabel(QPointF data) const {
    if (IsFloatData) return DotNetFormat::Format("{0:0.0}", {data.y()});
    // The cast drops the fraction, so 7.9 is labelled 7; with IsFloatData, 12.34 is labelled 12.3.
    return DotNetFormat::Format("{0}", {static_cast<int>(data.y())});
}

float LineChart::AngleBetweenVector2(QPointF vec1, QPointF vec2) {
    const QPointF d = vec2 - vec1;
    const double lengths = std::hypot(d.x(), d.y());
    // Coinciding points have no direction, and this also avoids dividing by zero.
    if (lengths < 1e-15) return 0;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const double cosine = std::clamp(d.x() / lengths, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine)) * RADIANS_TO_DEGREES;
    return vec2.y() < vec1.y() ? -angle : angle;
}

void LineChart::AddLineBetweenPoints(QQuickItem* origin, QQuickItem* destination) {
    const QPointF a = AnchoredPosition(origin);
    const QPointF b = AnchoredPosition(destination);
    QQuickItem* bar = Create(LineTemplate);
    if (!bar) return;
    const double thickness = bar->height();
    const QPointF d = b - a;
    bar->setWidth(std::hypot(d.x(), d.y()));
    // The bar's left edge is centred on the origin marker, and the rotation below turns around
    // that point. From (0, 0) to (100, 100) the bar is about 141 long and turned by -45 degrees,
    // so it rises to the right.
    Place(bar, {a.x() + 0.5 * DataPointSize, a.y() + 0.5 * DataPointSize - thickness / 2});
    // Items turn clockwise on screen, where Y points down.
    bar->setTransformOrigin(QQuickItem::Left);
    bar->setRotation(-AngleBetweenVector2(a, b));
    bar->setProperty("color", DataLinesColor);
    SendToBack(bar);
    bar->setObjectName(QStringLiteral("Line %1 - %2").arg(origin->objectName(), destination->objectName()));
    listLinePoints.emplace_back(bar);
}

// The marker joins listDataPoints and so takes an index there, but gets no line, because only
// SetData draws lines. The colour is set after AddDataPoint, which paints markers in
// DataLinesColor.
void LineChart::AddArbitraryDataPoint(QPointF point, const QColor& color) {
    QQuickItem* marker = AddDataPoint(point, ChartSize(), true);
    if (!marker) return;
    marker->setProperty("color", color);
    SendToBack(marker);
    marker->setObjectName(QStringLiteral("Arbitrary data point"));
}

void LineChart::SetSpecialForPointsBeforeX(const QColor& color, int maxX) {
    for (int i = 0; i < maxX && i < static_cast<int>(listDataPoints.size()); ++i) {
        ChangeDataPointColor(i, color);
        if (i < static_cast<int>(listLinePoints.size()) && listLinePoints[static_cast<std::size_t>(i)])
            listLinePoints[static_cast<std::size_t>(i)]->setProperty("isSolid", true);
    }
}

void LineChart::InsertVerticalLineAtX(int xDataPointIndex, float lineWidth, std::optional<QColor> color) {
    // at() throws std::out_of_range for an index without a point.
    const double px = AnchoredPosition(listDataPoints.at(static_cast<std::size_t>(xDataPointIndex))).x();
    QQuickItem* line = Create(LineTemplate);
    if (!line) return;
    // Drawn upright, centred on the point's marker.
    line->setSize({lineWidth, ChartHeight});
    Place(line, {px + 0.5 * DataPointSize - 0.5 * lineWidth, 0});
    line->setProperty("color", color.value_or(DefaultLineColor));
    line->setProperty("isSolid", true);
    SendToBack(line);
    line->setObjectName(QStringLiteral("Vertical line"));
}

void LineChart::InsertHorizontalLineAtY(float yRatio, float lineWidth, std::optional<QColor> color) {
    QQuickItem* line = Create(LineTemplate);
    if (!line) return;
    const double screenWidth = Root() ? Root()->width() : 0;
    // Reaches half a margin past the plot on both sides: with a root 500 wide and margins of 64,
    // the plot is 372 wide and the line runs from -32 to 404. A yRatio of 0.25 puts it a quarter
    // of the way up.
    line->setSize({screenWidth - SideMargins, lineWidth});
    Place(line, {-0.5 * SideMargins, ChartHeight * yRatio});
    line->setProperty("color", color.value_or(DefaultLineColor));
    line->setProperty("isSolid", true);
    SendToBack(line);
    line->setObjectName(QStringLiteral("Horizontal line"));
}

void LineChart::ChangeDataPointColor(int index, const QColor& color) {
    if (QQuickItem* marker = listDataPoints.at(static_cast<std::size_t>(index))) marker->setProperty("color", color);
}

} // namespace xb
