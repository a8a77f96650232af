/*
 * Binds the widgets of one rating row by their names in the layout; the row's item serves as both
 * root and parent.
 */
#include "ui/highschool/HighSchoolPlayerRatingCell.h"

namespace xb {

HighSchoolPlayerRatingCell::HighSchoolPlayerRatingCell(QQuickItem* root) : VelkornComponent(root, root) {
    BindWidget(Icon, "Icon");
    BindWidget(StatsLabel, "StatsLabel", WidgetKind::Text);
    BindWidget(StatsRating, "StatsRating", WidgetKind::Text);
    BindWidget(StatsProgressBar, "StatsProgressBar");
    BindWidget(TrainButton, "TrainButton");
}

} // namespace xb
