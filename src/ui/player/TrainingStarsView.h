#pragma once
// Lights the first `level` gold stars of a TrainingStars row.

class QQuickItem;

namespace xb {

struct TrainingStarsView {
    static void Show(QQuickItem* stars, int level);
};

} // namespace xb
