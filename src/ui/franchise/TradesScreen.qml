import QtQuick
import XB.Ui

// The trade builder: what the other club gives, what the user gives, the
// other club's answer and the deal buttons. Its TradesScreen class fills
// both sides with roster rows and runs the countdown.
ScreenLayout {
    id: screen
    property Component rowTemplate: Component { LineupCellLayout {} }

    // A dashed button that adds a player to one side.
    component AddPlayerButton: Rectangle {
        id: add
        property string label
        signal clicked()
        width: parent ? parent.width : 0
        height: 48
        radius: Theme.radiusS
        color: addArea.pressed ? Theme.primarySoft : "transparent"
        border.width: 1.5
        border.color: Theme.primary
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingS
            Icon { name: "plus"; color: Theme.primary; width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                text: add.label
                color: Theme.primary
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea { id: addArea; anchors.fill: parent; onClicked: add.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("trade_title")
        ToolbarAction { objectName: "CompareButton"; label: Translations.get("trade_compare_button") }
        ToolbarAction { objectName: "TransactionsButton"; label: Translations.get("trade_history_button") }
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            // The other club and what it gives.
            Card {
                width: parent.width
                height: secondColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: secondColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Item {
                        width: parent.width
                        height: 56
                        Image {
                            id: secondLogo
                            objectName: "SecondTeamLogo"
                            width: 52; height: 52
                            anchors.verticalCenter: parent.verticalCenter
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(104, 104)
                            smooth: true
                        }
                        Column {
                            anchors.left: secondLogo.right
                            anchors.leftMargin: Theme.spacingM
                            anchors.right: changeTeam.left
                            anchors.rightMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            AppText {
                                objectName: "SecondTeamOfferTitle"
                                property color teamColor: "transparent"
                                color: Theme.dark ? "white" : teamColor.a === 0 ? Theme.text : teamColor
                                width: parent.width
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontHeadline
                                font.weight: Font.Bold
                            }
                            AppText {
                                objectName: "SecondTeamPayroll"
                                width: parent.width
                                font.pixelSize: Theme.fontLabel
                                color: Theme.textSecondary
                            }
                        }
                        AppButton {
                            id: changeTeam
                            objectName: "TeamPickerButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            implicitWidth: 96
                            height: 36
                            style: "secondary"
                            text: Translations.get("trade_change_team")
                        }
                    }
                    Column {
                        objectName: "SecondTeamPlayersLayout"
                        width: parent.width
                        spacing: Theme.spacingS
                    }
                    AddPlayerButton {
                        objectName: "SecondTeamAddPlayerButton"
                        label: Translations.get("trade_add_their_player")
                    }
                }
            }

            // The swap mark between the sides, tinted by the answer.
            Item {
                id: separator
                objectName: "SeparatorImages"
                property bool acceptable: false
                readonly property color tint: acceptable ? Theme.primary : Theme.textMuted
                width: parent.width
                height: 36
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: swapBadge.left
                    anchors.rightMargin: Theme.spacingM
                    height: 2; radius: 1
                    color: separator.tint
                }
                Rectangle {
                    id: swapBadge
                    anchors.centerIn: parent
                    width: 36; height: 36; radius: 18
                    color: separator.acceptable ? Theme.primary : Theme.card
                    border.width: 2
                    border.color: separator.tint
                    AppText {
                        anchors.centerIn: parent
                        text: "⇅"
                        font.pixelSize: 20
                        font.weight: Font.Bold
                        color: separator.acceptable ? Theme.textOnPrimary : separator.tint
                    }
                    SequentialAnimation on scale {
                        id: pulse
                        objectName: "FeedbackAnimation"
                        running: false
                        NumberAnimation { to: 1.25; duration: 140; easing.type: Easing.OutQuad }
                        NumberAnimation { to: 1; duration: 220; easing.type: Easing.OutBack }
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: swapBadge.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: parent.right
                    height: 2; radius: 1
                    color: separator.tint
                }
            }

            // What the user gives.
            Card {
                width: parent.width
                height: coachColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: coachColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("trade_you_give") }
                    Column {
                        objectName: "CoachTeamPlayersLayout"
                        width: parent.width
                        spacing: Theme.spacingS
                    }
                    AddPlayerButton {
                        objectName: "CoachTeamAddPlayerButton"
                        label: Translations.get("trade_add_your_player")
                    }
                }
            }

            // The other club's answer.
            Card {
                width: parent.width
                height: feedbackColumn.implicitHeight + 2 * Theme.spacingL
                visible: feedbackLabel.text.length > 0
                Column {
                    id: feedbackColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "FeedbackTradeTitle"
                        property color teamColor: "transparent"
                        color: Theme.dark ? "white" : teamColor.a === 0 ? Theme.text : teamColor
                        width: parent.width
                        visible: false
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1
                    }
                    AppText {
                        id: feedbackLabel
                        objectName: "FeedbackTradeLabel"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontBody
                    }
                    AppText {
                        objectName: "FeedbackInterestLabel"
                        width: parent.width
                        visible: false
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontLabel
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }

    // The deal buttons.
    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.buttonHeight + 2 * Theme.spacingL
        color: Theme.card
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingS
            AppButton {
                objectName: "MakeItWorkButton"
                visible: false
                style: "secondary"
                text: Translations.get("trade_make_it_work")
            }
            AppButton {
                objectName: "ForceTradeButton"
                visible: false
                style: "secondary"
                text: Translations.get("trade_force")
            }
            AppButton {
                objectName: "ValidateTradeButton"
                visible: false
                implicitWidth: 160
                text: Translations.get("trade_validate")
            }
        }
    }

    // The countdown before the trade is applied, with its undo.
    Item {
        id: loading
        objectName: "LoadingLayout"
        property bool running: false
        anchors.fill: parent
        visible: false
        z: 50
        Scrim { visible: true; opacity: 1 }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: loadingColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: loadingColumn
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.get("trade_countdown_title")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Translations.get("trade_countdown_hint")
                    color: Theme.textSecondary
                }
                Rectangle {
                    width: parent.width
                    height: 8
                    radius: 4
                    color: Theme.divider
                    Rectangle {
                        id: fill
                        height: parent.height
                        radius: 4
                        color: Theme.primary
                        width: 0
                        NumberAnimation on width {
                            running: loading.running
                            from: 0
                            to: loadingColumn.width
                            duration: 3500
                        }
                    }
                }
                AppButton {
                    objectName: "UndoButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: "secondary"
                    text: Translations.get("trade_undo")
                }
            }
        }
    }

    TeamPickerPopup { objectName: "TeamPickerDialog" }
    GenericStringPickerPopup { objectName: "GenericStringPickerTemplate" }
}
