#pragma once
// The widgets of one rating row of a school player; the roster screen sets
// them (the rating's name and value, its bar and the train button).

#include "ui/framework/VelkornComponent.h"

namespace xb {

class HighSchoolPlayerRatingCell : public VelkornComponent {
    Q_OBJECT

public:
    // Belongs to the row's item.
    explicit HighSchoolPlayerRatingCell(QQuickItem* root);

    QPointer<QQuickItem> Icon;
    QPointer<QQuickItem> StatsLabel;
    QPointer<QQuickItem> StatsRating;
    QPointer<QQuickItem> StatsProgressBar;
    QPointer<QQuickItem> TrainButton;
};

} // namespace xb
