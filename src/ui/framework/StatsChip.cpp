/*
 * Turns a rating into a chip's look in one of two ways. SetDetails lights bars up to the tier,
 * picks the arrow and remembers the tier for a tap, while SetDetailsWithColor and SetTextAndColor
 * recolour the first bar alone. Widgets are bound in the constructor and checked before use, so a
 * layout may lack some of them.
 */
#include "ui/framework/StatsChip.h"

#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace xb {

StatsChip::StatsChip(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(ChipDisabled, "ChipDisabled");
    BindWidget(chipImagesContainer_, "ChipImages");
    if (chipImagesContainer_) {
        for (QQuickItem* bar : chipImagesContainer_->childItems())
            ChipImages.emplace_back(bar);
    }
    BindWidget(ChipArrow, "ChipArrow", WidgetKind::Image);
    BindWidget(ChipText, "ChipText", WidgetKind::Text);
    BindWidget(GradeRatingLabel, "GradeRatingLabel", WidgetKind::Text);
    if (root) Arrows = root->property("arrows").toStringList();
    // The tier is read at the tap, not at connection, so the toast follows the latest SetDetails;
    // before the first one a tap does nothing.
    ClickRelay::Connect(
        root,
        [this] {
            if (explainedTier_) DisplayExplanation(*explainedTier_);
        },
        this);
}

// Rounds down rather than toward zero: -5 gives -1, where integer division would give 0. A rating
// of 100 gives 5, or 4 with over100.
int StatsChip::TierOf(int rating, bool over100) {
    const int divisor = over100 ? 25 : 20;
    return static_cast<int>(std::floor(static_cast<double>(rating) / divisor));
}

// Takes unclamped tiers: -1 is red like 0, and 5 is green like 3.
QColor StatsChip::TierColor(int tier) {
    const ColorUtils& palette = ColorUtils::Instance();
    if (tier <= 0) return palette.RedChipColor;
    if (tier == 1) return palette.OrangeChipColor;
    if (tier == 2) return palette.YellowChipColor;
    return palette.GreenChipColor;
}

void StatsChip::SetDetails(const std::string& text, int rating, bool over100) {
    SetText(text);
    const int tier = std::clamp(TierOf(rating, over100), 0, 3);
    // Tier 0 still shows the first bar; tier 2 shows the first three and hides the rest.
    for (std::size_t i = 0; i < ChipImages.size(); ++i)
        if (ChipImages[i]) ChipImages[i]->setVisible(static_cast<int>(i) <= tier);
    if (ChipDisabled) ChipDisabled->setVisible(false);
    if (ChipArrow && tier < Arrows.size()) {
        ChipArrow->setProperty("name", Arrows[tier]);
    }
    if (GradeRatingLabel) GradeRatingLabel->setProperty("text", QString());
    explainedTier_ = tier;
}

void StatsChip::SetDetailsWithColor(const std::string& text, int rating, bool over100) {
    SetText(text);
    PaintFirstBar(TierColor(TierOf(rating, over100)), false);
}

void StatsChip::SetTextAndColor(const std::string& text, const QColor& color, bool animate) {
    SetText(text);
    PaintFirstBar(color, animate);
}

void StatsChip::Disable() {
    if (ChipDisabled) ChipDisabled->setVisible(true);
    for (const auto& bar : ChipImages) {
        if (!bar) continue;
        // A tween still running would write over the grey.
        AnimationUtils::Kill(bar, "color");
        bar->setProperty("color", ColorUtils::Instance().DisabledGreyColor);
    }
}

void StatsChip::DisplayExplanation(int colorIndex) {
    const std::vector<std::string> levels = GetStringArray("stats_chips_level");
    // A tier without a text in the array shows no toast.
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= levels.size()) return;
    Toast(levels[static_cast<std::size_t>(colorIndex)]);
}

void StatsChip::SetText(const std::string& text) {
    if (ChipText) ChipText->setProperty("text", QString::fromStdString(text));
}

void StatsChip::PaintFirstBar(const QColor& color, bool animate) {
    if (ChipImages.empty() || !ChipImages.front()) return;
    QQuickItem* bar = ChipImages.front();
    if (animate) {
        AnimationUtils::Tween(bar, "color", color, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              QEasingCurve(QEasingCurve::Linear));
    } else {
        AnimationUtils::Kill(bar, "color");
        bar->setProperty("color", color);
    }
}

} // namespace xb
