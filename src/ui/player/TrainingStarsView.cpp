/*
 * Shows the stars whose index is below the level and hides the rest: at level 3, Star0 to Star2
 * show and Star3 onwards are hidden.
 */
#include "ui/player/TrainingStarsView.h"

#include "ui/framework/ObjectTreeUtils.h"

#include <QQuickItem>

namespace xb {

void TrainingStarsView::Show(QQuickItem* stars, int level) {
    if (!stars) return;
    const int count = stars->property("count").toInt();
    for (int i = 0; i < count; ++i)
        if (auto* star = qobject_cast<QQuickItem*>(
                ObjectTreeUtils::FindDeepChild(stars, QStringLiteral("Star%1").arg(i))))
            star->setVisible(i < level);
}

} // namespace xb
