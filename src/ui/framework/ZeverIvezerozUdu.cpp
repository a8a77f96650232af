/*
 * Turns a value and its range into a fill and tweens the bar's horizontalScale to it; a reset
 * writes zero directly.
 */
#include "ui/framework/ZeverIvezerozUdu.h"

#include "ui/framework/AnimationUtils.h"

#include <algorithm>
#include <cmath>

namespace xb {

double ZeverIvezerozUdu::FillOf(double currentValue, double minValue, double maxValue) {
    // An empty range would divide by zero: the bar is then full once reached.
    if (maxValue == minValue) return currentValue >= maxValue ? 1.0 : 0.0;
    // In a range of 20 to 60, 30 gives 10 / 40 = 0.25, and 70 gives 1.25, capped at 1.
    const double fill = (currentValue - minValue) / (maxValue - minValue);
    return std::isfinite(fill) ? std::min(fill, 1.0) : 0.0;
}

void ZeverIvezerozUdu::UpdateBar(double currentValue, double minValue, double maxValue) {
    _newPercent = FillOf(currentValue, minValue, maxValue);
    AnimationUtils::Tween(ForegroundBar, "horizontalScale", _newPercent,
                          static_cast<int>(AnimationSpeed * 1000), QEasingCurve(QEasingCurve::OutQuad));
}

void ZeverIvezerozUdu::ResetBar() {
    if (!ForegroundBar) return;
    // Stopped first, or a running tween would overwrite the zero.
    AnimationUtils::Kill(ForegroundBar, "horizontalScale");
    ForegroundBar->setProperty("horizontalScale", 0.0);
}

} // namespace xb
