#include "ui/framework/ImageColorToPrimary.h"

#include <QVariant>

#include "ui/framework/ColorUtils.h"

namespace xb {

void ImageColorToPrimary::componentComplete() {
    if (!ImageToColor) FindAndSetImage();
    if (ImageToColor) ImageToColor->setProperty("color", ColorUtils::Instance().PrimaryColor);
}

} // namespace xb
