/*
 * Writes the parent rectangle's colour once, when QML has finished creating the component and its
 * properties hold their values.
 */
#include "ui/framework/DarkModeBackground.h"

#include "ui/framework/ColorUtils.h"
#include "ui/framework/UiEnvironment.h"

#include <QVariant>

namespace xb {

void DarkModeBackground::componentComplete() {
    QObject* graphic = parent();
    if (!graphic || !(UiEnvironment::Instance().IsDarkModeEnabled() || ForceDarkMode)) return;
    const ColorUtils& palette = ColorUtils::Instance();
    // The override wins over the card colour when both flags are set.
    const QColor color = IsOverridingColor ? OverrideDarkColor
                         : IsCard          ? palette.DarkModeCardBackground
                                           : palette.DarkModeBackground;
    graphic->setProperty("color", color);
}

} // namespace xb
