import QtQuick
import XB.Ui

// The popup of a new weekly live event, hidden until its picture has loaded.
GamePopup {
    Item {
        width: parent.width
        height: 140
        clip: true
        Image {
            objectName: "HeaderImageBlurry"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            opacity: 0.55
            smooth: true
            sourceSize.width: 24
        }
        Image {
            objectName: "HeaderEventImage"
            anchors.centerIn: parent
            height: parent.height
            width: parent.width * 0.7
            fillMode: Image.PreserveAspectFit
        }
    }
    AppText {
        objectName: "EventName"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
    }
    AppText {
        objectName: "EventShortDescription"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
    }
    Rectangle {
        id: validate
        objectName: "ValidateButtonBackground"
        width: parent.width
        height: Theme.buttonHeight
        radius: Theme.radiusM
        color: Theme.primary
        Item {
            id: validateButton
            objectName: "WeeklyPopupValidateButton"
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: validateButton.clicked() }
        }
        AppText {
            anchors.centerIn: parent
            color: Theme.textOnClub(validate.color)
            font.weight: Font.Bold
            text: Translations.get("mp_weekly_popup_play")
        }
    }
    AppButton {
        objectName: "CloseWeeklyPopupButton"
        width: parent.width
        style: "quiet"
        text: Translations.get("mp_profile_close")
    }
}
