#pragma once
// Finding a layout's objects by name anywhere below an element.

#include <QObject>
#include <QString>
#include <vector>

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
};

} // namespace xb
