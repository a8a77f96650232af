/*
 * Wraps the three price rows of the layout in cells and, on opening, loads them with the stadium's
 * levels, so a choice left over from an earlier opening is overwritten.
 */
#include "ui/stadium/StadiumPricesSheet.h"

#include "stadium/Stadium.h"
#include "ui/stadium/StadiumPriceRangeCell.h"

namespace xb {
namespace {

// Null when the layout has no such item, hence the checks before the cells are used.
StadiumPriceRangeCell* CellOf(QQuickItem* root, const char* name) {
    QQuickItem* item = root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return item ? new StadiumPriceRangeCell(item) : nullptr;
}

} // namespace

StadiumPricesSheet::StadiumPricesSheet(QQuickItem* root) : GameBottomSheet(root, root) {
    TicketPriceCell = CellOf(root, "TicketPriceCell");
    FoodPriceCell = CellOf(root, "FoodPriceCell");
    ShoppingPriceCell = CellOf(root, "ShoppingPriceCell");
}

void StadiumPricesSheet::Show(const Stadium& stadium) {
    GameBottomSheet::Show();
    // The enum's number serves as the cell's index, so their orders must agree.
    if (TicketPriceCell) TicketPriceCell->SetSelection(static_cast<int>(stadium.TicketsPrice));
    if (FoodPriceCell) FoodPriceCell->SetSelection(static_cast<int>(stadium.FoodPrice));
    if (ShoppingPriceCell) ShoppingPriceCell->SetSelection(static_cast<int>(stadium.ShoppingPrice));
}

} // namespace xb
