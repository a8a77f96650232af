/*
 * Delays a callback with a pause animation; the context is its parent and receiver, so destroying
 * it drops both.
 */
#include "ui/framework/UiTasks.h"

#include <QPauseAnimation>

namespace xb {

void UiTasks::Delay(QObject* context, int ms, std::function<void()> then) {
    if (!context) return;
    auto* wait = new QPauseAnimation(ms, context);
    QObject::connect(wait, &QAbstractAnimation::finished, context, std::move(then));
    wait->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace xb
