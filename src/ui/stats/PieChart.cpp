/*
 * Draws up to two players on one set of pie parts, the first in the lower half of Parts and the
 * compared one in the upper half, with both sharing the captions. DrawFirst must run before
 * DrawCompared, since the second drawing fades the colours and extends the captions left by the
 * first. DrawSlices also records a rankings tab per statistic, which OnStatClick uses to open the
 * rankings screen.
 */
#include "ui/stats/PieChart.h"

#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/NavigationArgs.h"

#include <QMetaObject>

namespace xb {
namespace {

constexpr float BACKGROUND_ALPHA = 0.5F;
constexpr float COMPARED_BACKGROUND_ALPHA = 0.2F;
constexpr float COMPARISON_FADE_ALPHA = 0.5F;
constexpr int FIRST_DELAY_MS = 350;
constexpr int DELAY_STEP_MS = 100;

QColor WithAlpha(QColor color, float alpha) {
    color.setAlphaF(alpha);
    return color;
}

// Opaque, and half way to white on the dark look, so that a dark team colour stays readable.
QColor ReadableTextColor(const QColor& color, bool isDarkMode) {
    if (!isDarkMode) return WithAlpha(color, 1);
    // A channel of 0.2 becomes 0.6, and 1 stays 1.
    const auto toWhite = [](float channel) { return (channel + 1.F) / 2; };
    return QColor::fromRgbF(toWhite(color.redF()), toWhite(color.greenF()), toWhite(color.blueF()));
}

} // namespace

PieChart::PieChart(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(Background, "Background", WidgetKind::Rect);
    for (int i = 0; i < 2 * STATS; ++i) {
        const std::string name = "Part_" + std::to_string(i);
        Parts[static_cast<std::size_t>(i)] = qobject_cast<QQuickItem*>(FindObject(name.c_str()));
    }
    for (int i = 0; i < STATS; ++i) {
        const std::string label = "Label_" + std::to_string(i);
        const std::string button = "Button_" + std::to_string(i);
        Labels[static_cast<std::size_t>(i)] = qobject_cast<QQuickItem*>(FindObject(label.c_str()));
        Buttons[static_cast<std::size_t>(i)] = qobject_cast<QQuickItem*>(FindObject(button.c_str()));
        // Captures i by value, so each button keeps its own statistic after the loop ends.
        ConnectClick(button.c_str(), [this, i] { OnStatClick(i); });
    }
}

void PieChart::SetColors(const QColor& color) {
    if (Background) Background->setProperty("color", WithAlpha(color, BACKGROUND_ALPHA));
    for (const auto& part : Parts)
        if (part) part->setProperty("color", color);
}

void PieChart::AnimatePart(int index, float ratio) {
    QQuickItem* part = Parts.at(static_cast<std::size_t>(index));
    if (!part) return;
    // The delay follows the position in Parts: with five statistics the first player's slices
    // start at 350 to 750 ms and the compared player's at 850 to 1250 ms.
    const int delay = FIRST_DELAY_MS + DELAY_STEP_MS * index;
    // QML functions with untyped parameters take QVariant, so both arguments are wrapped to match.
    QMetaObject::invokeMethod(part, "grow", Q_ARG(QVariant, QVariant(static_cast<double>(ratio))),
                              Q_ARG(QVariant, QVariant(delay)));
}

// An index from STATS up belongs to the compared player and shares a caption with the first: with
// five statistics, 7 writes to caption 2. That branch ignores label and adds a line to the text
// already there, so the first player's text must be in place.
void PieChart::SetText(int index, const std::string& label, const std::string& value) {
    const bool isCompared = index >= STATS;
    const int caption = isCompared ? index - STATS : index;
    QQuickItem* text = Labels.at(static_cast<std::size_t>(caption));
    if (!text) return;
    if (!isCompared) {
        text->setProperty("text", QString::fromStdString(StringExtensions::Bold(label) + "<br>" + value));
        return;
    }
    QQuickItem* part = Parts.at(static_cast<std::size_t>(index));
    // The value takes its slice's colour, so the parts must be coloured before this runs. The
    // faded alpha is replaced by full opacity.
    const QColor color = part ? ReadableTextColor(part->property("color").value<QColor>(), IsDarkMode()) : QColor();
    const std::string current = text->property("text").toString().toStdString();
    text->setProperty("text", QString::fromStdString(StringExtensions::Bold(current) + "<br><font color=\"" +
                                                     color.name(QColor::HexRgb).toStdString() + "\">" + value +
                                                     "</font>"));
}

void PieChart::OnStatClick(int index) {
    FxManager::Play(FxManager::CLICK);
    if (!ParentScreen) return;
    // Keeps a failed navigation from throwing out of the click handler.
    try {
        ParentScreen->NavigateToScreen(
            "Lineup/RankingsScreen",
            std::make_shared<RankingsArgs>(IsForBatters(), rankingsTabs_.at(static_cast<std::size_t>(index))));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void PieChart::DrawFirst(const QColor& teamColor, const std::array<PieSlice, PlayerChartRules::SLICES>& slices) {
    SetColors(teamColor);
    DrawSlices(slices, 0);
}

void PieChart::DrawCompared(const QColor& teamColor,
                            const std::array<PieSlice, PlayerChartRules::SLICES>& slices) {
    if (Background) Background->setProperty("color", QColor::fromRgbF(0, 0, 0, COMPARED_BACKGROUND_ALPHA));
    const QColor compared = ColorUtils::Darker(teamColor, COMPARED_DARKER_FACTOR, false);
    for (int i = STATS; i < 2 * STATS; ++i)
        if (QQuickItem* part = Parts.at(static_cast<std::size_t>(i))) part->setProperty("color", compared);
    // Fades the slices of both players, so it must come after the compared colour is set. The
    // alpha is replaced rather than multiplied, so comparing again does not fade the first player
    // further.
    for (const auto& part : Parts)
        if (part) part->setProperty("color", WithAlpha(part->property("color").value<QColor>(), COMPARISON_FADE_ALPHA));
    DrawSlices(slices, STATS);
}

void PieChart::DrawSlices(const std::array<PieSlice, PlayerChartRules::SLICES>& slices, int offset) {
    for (int i = 0; i < STATS; ++i) {
        const PieSlice& slice = slices.at(static_cast<std::size_t>(i));
        AnimatePart(offset + i, slice.Share);
        SetText(offset + i, GetString(slice.CaptionKey), slice.ShownValue);
        rankingsTabs_.at(static_cast<std::size_t>(i)) = slice.RankingsTab;
    }
}

} // namespace xb
