#pragma once
// Empties a container of its cells before a screen fills it again.

class QQuickItem;

namespace xb {

class ContainerExtensions {
public:
    // Takes every shown child out of the container at once and destroys it
    // once the frame is done. A child hidden inside a shown container (a
    // template kept among the cells) stays. Nothing happens for a missing
    // container; a failure is logged and ends the call.
    static void DestroyAllChildren(QQuickItem* container);
};

} // namespace xb
