import QtQuick
import XB.Ui

// The challenges in three tabs: today's, this week's and the starter steps.
// Each card shows its progress and reward; a finished one offers its reward,
// and a claim shows the banner of the points earned over the list.
ScreenLayout {
    id: screen

    component ChallengeTab: Item {
        id: tab
        property int tabIndex
        property string labelKey
        signal clicked()
        width: tabs.width / 3
        height: tabs.height
        visible: true
        AppText {
            objectName: "ToolbarItemLabel" + tab.tabIndex
            property bool selected: false
            anchors.centerIn: parent
            width: parent.width - Theme.spacingS
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get(tab.labelKey)
            color: selected ? Theme.primary : Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            font.weight: selected ? Font.ExtraBold : Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.6
            Behavior on color { ColorAnimation { duration: 350 } }
        }
        Rectangle {
            objectName: "ToolbarItemSelector" + tab.tabIndex
            visible: false
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.spacingL
            height: 3
            radius: 1.5
            color: Theme.primary
        }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_challenges")
    }

    // The tab strip under the toolbar.
    Rectangle {
        id: tabs
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        color: Theme.card
        z: 1
        Row {
            anchors.fill: parent
            ChallengeTab { objectName: "DailyTabButton"; tabIndex: 0; labelKey: "challenge_tab_daily" }
            ChallengeTab { objectName: "WeeklyTabButton"; tabIndex: 1; labelKey: "challenge_tab_weekly" }
            ChallengeTab { objectName: "StarterTabButton"; tabIndex: 2; labelKey: "challenge_tab_starter" }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    // The countdown to the end of the shown set: a pill behind the label.
    Rectangle {
        id: countdown
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.spacingM
        anchors.horizontalCenter: parent.horizontalCenter
        visible: expire.visible && expire.text.length > 0
        width: clock.width + Theme.spacingS + expire.implicitWidth + 2 * Theme.spacingL
        height: visible ? 32 : 0
        radius: 16
        color: Theme.primarySoft
        // A small clock face.
        Rectangle {
            id: clock
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 14; height: 14; radius: 7
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            Rectangle { x: 6; y: 3; width: 2; height: 5; radius: 1; color: Theme.primary }
            Rectangle { x: 6; y: 6; width: 4; height: 2; radius: 1; color: Theme.primary }
        }
    }
    AppText {
        id: expire
        objectName: "ExpireLabel"
        anchors.left: countdown.left
        anchors.leftMargin: Theme.spacingL + clock.width + Theme.spacingS
        anchors.verticalCenter: countdown.verticalCenter
        z: 1
        color: Theme.primary
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
    }

    ListView {
        id: list
        objectName: "Content"
        anchors.top: countdown.visible ? countdown.bottom : tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        topMargin: Theme.spacingM
        bottomMargin: Theme.spacingL
        spacing: Theme.spacingM
        cacheBuffer: 600
        delegate: Item {
            id: cell
            objectName: "ChallengeCell_" + index
            signal clicked()
            width: ListView.view.width
            height: card.height
            onClicked: ListView.view.model.Tap(index)
            Card {
                id: card
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: body.height + 2 * Theme.spacingL
                border.width: isWaiting ? 2 : (Theme.dark ? 1 : 0)
                border.color: isWaiting ? Theme.accent : Theme.divider
                scale: area.pressed && isWaiting ? 0.98 : 1
                Behavior on scale { NumberAnimation { duration: 80 } }
                Column {
                    id: body
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "ChallengeTitle"
                        width: parent.width
                        text: title
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "ChallengeDescription"
                        width: parent.width
                        text: description
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: Theme.textSecondary
                    }
                    Item {
                        width: parent.width
                        height: 30
                        Row {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingS
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20; height: 20; radius: 10
                                color: Theme.accent
                                AppText { anchors.centerIn: parent; text: "TP"; color: "#3A2A00"; font.pixelSize: 8; font.weight: Font.ExtraBold }
                            }
                            AppText {
                                objectName: "ChallengeRewards"
                                anchors.verticalCenter: parent.verticalCenter
                                text: reward
                                font.pixelSize: Theme.fontLabel
                                font.weight: Font.DemiBold
                            }
                        }
                        AppText {
                            objectName: "ChallengeProgress"
                            visible: showsProgress
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: progressText
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            objectName: "GetRewardButton"
                            visible: isWaiting
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: claimLabel.implicitWidth + 2 * Theme.spacingL
                            height: 30
                            radius: 15
                            color: area.pressed ? Qt.darker(Theme.accent, 1.15) : Theme.accent
                            AppText {
                                id: claimLabel
                                anchors.centerIn: parent
                                text: Translations.get("challenge_get_reward")
                                color: "#3A2A00"
                                font.pixelSize: Theme.fontLabel
                                font.weight: Font.ExtraBold
                            }
                        }
                    }
                    Item {
                        objectName: "ProgressBarContainer"
                        visible: showsProgress
                        width: parent.width
                        height: visible ? 8 : 0
                        FillBar {
                            id: bar
                            objectName: "ProgressBar"
                            anchors.fill: parent
                            fillColor: Theme.success
                            Component.onCompleted: if (target > 0) bar.updateBar(progress, 0, target)
                        }
                    }
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
        }
    }

    // Every challenge of the tab is done or gone.
    Column {
        objectName: "AllTasksDoneLayout"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingL
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72; height: 72; radius: 36
            color: Theme.primarySoft
            Rectangle { x: 20; y: 37; width: 14; height: 5; radius: 2.5; rotation: 45; color: Theme.success }
            Rectangle { x: 27; y: 32; width: 28; height: 5; radius: 2.5; rotation: -50; color: Theme.success }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get("challenge_all_done_title")
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.textSecondary
            text: Translations.get("challenge_all_done")
        }
    }

    // The starter steps are all behind the user.
    Column {
        objectName: "StarterEventsAllDone"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingL
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72; height: 72; radius: 36
            color: Theme.accent
            AppText { anchors.centerIn: parent; text: "\u2605"; color: "#3A2A00"; font.pixelSize: 34 }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.textSecondary
            text: Translations.get("challenge_starter_all_done")
        }
    }

    // The banner of a claimed reward, over the list; a tap closes it early.
    Item {
        objectName: "RewardLayout"
        signal clicked()
        visible: false
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 3
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: rewardColumn.height + 2 * Theme.spacingXl
            Column {
                id: rewardColumn
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88; height: 88; radius: 44
                    color: Theme.accent
                    border.width: 6
                    border.color: Qt.lighter(Theme.accent, 1.25)
                    AppText { anchors.centerIn: parent; text: "TP"; color: "#3A2A00"; font.pixelSize: 28; font.weight: Font.ExtraBold }
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.get("challenge_reward_title")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                }
                AppText {
                    objectName: "RewardChallengeName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "RewardLayoutRewardLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.success
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                }
            }
        }
    }
}
