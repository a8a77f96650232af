#pragma once
// A small line chart made of plain items: a square marker per data point,
// a thin rotated bar between consecutive points, optional value labels
// above and legend labels under the points, the Y range beside the chart
// and marker lines across it. Positions are kept as anchored positions in
// the plotting area: origin bottom left, Y up.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <QPointF>
#include <QQmlComponent>
#include <QSizeF>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class LineChart : public VelkornComponent {
    Q_OBJECT

public:
    // The layout sets the settings below as properties of `root` (same
    // names, first letter small) and holds "Content", "YMinLabel",
    // "YMaxLabel" and the templates `dataPointTemplate`, `lineTemplate`
    // and `xLabel`.
    explicit LineChart(QQuickItem* root, QObject* parent = nullptr);

    void SetData(const std::vector<QPointF>& listData);
    void SetLimitX(float min, float max);
    void AddArbitraryDataPoint(QPointF point, const QColor& color);
    QQuickItem* AddDataPoint(QPointF data, QSizeF chartSize, bool forceHidingLabel);
    void AddDataPointLabel(QQuickItem* dataPoint, const std::string& text);
    std::string TransformDataPointForLabel(QPointF data) const;
    void AddLineBetweenPoints(QQuickItem* origin, QQuickItem* destination);
    // Degrees from the X axis to the segment, negative when it goes down.
    static float AngleBetweenVector2(QPointF vec1, QPointF vec2);
    static float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh);
    void SetSpecialForPointsBeforeX(const QColor& color, int maxX);
    void InsertVerticalLineAtX(int xDataPointIndex, float lineWidth, std::optional<QColor> color);
    void InsertHorizontalLineAtY(float yRatio, float lineWidth, std::optional<QColor> color);
    void ChangeDataPointColor(int index, const QColor& color);
    // The anchored position an element was placed at.
    static QPointF AnchoredPosition(const QQuickItem* item);

    float ChartHeight = 400;
    float SideMargins = 64;
    float DataPointSize = 32;
    QColor DefaultLineColor;
    QColor DataLinesColor;
    float MinX = 0;
    float MaxX = 1;
    float MinY = 0;
    float MaxY = 1;
    bool ShowLabels = false;
    bool ShowLegend = true;
    bool IsFloatData = true;
    // Where labels go relative to their point, in the layout's units.
    float LegendY = -60;
    QPointF LabelOffset{-12, 48};

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> YMinLabel;
    QPointer<QQuickItem> YMaxLabel;
    QPointer<QQmlComponent> DataPointTemplate;
    QPointer<QQmlComponent> LineTemplate;
    QPointer<QQmlComponent> XLabel;
    std::vector<QPointer<QQuickItem>> listDataPoints;
    std::vector<QPointer<QQuickItem>> listLinePoints;

private:
    QSizeF ChartSize() const;
    QQuickItem* Create(QQmlComponent* layout) const;
    // Puts an item at an anchored position (its bottom-left corner).
    void Place(QQuickItem* item, QPointF anchored) const;
    void SendToBack(QQuickItem* item) const;
    QQuickItem* CreateLabel(QPointF anchored, const std::string& text) const;
};

} // namespace xb
