/*
 * Sets the parent label's colour once, when QML completes the component and forceDarkMode already
 * holds its value.
 */
#include "ui/framework/DarkModeText.h"

#include "ui/framework/ColorUtils.h"
#include "ui/framework/UiEnvironment.h"

#include <QVariant>

namespace xb {

void DarkModeText::componentComplete() {
    QObject* label = parent();
    if (!label || !(UiEnvironment::Instance().IsDarkModeEnabled() || ForceDarkMode)) return;
    label->setProperty("color", ColorUtils::Instance().DarkModeTextColor);
}

} // namespace xb
