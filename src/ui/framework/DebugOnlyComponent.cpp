/*
 * Hides the parent once QML completes the component, in every build.
 */
#include "ui/framework/DebugOnlyComponent.h"

#include <QVariant>

namespace xb {

void DebugOnlyComponent::componentComplete() {
    if (parent()) parent()->setProperty("visible", false);
}

} // namespace xb
