/*
 * Writes the primary colour once, on completion, to the target set in QML or else to the parent.
 */
#include "ui/framework/ImageColorToPrimary.h"

#include "ui/framework/ColorUtils.h"

#include <QVariant>

namespace xb {

void ImageColorToPrimary::componentComplete() {
    if (!ImageToColor) FindAndSetImage();
    if (ImageToColor) ImageToColor->setProperty("color", ColorUtils::Instance().PrimaryColor);
}

} // namespace xb
