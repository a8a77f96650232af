import QtQuick
import XB.Ui

// A popup of the packaged portraits; its NpcAvatarPicker class fills it.
GamePopup {
    id: picker
    property string baseAvatarPath: "gfx/portraits/npc/"
    property int maxFemaleAvatarIndex: 19
    property string femaleSpritePath: "npc_portrait_female_"
    property int maxMaleAvatarIndex: 29
    property string maleSpritePath: "npc_portrait_male_"
    property Component cellTemplate: Component {
        Item {
            id: cell
            signal clicked()
            width: 76
            height: 76
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusM
                color: area.pressed ? Theme.primarySoft : "transparent"
            }
            AvatarView { anchors.centerIn: parent; width: 64; height: 64 }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    AppText {
        width: parent.width
        text: Translations.get("npc_avatar_picker_title")
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
    Flickable {
        width: parent.width
        height: 480
        contentHeight: grid.height
        clip: true
        Grid {
            id: grid
            objectName: "Content"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
        }
    }
}
