/*
 * Walks, builds and clears trees that mix QML items with plain QObjects. FindDeepChild relies on
 * ChildrenOf to merge an item's visual children with its other children.
 */
#include "ui/framework/ObjectTreeUtils.h"

#include <QQmlComponent>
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
        // Items are skipped here because the loop above lists them under their visual parent;
        // otherwise one could turn up twice.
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

QQuickItem* ObjectTreeUtils::CreateItem(QQmlComponent& component, QQmlContext* context,
                                        const std::function<void(QQuickItem*)>& prepare) {
    QObject* created = component.beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        if (created) {
            // A begun creation has to be completed even when its result is no item and is deleted
            // at once.
            component.completeCreate();
            delete created;
        }
        return nullptr;
    }
    prepare(item);
    component.completeCreate();
    return item;
}

void ObjectTreeUtils::DeleteChildItems(QQuickItem* item) {
    // childItems() returns a copy of the list, so taking children off during the loop is fine.
    // deleteLater lets a child whose own click handler led here finish first.
    for (QQuickItem* child : item->childItems()) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
}

} // namespace xb
