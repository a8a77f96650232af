#include "ui/framework/ContainerExtensions.h"

#include "model/Logger.h"

#include <QQuickItem>
#include <exception>

namespace xb {

void ContainerExtensions::DestroyAllChildren(QQuickItem* container) {
    if (!container) return;
    try {
        // A hidden container hides every child: each counts as shown by itself.
        const bool containerShown = container->isVisible();
        for (QQuickItem* child : container->childItems()) {
            if (!child || (containerShown && !child->isVisible())) continue;
            child->setParentItem(nullptr);
            child->deleteLater();
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
