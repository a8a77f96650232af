import QtQuick
import XB.Ui

// The international pick day: a card per scouted prospect, and the overlay
// that counts down a signing the user can still undo.
ScreenLayout {
    id: screen

    property Component prospectCellTemplate: Component {
        Card {
            id: card
            width: parent ? parent.width : 0
            height: cardColumn.implicitHeight + 2 * Theme.spacingL
            radius: Theme.radiusL
            scale: cardArea.pressed ? 0.98 : 1
            Behavior on scale { NumberAnimation { duration: 80 } }
            Column {
                id: cardColumn
                x: Theme.spacingL
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS
                Row {
                    width: parent.width
                    spacing: Theme.spacingM
                    Rectangle {
                        id: badge
                        width: 44; height: 44; radius: 22
                        color: Theme.primarySoft
                        AppText {
                            anchors.centerIn: parent
                            text: nameLabel.text.length > 0 ? nameLabel.text.charAt(0) : ""
                            color: Theme.primary
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                        }
                    }
                    Column {
                        width: parent.width - badge.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            id: nameLabel
                            objectName: "ProspectName"
                            width: parent.width
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                        }
                        AppText {
                            objectName: "ProspectSubtitle"
                            width: parent.width
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontLabel
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                AppText {
                    objectName: "ReportText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.15
                }
                Row {
                    spacing: Theme.spacingS
                    Rectangle {
                        width: accuracy.implicitWidth + 2 * Theme.spacingS
                        height: 24
                        radius: 12
                        color: Theme.primarySoft
                        AppText {
                            id: accuracy
                            objectName: "AccuracyLabel"
                            anchors.centerIn: parent
                            color: Theme.primary
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.Bold
                        }
                    }
                    AppText {
                        objectName: "ScoutLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontCaption
                    }
                }
            }
            Item {
                id: cardButton
                objectName: "CardButton"
                signal clicked()
                anchors.fill: parent
                MouseArea { id: cardArea; anchors.fill: parent; onClicked: cardButton.clicked() }
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("international_prospects_title")
        Rectangle {
            id: info
            objectName: "InfoButton"
            signal clicked()
            width: 32; height: 32; radius: 16
            color: Qt.rgba(1, 1, 1, infoArea.pressed ? 0.28 : 0.14)
            AppText { anchors.centerIn: parent; text: "i"; color: Theme.textOnHeader; font.pixelSize: Theme.fontBody; font.weight: Font.Bold }
            MouseArea { id: infoArea; anchors.fill: parent; onClicked: info.clicked() }
        }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: page.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: page
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Rectangle {
                width: parent.width
                height: heroColumn.implicitHeight + 2 * Theme.spacingL
                radius: Theme.radiusL
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.header }
                    GradientStop { position: 1.0; color: Qt.darker(Theme.primary, 1.35) }
                }
                Column {
                    id: heroColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText {
                        text: Translations.get("international_prospects_overline")
                        color: Theme.accent
                        font.pixelSize: Theme.fontOverline
                        font.weight: Font.Bold
                        font.letterSpacing: 1.2
                        font.capitalization: Font.AllUppercase
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("international_prospects_heading")
                        color: Theme.textOnHeader
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("international_prospects_intro")
                        color: Theme.textOnHeader
                        opacity: 0.8
                        font.pixelSize: Theme.fontLabel
                        wrapMode: Text.WordWrap
                    }
                }
            }
            Column {
                objectName: "PlayersContainer"
                width: parent.width
                spacing: Theme.spacingM
            }
            Card {
                objectName: "EmptyListCard"
                visible: false
                width: parent.width
                height: 96
                AppText {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingL
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Translations.get("international_prospects_empty")
                    color: Theme.textSecondary
                }
            }
        }
    }

    // The countdown, then the signing, over everything.
    Item {
        id: loading
        objectName: "LoadingLayout"
        signal clicked()
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 50
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent; onClicked: loading.clicked() }
        Card {
            id: panel
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: panelColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: panelColumn
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                Item {
                    id: fireworks
                    objectName: "FireworkParticles"
                    visible: false
                    width: parent.width
                    height: 56
                    Repeater {
                        model: 10
                        Rectangle {
                            required property int index
                            readonly property real angle: index * Math.PI / 5
                            width: 10; height: 10; radius: 5
                            color: [Theme.accent, Theme.primary, Theme.success, Theme.danger][index % 4]
                            x: fireworks.width / 2 - 5 + Math.cos(angle) * burst.radius
                            y: fireworks.height / 2 - 5 + Math.sin(angle) * burst.radius * 0.6
                        }
                    }
                    QtObject { id: burst; property real radius: 0 }
                    SequentialAnimation {
                        running: fireworks.visible
                        loops: Animation.Infinite
                        NumberAnimation { target: burst; property: "radius"; from: 4; to: 64; duration: 900; easing.type: Easing.OutCubic }
                        PauseAnimation { duration: 250 }
                    }
                }
                AppText {
                    objectName: "LoadingText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                // Drains over the time left to undo the signing.
                Item {
                    id: countdownBar
                    objectName: "CountdownBar"
                    property real progress: 1
                    property int duration: 3500
                    function start() { drain.stop(); progress = 1; drain.start() }
                    function stop() { drain.stop() }
                    visible: false
                    width: parent.width
                    height: 6
                    Rectangle { anchors.fill: parent; radius: 3; color: Theme.divider }
                    Rectangle {
                        width: parent.width * countdownBar.progress
                        height: parent.height
                        radius: 3
                        color: Theme.accent
                    }
                    NumberAnimation { id: drain; target: countdownBar; property: "progress"; to: 0; duration: countdownBar.duration }
                }
                AppButton {
                    objectName: "UndoButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: "secondary"
                    text: Translations.get("international_prospect_undo")
                }
            }
        }
    }
}
