#pragma once
// The sheet of the ballpark's three price levels; the levels reach the
// stadium only when the report validates them.

#include "ui/framework/GameBottomSheet.h"

namespace xb {

class Stadium;
class StadiumPriceRangeCell;

class StadiumPricesSheet : public GameBottomSheet {
    Q_OBJECT

public:
    explicit StadiumPricesSheet(QQuickItem* root);

    using GameBottomSheet::Show;
    // Opens on the stadium's current levels.
    void Show(const Stadium& stadium);

    StadiumPriceRangeCell* TicketPriceCell = nullptr;
    StadiumPriceRangeCell* FoodPriceCell = nullptr;
    StadiumPriceRangeCell* ShoppingPriceCell = nullptr;
};

} // namespace xb
