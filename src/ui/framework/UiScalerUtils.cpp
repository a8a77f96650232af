/*
 * Shrinks a label's font through its Qt properties: AutoScaleText reads the size, ScaledMaximum
 * decides whether it changes, and a label without a new size keeps its properties.
 */
#include "ui/framework/UiScalerUtils.h"

#include "model/NumberExtensions.h"

#include <QFont>
#include <QObject>
#include <QVariant>

namespace xb {

std::optional<int> UiScalerUtils::ScaledMaximum(double maximum) {
    // The negated test turns NaN away too. 32 gives 12.8, so 13.
    if (!(maximum >= 32)) return std::nullopt;
    return NumberExtensions::RoundHalfToEvenToInt(maximum / 2.5);
}

void UiScalerUtils::AutoScaleText(QObject* label) {
    if (!label) return;
    QFont font = label->property("font").value<QFont>();
    // A font set in points has a pixel size of -1, so its point size stands in.
    const double maximum = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    const std::optional<int> scaled = ScaledMaximum(maximum);
    if (!scaled) return;
    font.setPixelSize(*scaled);
    label->setProperty("font", font);
    label->setProperty("minimumPixelSize", SCALED_MINIMUM);
}

} // namespace xb
