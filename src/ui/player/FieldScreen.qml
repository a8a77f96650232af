import QtQuick
import XB.Ui

// The lineup on the diamond: nine spots, the team's defence and the sheet
// that replaces the batter of a spot. Its FieldScreen class fills them.
ScreenLayout {
    id: screen

    component SuggestionRow: Rectangle {
        id: suggestion
        property alias nameObject: nameText.objectName
        property alias defenseObject: defenseText.objectName
        signal clicked()
        width: parent ? parent.width : 0
        height: Theme.touchTarget + 8
        radius: Theme.radiusS
        color: suggestionArea.pressed ? Theme.primarySoft : Theme.cardRaised
        border.width: 1
        border.color: Theme.divider
        AppText {
            id: nameText
            anchors.left: parent.left; anchors.leftMargin: Theme.spacingM
            anchors.right: defenseText.left; anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        AppText {
            id: defenseText
            anchors.right: parent.right; anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.primary
            font.weight: Font.Bold
        }
        MouseArea { id: suggestionArea; anchors.fill: parent; onClicked: suggestion.clicked() }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "Toolbar"
        title: Translations.get("field_title")
        Rectangle {
            id: optimize
            objectName: "OptimizeButton"
            signal clicked()
            width: optimizeLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, optimizeArea.pressed ? 0.30 : 0.16)
            AppText {
                id: optimizeLabel
                anchors.centerIn: parent
                text: Translations.get("field_optimize_button")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            MouseArea { id: optimizeArea; anchors.fill: parent; onClicked: optimize.clicked() }
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
    }

    Rectangle {
        id: field
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: width * 1.3
        color: Theme.field
        // Mown stripes of the outfield.
        Repeater {
            model: 6
            Rectangle {
                y: index * field.height / 6
                width: field.width
                height: field.height / 12
                color: Qt.rgba(1, 1, 1, 0.05)
            }
        }
        // The infield dirt and the grass inside the bases.
        Rectangle {
            id: dirt
            width: field.width * 0.50; height: width
            x: (field.width - width) / 2
            y: field.height * 0.66 - height / 2
            rotation: 45
            radius: 10
            color: "#C99A63"
            Rectangle { anchors.fill: parent; anchors.margins: parent.width * 0.12; radius: 6; color: Theme.field }
        }
        Rectangle {
            width: 26; height: 26; radius: 13
            x: field.width / 2 - 13
            y: field.height * 0.66 - 13
            color: "#C99A63"
            Rectangle { anchors.centerIn: parent; width: 10; height: 3; color: "white" }
        }
        // Bases and the plate at the corners of the dirt.
        Repeater {
            model: [[0, -1], [1, 0], [-1, 0], [0, 1]]
            Rectangle {
                required property var modelData
                readonly property real reach: dirt.width * 0.707 - 8
                width: 12; height: 12; rotation: 45; color: "white"
                x: field.width / 2 + modelData[0] * reach - 6
                y: field.height * 0.66 + modelData[1] * reach - 6
            }
        }
        Item {
            objectName: "ListFieldCells"
            anchors.fill: parent
            Repeater {
                model: [{ p: "CF", x: 0.5, y: 0.09 }, { p: "LF", x: 0.19, y: 0.21 }, { p: "RF", x: 0.81, y: 0.21 },
                        { p: "SS", x: 0.31, y: 0.42 }, { p: "2B", x: 0.69, y: 0.42 }, { p: "3B", x: 0.18, y: 0.62 },
                        { p: "1B", x: 0.82, y: 0.62 }, { p: "C", x: 0.5, y: 0.92 }, { p: "DH", x: 0.18, y: 0.92 }]
                FieldPlayerCellLayout {
                    required property var modelData
                    objectName: "FieldCell" + modelData.p
                    position: modelData.p
                    x: field.width * modelData.x - width / 2
                    y: field.height * modelData.y - height / 2
                }
            }
        }
    }

    Card {
        anchors.top: field.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        height: 88
        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            SectionHeader { text: Translations.get("field_defense") }
            AppText {
                width: 220
                text: Translations.get("field_hint")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
                wrapMode: Text.WordWrap
            }
        }
        AppText {
            objectName: "DefensePercentage"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.ExtraBold
            color: Theme.primary
        }
    }

    GameBottomSheet {
        objectName: "FieldReplaceDialog"
        AppText {
            objectName: "DialogTitleText"
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        SectionHeader { text: Translations.get("field_current_player") }
        Item {
            width: parent.width
            height: 28
            AppText { objectName: "CurrentPlayerName"; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold }
            AppText { objectName: "CurrentPlayerDefense"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; color: Theme.textSecondary }
        }
        AppText {
            objectName: "SuggestionsTitle"
            width: parent.width
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "NoSuggestionLabel"
            width: parent.width
            text: Translations.get("field_no_suggestion")
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.WordWrap
        }
        Column {
            objectName: "SuggestionsHeader"
            width: parent.width
            spacing: Theme.spacingS
            SuggestionRow { objectName: "FirstSuggestion"; nameObject: "FirstPlayerName"; defenseObject: "FirstPlayerDefense" }
            SuggestionRow { objectName: "SecondSuggestion"; nameObject: "SecondPlayerName"; defenseObject: "SecondPlayerDefense" }
        }
        SectionHeader { text: Translations.get("field_other_players") }
        // The other lineup batters; a tap marks one, the button confirms it.
        Column {
            id: spinner
            objectName: "ReplacementSpinner"
            property var options: []
            property int selectedIndex: -1
            width: parent.width
            Repeater {
                model: spinner.options
                Rectangle {
                    id: option
                    required property int index
                    required property string modelData
                    objectName: "ReplacementOption" + index
                    signal clicked()
                    onClicked: spinner.selectedIndex = index
                    width: spinner.width
                    height: 36
                    radius: Theme.radiusS
                    color: spinner.selectedIndex === index ? Theme.primarySoft : "transparent"
                    AppText {
                        anchors.left: parent.left; anchors.leftMargin: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.modelData
                        font.pixelSize: Theme.fontLabel
                        font.weight: spinner.selectedIndex === option.index ? Font.Bold : Font.Normal
                        color: spinner.selectedIndex === option.index ? Theme.primary : Theme.text
                    }
                    MouseArea { anchors.fill: parent; onClicked: option.clicked() }
                }
            }
        }
        AppButton {
            objectName: "ValidateButton"
            width: parent.width
            text: Translations.get("field_replace_confirm")
        }
    }
}
