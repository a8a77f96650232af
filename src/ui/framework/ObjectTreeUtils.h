#pragma once
// Finding a layout's objects by name anywhere below an element, and
// building and clearing the items of a template.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QQmlComponent;
class QQmlContext;
class QQuickItem;

namespace xb {

class ObjectTreeUtils {
public:
    // Breadth first from `parent` itself: the shallowest object whose
    // objectName equals `name` exactly; the first in child order on a tie.
    // Hidden objects count. Null when there is none.
    static QObject* FindDeepChild(QObject* parent, const QString& name);
    // An item's visual children in stacking order, then its other objects
    // (animations, timers) in creation order.
    static std::vector<QObject*> ChildrenOf(QObject* object);
    // An item built from `component` in `context`; `prepare` runs before its
    // bindings complete (parenting, start state). Null when the component
    // builds no item: its errorString() says why.
    static QQuickItem* CreateItem(QQmlComponent& component, QQmlContext* context,
                                  const std::function<void(QQuickItem*)>& prepare);
    // Takes every visual child off `item` and deletes it once events settle.
    static void DeleteChildItems(QQuickItem* item);
};

} // namespace xb
