import QtQuick
import XB.Ui

// A contract proposal: the player, the yearly money and the years with their
// steppers, the budget left, the summary and the front office's advice. Its
// ContractOfferScreen class fills it and stores the offer.
ScreenLayout {
    id: screen

    // A round stepper button.
    component Stepper: Rectangle {
        id: stepper
        property string label
        property int fontSize: Theme.fontLabel
        signal clicked()
        width: Math.max(48, stepperText.implicitWidth + 2 * Theme.spacingM)
        height: 40
        radius: 20
        color: stepperArea.pressed ? Theme.primary : Theme.primarySoft
        AppText {
            id: stepperText
            anchors.centerIn: parent
            text: stepper.label
            color: stepperArea.pressed ? Theme.textOnPrimary : Theme.primary
            font.pixelSize: stepper.fontSize
            font.weight: Font.Bold
        }
        MouseArea { id: stepperArea; anchors.fill: parent; onClicked: stepper.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    ScreenToolbar {
        id: toolbar
        objectName: "Toolbar"
        title: Translations.get("frame_title_contract_offer")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: validate.top
        anchors.bottomMargin: Theme.spacingM
        contentHeight: content.height + Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: Theme.spacingL

            Rectangle {
                width: parent.width
                height: 104
                color: Theme.header
                clip: true
                Image {
                    objectName: "TeamHeaderBackground"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.35) }
                    }
                }
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingXl
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingXl
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingXs
                    AppText {
                        objectName: "PlayerName"
                        width: parent.width
                        color: "white"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                        elide: Text.ElideRight
                    }
                    AppText {
                        objectName: "PlayerPositionTitle"
                        width: parent.width
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.DemiBold
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: moneyColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: moneyColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("contract_money_per_year") }
                    AppText {
                        objectName: "ContractMoneyField"
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                        color: Theme.primary
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spacingS
                        Stepper { objectName: "Remove1MButton"; label: "−1" }
                        Stepper { objectName: "Remove100KButton"; label: "−0.1" }
                        Stepper { objectName: "Add100KButton"; label: "+0.1" }
                        Stepper { objectName: "Add1MButton"; label: "+1" }
                    }
                    AppText {
                        objectName: "RemainingMoneyLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                }
            }

            Card {
                objectName: "YearsContainer"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: visible ? yearsColumn.implicitHeight + 2 * Theme.spacingL : 0
                Column {
                    id: yearsColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("contract_years_title") }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spacingXl
                        Stepper { objectName: "DecreaseYearsButton"; label: "−"; fontSize: Theme.fontTitle; anchors.verticalCenter: parent.verticalCenter }
                        AppText {
                            objectName: "YearsLabel"
                            width: 56
                            horizontalAlignment: Text.AlignHCenter
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Theme.fontDisplay
                            font.weight: Font.ExtraBold
                        }
                        Stepper { objectName: "IncreaseYearsButton"; label: "+"; fontSize: Theme.fontTitle; anchors.verticalCenter: parent.verticalCenter }
                        Stepper { objectName: "LifetimeButton"; label: Translations.get("contract_lifetime"); visible: false; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: summaryColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: summaryColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    SectionHeader { text: Translations.get("contract_summary_title") }
                    AppText {
                        objectName: "SummaryLabel"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontBody
                        lineHeight: 1.25
                    }
                }
            }

            // The front office's advice; a tap leads to its coaches.
            Rectangle {
                id: assistant
                objectName: "AssistantButton"
                signal clicked()
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: visible ? assistantColumn.implicitHeight + 2 * Theme.spacingL : 0
                visible: assistantTitle.text.length > 0
                radius: Theme.radiusM
                color: Theme.primarySoft
                Column {
                    id: assistantColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText {
                        id: assistantTitle
                        objectName: "AssistantTitle"
                        width: parent.width
                        color: Theme.primary
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "AssistantText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.pixelSize: Theme.fontLabel
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: assistant.clicked() }
            }
        }
    }

    AppButton {
        id: validate
        objectName: "ValidateButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        text: Translations.get("contract_offer_validate")
        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
    }
}
