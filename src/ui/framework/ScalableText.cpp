#include "ui/framework/ScalableText.h"

#include "ui/framework/UiScalerUtils.h"

#include <QVariant>

namespace xb {

void ScalableText::componentComplete() {
    UiScalerUtils::AutoScaleText(parent());
}

} // namespace xb
