#pragma once
// A rating chip: a text, tier bars lit up to the rating's tier (0 to 3), an
// arrow per tier and a tap that explains the tier. A tier is a fifth of the
// scale: the rating divided by 20, or by 25 on the scale that goes over 100.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <QStringList>
#include <optional>
#include <vector>

namespace xb {

class StatsChip : public VelkornComponent {
    Q_OBJECT

public:
    // `root` holds "ChipDisabled", "ChipImages" (the bars, first to last),
    // "ChipArrow", "ChipText", "GradeRatingLabel", and the four arrow
    // pictures in its `arrows` property.
    explicit StatsChip(QQuickItem* root, QObject* parent = nullptr);

    // Unclamped: below 0 and above 3 are possible.
    static int TierOf(int rating, bool over100);
    static QColor TierColor(int tier);

    void SetDetails(const std::string& text, int rating, bool over100);
    void SetDetailsWithColor(const std::string& text, int rating, bool over100);
    void SetTextAndColor(const std::string& text, const QColor& color, bool animate);
    void Disable();
    void DisplayExplanation(int colorIndex);

    QPointer<QQuickItem> ChipDisabled;
    std::vector<QPointer<QQuickItem>> ChipImages;
    QPointer<QQuickItem> ChipArrow;
    QPointer<QQuickItem> ChipText;
    QPointer<QQuickItem> GradeRatingLabel;
    QStringList Arrows;

private:
    void SetText(const std::string& text);
    void PaintFirstBar(const QColor& color, bool animate);

    QPointer<QQuickItem> chipImagesContainer_;
    // The tier a tap explains; none until SetDetails.
    std::optional<int> explainedTier_;
};

} // namespace xb
