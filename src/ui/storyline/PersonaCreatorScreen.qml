import QtQuick
import QtQuick.Controls.Basic
import XB.Ui

// Writing a post for the feed: the text with its counter, a live preview,
// the form of the post, the sharing switch, then the likes it earned.
ScreenLayout {
    id: screen
    property int maxCharactersCount: 140
    property int unlockFeaturePrice: 50
    property color charactersCountColor: Theme.textMuted
    property color charactersCountErrorColor: Theme.danger
    property color likesColor: Theme.textOnHeader
    property color likesRedColor: Theme.danger
    property color likesGoldColor: Theme.accent

    component OptionRow: Item {
        id: row
        property alias label: rowLabel.text
        property alias hint: rowHint.text
        property string labelName
        property alias toggle: rowSwitch
        width: parent.width
        height: Math.max(60, texts.implicitHeight + 2 * Theme.spacingM)
        Item {
            objectName: row.labelName
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.right: rowSwitch.left
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { id: rowLabel; width: parent.width; font.weight: Font.DemiBold }
            AppText {
                id: rowHint
                width: parent.width
                visible: text.length > 0
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
            }
        }
        AppSwitch {
            id: rowSwitch
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("persona_creator_title")
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: form.implicitHeight + 2 * Theme.spacingL
        clip: true

        Column {
            id: form
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            Card {
                width: parent.width
                height: editor.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: editor
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    TextArea {
                        id: messageField
                        objectName: "MessageField"
                        width: parent.width
                        height: Math.max(112, implicitHeight)
                        wrapMode: TextEdit.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.text
                        placeholderText: Translations.get("persona_creator_placeholder")
                        placeholderTextColor: Theme.textMuted
                        padding: Theme.spacingM
                        background: Rectangle {
                            radius: Theme.radiusS
                            color: Theme.cardRaised
                            border.width: messageField.activeFocus ? 2 : 1
                            border.color: messageField.activeFocus ? Theme.primary : Theme.divider
                        }
                    }
                    AppText {
                        objectName: "CharactersCountLabel"
                        anchors.right: parent.right
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                    }
                }
            }

            SectionHeader { text: Translations.get("persona_creator_preview") }
            Card {
                objectName: "PersonaCell"
                width: parent.width
                height: preview.implicitHeight + 2 * Theme.spacingM
                readonly property int kind: pollRow.toggle.checked ? 0 : coachRow.toggle.checked ? 1 : fanRow.toggle.checked ? 2 : 3
                Rectangle {
                    id: previewBadge
                    x: Theme.spacingL
                    y: Theme.spacingM
                    width: 40; height: 40; radius: 20
                    color: [Theme.caution, Theme.accent, Theme.success, Theme.header][parent.kind]
                    AppText {
                        anchors.centerIn: parent
                        text: ["?", "C", "F", "\u2605"][previewBadge.parent.kind]
                        color: "#FFFFFF"
                        font.weight: Font.ExtraBold
                    }
                }
                Column {
                    id: preview
                    anchors.left: previewBadge.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    y: Theme.spacingM
                    spacing: Theme.spacingXs
                    AppText {
                        text: [Translations.get("persona_creator_as_poll"), Translations.get("persona_creator_as_coach"),
                               Translations.get("persona_creator_as_fan"), Translations.get("persona_creator_as_team")][preview.parent.kind]
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        text: messageField.text.length > 0 ? messageField.text : Translations.get("persona_creator_placeholder")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: messageField.text.length > 0 ? Theme.text : Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        lineHeight: 1.15
                    }
                }
            }

            SectionHeader { text: Translations.get("persona_creator_post_as") }
            Card {
                width: parent.width
                height: options.implicitHeight
                Column {
                    id: options
                    width: parent.width

                    OptionRow {
                        id: pollRow
                        labelName: "PollLabel"
                        label: Translations.get("persona_creator_poll")
                        hint: Translations.get("persona_creator_poll_hint")
                        toggle.objectName: "PollToggle"
                    }
                    Column {
                        x: Theme.spacingL
                        width: parent.width - 2 * Theme.spacingL
                        spacing: Theme.spacingS
                        bottomPadding: pollRow.toggle.checked ? Theme.spacingM : 0
                        AppTextField {
                            objectName: "PollChoice1Field"
                            width: parent.width
                            maximumLength: 40
                            placeholderText: Translations.get("persona_creator_poll_choice1")
                        }
                        AppTextField {
                            objectName: "PollChoice2Field"
                            width: parent.width
                            maximumLength: 40
                            placeholderText: Translations.get("persona_creator_poll_choice2")
                        }
                    }
                    Rectangle { x: Theme.spacingL; width: parent.width - Theme.spacingL; height: 1; color: Theme.divider }
                    OptionRow {
                        id: coachRow
                        labelName: "CoachAccountLabel"
                        label: Translations.get("persona_creator_coach")
                        hint: Translations.get("persona_creator_coach_hint")
                        toggle.objectName: "CoachAccountToggle"
                    }
                    Rectangle { x: Theme.spacingL; width: parent.width - Theme.spacingL; height: 1; color: Theme.divider }
                    OptionRow {
                        id: fanRow
                        labelName: "FanAccountLabel"
                        label: Translations.get("persona_creator_fan")
                        hint: Translations.get("persona_creator_fan_hint")
                        toggle.objectName: "FanAccountToggle"
                    }
                }
            }

            Card {
                width: parent.width
                height: shareRow.height
                OptionRow {
                    id: shareRow
                    labelName: "ShareWithDevLabel"
                    label: Translations.get("persona_creator_share_dev")
                    hint: Translations.get("persona_creator_share_dev_hint")
                    toggle.objectName: "ShareWithDevToggle"
                    toggle.checked: false
                }
            }

            AppButton {
                objectName: "ValidateButton"
                width: parent.width
                text: Translations.get("persona_creator_validate")
            }
        }
    }

    ConfirmPopup {
        objectName: "UnlockDialog"
        confirmText: Translations.get("persona_creator_unlock")
    }

    // The post's reception; it stays until the user leaves.
    Item {
        objectName: "LoadingScreen"
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 80
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXxl
            height: result.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            color: Theme.header
            Column {
                id: result
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingS
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("persona_creator_likes_title")
                    color: Theme.textOnHeader
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                Item {
                    id: likesIcon
                    objectName: "LikesImage"
                    property color color: screen.likesColor
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120; height: 120
                    AppText {
                        anchors.centerIn: parent
                        text: "\u2665"
                        color: likesIcon.color
                        font.pixelSize: 96
                        Behavior on color { ColorAnimation { duration: 200 } }
                    }
                    SequentialAnimation {
                        objectName: "LikesAnimation"
                        NumberAnimation { target: likesIcon; property: "scale"; from: 1; to: 1.35; duration: 160; easing.type: Easing.OutBack }
                        NumberAnimation { target: likesIcon; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutCubic }
                    }
                    Item {
                        id: particles
                        objectName: "LikesParticles"
                        anchors.centerIn: parent
                        width: 240; height: 240
                        visible: false
                        function play() { visible = true; burstAnimation.restart() }
                        Repeater {
                            model: 12
                            Rectangle {
                                required property int index
                                readonly property real angle: index * Math.PI / 6
                                width: 10; height: 10; radius: 5
                                color: likesIcon.color
                                opacity: 1 - burst.radius / 130
                                x: particles.width / 2 - 5 + Math.cos(angle) * burst.radius
                                y: particles.height / 2 - 5 + Math.sin(angle) * burst.radius
                            }
                        }
                        QtObject { id: burst; property real radius: 0 }
                        SequentialAnimation {
                            id: burstAnimation
                            NumberAnimation { target: burst; property: "radius"; from: 20; to: 116; duration: 800; easing.type: Easing.OutCubic }
                            ScriptAction { script: particles.visible = false }
                        }
                    }
                }
                AppText {
                    objectName: "LikesCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.textOnHeader
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.ExtraBold
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("persona_creator_likes_caption")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: Theme.fontLabel
                }
                Item { width: 1; height: Theme.spacingM }
                AppButton {
                    objectName: "LikesDoneButton"
                    width: parent.width
                    text: Translations.get("persona_creator_done")
                }
            }
        }
    }
}
