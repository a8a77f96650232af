import QtQuick
import XB.Ui

// The ballpark's three price levels and their validation.
GameBottomSheet {
    readonly property string pictures: "qrc:/assets/Pictures/Stadium/"
    title: Translations.get("stadium_prices_title")
    StadiumPriceRangeCell {
        objectName: "TicketPriceCell"
        priceImage: pictures + "price_tickets.png"
        titleRes: "stadium_price_tickets"
    }
    StadiumPriceRangeCell {
        objectName: "FoodPriceCell"
        priceImage: pictures + "price_food.png"
        titleRes: "stadium_price_food"
    }
    StadiumPriceRangeCell {
        objectName: "ShoppingPriceCell"
        priceImage: pictures + "price_shopping.png"
        titleRes: "stadium_price_shopping"
    }
    Item { width: 1; height: Theme.spacingS }
    AppButton {
        objectName: "ValidatePricesButton"
        width: parent.width
        text: Translations.get("stadium_prices_validate")
    }
}
