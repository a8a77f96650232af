import QtQuick
import XB.Ui

// The coach's own university: its banner and numbers, the year's budget
// lines with the college points left, the policies and facilities on offer,
// and the validate, facilities and leave controls. Its MyUniversityScreen
// class fills it.
ScreenLayout {
    id: screen
    property Component budgetCellTemplate: Component { MyUniversityBudgetCellLayout {} }

    component StatTile: Rectangle {
        property alias label: tileText
        width: (stats.width - 2 * Theme.spacingS) / 3
        height: 52
        radius: Theme.radiusS
        color: Qt.rgba(1, 1, 1, 0.12)
        AppText {
            id: tileText
            anchors.fill: parent
            anchors.margins: Theme.spacingXs
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            maximumLineCount: 2
            color: "#FFFFFF"
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
        }
    }
    component SectionCard: Card {
        default property alias body: cardColumn.data
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: cardColumn.implicitHeight + 2 * Theme.spacingL
        Column {
            id: cardColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingL
            spacing: Theme.spacingS
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_university")
        ToolbarAction { objectName: "HelpButton"; label: "?"; width: 32 }
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: Theme.spacingL

            Rectangle {
                objectName: "HeaderBackground"
                // The college team's colour, set from code; none follows the theme.
                property color teamColor: "transparent"
                width: parent.width
                height: headerColumn.implicitHeight + 2 * Theme.spacingL
                color: teamColor.a > 0 ? teamColor : Theme.header
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.accent }
                Column {
                    id: headerColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    Row {
                        width: parent.width
                        spacing: Theme.spacingL
                        UniversityCrest {
                            objectName: "UniversityIcon"
                            subIconName: "UniversitySubIcon"
                            width: 64; height: 64
                            border.width: 2
                            border.color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        Column {
                            width: parent.width - 64 - Theme.spacingL
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingXs
                            AppText {
                                objectName: "UniversityName"
                                width: parent.width
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                color: "#FFFFFF"
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.ExtraBold
                            }
                            AppText {
                                objectName: "UniversityReputationLabel"
                                width: parent.width
                                textFormat: Text.PlainText
                                color: Theme.accent
                                font.weight: Font.Bold
                            }
                        }
                    }
                    Row {
                        id: stats
                        width: parent.width
                        spacing: Theme.spacingS
                        StatTile { label.objectName: "StatsRanking" }
                        StatTile { label.objectName: "StatsDraftedPlayer" }
                        StatTile { label.objectName: "StatsAwards" }
                    }
                }
            }

            SectionCard {
                SectionHeader { text: Translations.get("university_my_budget_title") }
                Column {
                    objectName: "NeedsGrid"
                    width: parent.width
                    spacing: Theme.spacingXs
                }
                Rectangle {
                    objectName: "CollegePointsContainer"
                    width: parent.width
                    height: 44
                    radius: Theme.radiusS
                    color: Theme.primarySoft
                    AppText {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        text: Translations.get("university_my_college_points_left")
                        color: Theme.primary
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        objectName: "CollegePointsLabel"
                        property bool negative: false
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        color: negative ? Theme.danger : Theme.primary
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.ExtraBold
                    }
                }
            }

            SectionCard {
                visible: policiesTitle.visible
                SectionHeader { id: policiesTitle; objectName: "PoliciesTitle"; text: Translations.get("university_my_policies_title") }
                Column {
                    objectName: "PolicyCells"
                    width: parent.width
                    spacing: Theme.spacingS
                    MyUniversityPolicyCellLayout {}
                    MyUniversityPolicyCellLayout {}
                    MyUniversityPolicyCellLayout {}
                }
            }

            SectionCard {
                visible: facilityTitle.visible
                Item {
                    width: parent.width
                    height: facilityTitle.implicitHeight
                    SectionHeader { id: facilityTitle; objectName: "FacilityTitle"; text: Translations.get("university_my_facilities_title") }
                    AppText {
                        objectName: "FacilityPointsLabel"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.accent
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                    }
                }
                Column {
                    objectName: "AvailableBuildingCells"
                    width: parent.width
                    spacing: Theme.spacingS
                    MyUniversityBuildingCellLayout {}
                    MyUniversityBuildingCellLayout {}
                }
            }

            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS
                AppButton {
                    objectName: "ValidateButton"
                    width: parent.width
                    text: Translations.get("university_my_budget_validate")
                    PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                }
                AppButton {
                    objectName: "BuildingsButton"
                    width: parent.width
                    style: "secondary"
                    text: Translations.get("university_my_buildings_button")
                    PlaySound { soundToPlay: FxManager.MENU_CLICK }
                }
                AppButton {
                    objectName: "LeaveButton"
                    width: parent.width
                    style: "quiet"
                    text: Translations.get("university_my_leave")
                }
            }
        }
    }

    GamePopup {
        objectName: "SuccessPopup"
        title: Translations.get("university_my_budget_popup_title")
        AppText {
            objectName: "SuccessText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
        }
        AppButton {
            objectName: "SuccessOkButton"
            width: parent.width
            text: Translations.get("university_my_budget_popup_ok")
        }
    }

    ConfirmPopup {
        objectName: "LeaveConfirmPopup"
        title: Translations.get("university_my_leave_title")
        hint: Translations.get("university_my_leave_hint")
    }
}
