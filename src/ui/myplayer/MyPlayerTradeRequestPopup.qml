import QtQuick
import XB.Ui

// The trade request laid over the asking screen: the manager's answer with
// the confirmation, and the wait while the league is searched. Its
// MyPlayerTradeRequestDialog class runs both.
Item {
    anchors.fill: parent
    z: 150

    ConfirmPopup {
        objectName: "AskForTradePopup"
        title: Translations.get("my_player_ask_trade_title")
        confirmText: Translations.get("my_player_ask_trade_confirm")
        cancelText: Translations.get("my_player_ask_trade_cancel")
    }
    MyPlayerTradeSearchWait {
        objectName: "TradeSearchWait"
        text: Translations.get("my_player_trade_search_wait")
    }
}
