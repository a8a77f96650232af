import QtQuick
import XB.Ui

// The opponent of a friendly game: a coach by gamer tag or a recent one, or a practice tier.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_practice_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: body
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            Row {
                width: parent.width
                spacing: Theme.spacingM
                TeamLogo {
                    objectName: "TeamLogo"
                    width: 56; height: 56
                }
                AppText {
                    width: parent.width - 56 - Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.get("mp_practice_header")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }
            Row {
                width: parent.width
                spacing: Theme.spacingS
                AppButton {
                    objectName: "FriendlyGameTab"
                    width: (parent.width - Theme.spacingS) / 2
                    style: friendly.visible ? "primary" : "secondary"
                    text: Translations.get("mp_practice_friendly_tab")
                }
                AppButton {
                    objectName: "PracticeGameTab"
                    width: (parent.width - Theme.spacingS) / 2
                    style: practice.visible ? "primary" : "secondary"
                    text: Translations.get("mp_practice_practice_tab")
                }
            }
            Item {
                width: parent.width
                height: friendly.visible ? friendly.height : practice.height

                Column {
                    id: friendly
                    objectName: "FriendlyGameCanvas"
                    width: parent.width
                    spacing: Theme.spacingM
                    Card {
                        width: parent.width
                        height: tagColumn.implicitHeight + 2 * Theme.spacingXl
                        clip: true
                        TeamBackground {
                            objectName: "FriendlyBackgroundImage"
                            anchors.fill: parent
                            opacity: 0.18
                            visible: city.length > 0
                        }
                        Column {
                            id: tagColumn
                            x: Theme.spacingXl; y: Theme.spacingXl
                            width: parent.width - 2 * Theme.spacingXl
                            spacing: Theme.spacingM
                            AppText {
                                width: parent.width
                                text: Translations.get("mp_practice_tag_hint")
                                wrapMode: Text.WordWrap
                                color: Theme.textSecondary
                            }
                            AppTextField {
                                objectName: "GamerTagField"
                                width: parent.width
                                maximumLength: 16
                                placeholderText: Translations.get("mp_practice_tag_placeholder")
                                inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                            }
                            AppButton {
                                objectName: "ValidateFriendlyGameButton"
                                width: parent.width
                                text: Translations.get("mp_practice_play")
                            }
                        }
                    }
                    SectionHeader {
                        objectName: "FriendsTitle"
                        text: Translations.get("mp_practice_recent")
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.spacingS
                        Repeater {
                            objectName: "FriendsContainer"
                            model: []
                            delegate: MpFriendRow {
                                required property int index
                                required property var modelData
                                objectName: "RecentCell_" + index
                                width: parent ? parent.width : 360
                                entry: modelData
                                onTapped: if (screen.controller) screen.controller.OnRecentClick(index)
                                onMenuTapped: if (screen.controller) screen.controller.OnRecentMenuClick(index)
                            }
                        }
                    }
                }
                Column {
                    id: practice
                    objectName: "PracticeGameCanvas"
                    visible: false
                    width: parent.width
                    spacing: Theme.spacingS
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_practice_tiers_hint")
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                    }
                    Repeater {
                        model: [
                            { name: "mp_practice_tier_bronze", tint: "#B87333" },
                            { name: "mp_practice_tier_silver", tint: "#9AA4B2" },
                            { name: "mp_practice_tier_gold", tint: "#D4A72C" },
                            { name: "mp_practice_tier_platinum", tint: "#7FC8DA" }
                        ]
                        delegate: Card {
                            id: tier
                            required property int index
                            required property var modelData
                            objectName: "PracticeTier" + index
                            signal clicked()
                            width: practice.width
                            height: 64
                            MouseArea { anchors.fill: parent; onClicked: tier.clicked() }
                            Rectangle {
                                id: medal
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.spacingL
                                anchors.verticalCenter: parent.verticalCenter
                                width: 36; height: 36; radius: 18
                                color: tier.modelData.tint
                                AppText { anchors.centerIn: parent; text: tier.index + 1; color: "#FFFFFF"; font.weight: Font.Bold }
                            }
                            AppText {
                                anchors.left: medal.right
                                anchors.leftMargin: Theme.spacingM
                                anchors.verticalCenter: parent.verticalCenter
                                text: Translations.get(tier.modelData.name)
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.spacingL
                                anchors.verticalCenter: parent.verticalCenter
                                text: "›"
                                font.pixelSize: Theme.fontTitle
                                color: Theme.textMuted
                            }
                        }
                    }
                }
            }
        }
    }
    GenericStringPickerPopup { objectName: "ActionPicker" }
    MpLoadingLayer {}
}
