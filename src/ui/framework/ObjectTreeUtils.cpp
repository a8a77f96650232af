#include "ui/framework/ObjectTreeUtils.h"

#include <QQuickItem>
#include <deque>

namespace xb {

std::vector<QObject*> ObjectTreeUtils::ChildrenOf(QObject* object) {
    std::vector<QObject*> children;
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            children.push_back(child);
    }
    for (QObject* child : object->children()) {
        if (qobject_cast<QQuickItem*>(child) && qobject_cast<QQuickItem*>(object)) continue;
        children.push_back(child);
    }
    return children;
}

QObject* ObjectTreeUtils::FindDeepChild(QObject* parent, const QString& name) {
    if (!parent) return nullptr;
    std::deque<QObject*> queue{parent};
    while (!queue.empty()) {
        QObject* next = queue.front();
        queue.pop_front();
        if (next->objectName() == name) return next;
        for (QObject* child : ChildrenOf(next))
            queue.push_back(child);
    }
    return nullptr;
}

} // namespace xb
