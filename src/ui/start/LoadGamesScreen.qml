import QtQuick
import XB.Ui

// The saved careers, one card per club, the last played first.
ScreenLayout {
    id: screen
    property Component saveCellTemplate: Component {
        Item {
            id: cell
            signal clicked()
            property color defaultBackgroundColor: Theme.primary
            width: parent ? parent.width : 0
            height: 88
            Rectangle {
                objectName: "CellBackground"
                anchors.fill: parent
                radius: Theme.radiusM
                scale: area.pressed ? 0.98 : 1
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.05) }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.35) }
                    }
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            Rectangle {
                id: crest
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                radius: 30
                color: Qt.rgba(1, 1, 1, 0.94)
                TeamLogo {
                    objectName: "TeamLogo"
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                }
            }
            Column {
                anchors.left: crest.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: deleteButton.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                AppText {
                    objectName: "TeamName"
                    width: parent.width
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "TeamCurrentDay"
                    width: parent.width
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    opacity: 0.85
                    font.pixelSize: Theme.fontLabel
                }
            }
            Item {
                id: deleteButton
                objectName: "DeleteSaveButton"
                signal clicked()
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget + Theme.spacingS
                height: Theme.touchTarget
                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: Qt.rgba(1, 1, 1, deleteArea.pressed ? 0.35 : 0.18)
                    Rectangle { anchors.centerIn: parent; width: 14; height: 2.5; radius: 1.25; rotation: 45; color: "#FFFFFF" }
                    Rectangle { anchors.centerIn: parent; width: 14; height: 2.5; radius: 1.25; rotation: -45; color: "#FFFFFF" }
                }
                MouseArea { id: deleteArea; anchors.fill: parent; onClicked: deleteButton.clicked() }
            }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("load_games_title")
        Rectangle {
            objectName: "SortButton"
            signal clicked()
            width: sortLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, sortArea.pressed ? 0.28 : 0.14)
            AppText {
                id: sortLabel
                objectName: "SortButtonText"
                anchors.centerIn: parent
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: sortArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: list
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }
    Column {
        objectName: "EmptyView"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingL
        visible: false
        TeamLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88
            logo: "XB"
            initials: "XB"
            teamColor: Theme.dark ? "#3A4559" : "#C9D1DC"
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("load_games_empty")
        }
    }

    GameBottomSheet {
        objectName: "DeleteSaveDialog"
        title: Translations.get("load_games_delete_title")
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("load_games_delete_text")
        }
        AppButton {
            objectName: "ValidateDeleteButton"
            width: parent.width
            text: Translations.get("load_games_delete_confirm")
        }
        AppButton {
            objectName: "CancelDeleteButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("load_games_delete_cancel")
        }
    }
}
