/*
 * Scales the parent label's text once QML has set its properties.
 */
#include "ui/framework/ScalableText.h"

#include "ui/framework/UiScalerUtils.h"

namespace xb {

void ScalableText::componentComplete() {
    UiScalerUtils::AutoScaleText(parent());
}

} // namespace xb
