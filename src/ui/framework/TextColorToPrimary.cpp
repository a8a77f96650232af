#include "ui/framework/TextColorToPrimary.h"

#include <QVariant>

#include "ui/framework/ColorUtils.h"

namespace xb {

void TextColorToPrimary::componentComplete() {
    if (!Text) FindAndSetText();
    if (Text) Text->setProperty("color", ColorUtils::Instance().PrimaryColor);
}

} // namespace xb
