/*
 * Writes the primary colour once, when QML completes the object; later colour changes are not
 * followed.
 */
#include "ui/framework/TextColorToPrimary.h"

#include "ui/framework/ColorUtils.h"

#include <QVariant>

namespace xb {

void TextColorToPrimary::componentComplete() {
    if (!Text) FindAndSetText();
    if (Text) Text->setProperty("color", ColorUtils::Instance().PrimaryColor);
}

} // namespace xb
