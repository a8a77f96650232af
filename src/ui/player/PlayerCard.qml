import QtQuick
import XB.Ui

// The player's header card: jersey and number, the team he plays for, an
// injury badge while he is hurt, and his morale and energy as pictures. Its
// PlayerCard class fills it.
Card {
    id: card
    // One picture per band of morale and energy, worn out first.
    property var energyImages: ["condition_0", "condition_1", "condition_2", "condition_3", "condition_4"]
    implicitHeight: 76

    function bandColor(picture) {
        return [ColorUtils.bottomEnergyColor, ColorUtils.lowEnergyColor, ColorUtils.mediumEnergyColor,
                ColorUtils.highEnergyColor, ColorUtils.topEnergyColor][Math.max(0, energyImages.indexOf(picture))]
    }

    component Condition: Column {
        id: condition
        property alias imageName: picture.objectName
        property alias label: caption.text
        width: 56
        spacing: 2
        Icon {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26; height: 26
            name: card.energyImages[card.energyImages.length - 1]
            color: card.bandColor(name)
        }
        AppText {
            id: caption
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
        }
    }

    // A soft disc keeps a dark team colour readable on the dark card.
    Rectangle {
        anchors.centerIn: jersey
        width: 60; height: 60; radius: 30
        visible: jersey.visible
        color: Theme.dark ? Qt.rgba(1, 1, 1, 0.12) : Theme.cardRaised
    }
    Icon {
        id: jersey
        objectName: "PlayerCardJersey"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 50; height: 50
        name: "jersey_base"
        color: Theme.primary
        AppText {
            objectName: "PlayerCardJerseyNumber"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 4
            color: "white"
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.25)
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
    }
    Column {
        anchors.left: jersey.visible ? jersey.right : parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.right: conditions.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        AppText {
            id: team
            objectName: "PlayerCardTeam"
            width: parent.width
            visible: text.length > 0
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
        // A free agent plays for nobody.
        AppText {
            visible: !team.visible
            text: Translations.get("player_card_free_agent")
            color: Theme.textSecondary
            font.weight: Font.Bold
        }
        Rectangle {
            id: injury
            objectName: "InjuryStatus"
            signal clicked()
            visible: false
            width: injuryText.implicitWidth + 2 * Theme.spacingS
            height: 22
            radius: 11
            color: injuryArea.pressed ? Qt.darker(Theme.danger, 1.2) : Theme.danger
            AppText {
                id: injuryText
                objectName: "InjuryText"
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
            }
            MouseArea { id: injuryArea; anchors.fill: parent; onClicked: injury.clicked() }
        }
    }
    Row {
        id: conditions
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        Condition { imageName: "MoraleImage"; label: Translations.get("player_card_morale") }
        Condition { imageName: "EnergyImage"; label: Translations.get("player_card_energy") }
    }
}
