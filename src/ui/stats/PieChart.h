#pragma once
// The base of the batter and pitcher pie charts: five slices for the first
// player, five more for a compared one, a caption and a tap target per
// statistic. A tap opens the league rankings on that statistic.

#include "sports/baseball/PlayerChartRules.h"
#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <array>

namespace xb {

class AbstractScreen;

class PieChart : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int STATS = static_cast<int>(PlayerChartRules::SLICES);
    static constexpr float COMPARED_DARKER_FACTOR = 0.85F;

    explicit PieChart(QQuickItem* root, QObject* parent = nullptr);

    void SetColors(const QColor& color);
    // The slice grows from nothing to `ratio`, one slice after the other.
    void AnimatePart(int index, float ratio);
    void SetText(int index, const std::string& label, const std::string& value);
    // Plays the click and opens the rankings tab of the caption.
    void OnStatClick(int index);

    AbstractScreen* ParentScreen = nullptr;
    QPointer<QQuickItem> Background;
    std::array<QPointer<QQuickItem>, 2 * STATS> Parts;
    std::array<QPointer<QQuickItem>, STATS> Labels;
    std::array<QPointer<QQuickItem>, STATS> Buttons;

protected:
    virtual bool IsForBatters() const = 0;
    void DrawFirst(const QColor& teamColor, const std::array<PieSlice, PlayerChartRules::SLICES>& slices);
    void DrawCompared(const QColor& teamColor, const std::array<PieSlice, PlayerChartRules::SLICES>& slices);

private:
    void DrawSlices(const std::array<PieSlice, PlayerChartRules::SLICES>& slices, int offset);
    // The tabs of the last drawn player: a compared pitcher's role decides them.
    std::array<int, STATS> rankingsTabs_{};
};

} // namespace xb
