import QtQuick
import XB.Ui

// The full-screen panel of logos; its TeamLogoPicker class fills and answers it.
Rectangle {
    id: panel
    property Component cellTemplate: Component {
        Item {
            id: cell
            objectName: "CellButton"
            signal clicked()
            width: 92
            height: 92
            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.spacingXs
                radius: Theme.radiusM
                color: area.pressed ? Theme.primarySoft : Theme.card
            }
            Image {
                objectName: "TeamLogoImage"
                anchors.centerIn: parent
                width: 64
                height: 64
                sourceSize: Qt.size(128, 128)
                smooth: true
                mipmap: true
            }
            Rectangle {
                objectName: "LockIcon"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingS
                width: 26
                height: 26
                radius: 13
                color: Theme.header
                visible: false
                Icon { anchors.centerIn: parent; width: 14; height: 14; name: "lock"; color: Theme.accent }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }
    anchors.fill: parent
    color: Theme.background
    visible: false
    opacity: 0
    z: 50

    ScreenToolbar {
        id: toolbar
        showBack: false
        title: Translations.get("logos_picker_title")
        Item {
            objectName: "CloseButton"
            signal clicked()
            width: Theme.touchTarget
            height: Theme.touchTarget
            AppText {
                anchors.centerIn: parent
                text: "\u2715"
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontHeadline
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: grid.height + 2 * Theme.spacingL
        clip: true
        Grid {
            id: grid
            objectName: "Content"
            y: Theme.spacingL
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
        }
    }

    GamePopup {
        objectName: "UnlockPopup"
        title: Translations.get("logos_unlock_title")
        AppText {
            objectName: "UnlockHint"
            width: parent.width
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "UnlockButton"
            width: parent.width
            text: Translations.get("logos_unlock_button")
            PlaySound { soundToPlay: FxManager.PURCHASE }
        }
        AppButton {
            objectName: "UnlockCancelButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("confirm_popup_no")
        }
    }
}
