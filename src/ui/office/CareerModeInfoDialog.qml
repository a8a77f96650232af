import QtQuick
import XB.Ui

// The coach career's two reputations, each with what moves it.
GamePopup {
    title: Translations.get("career_mode_info_title")
    AppText {
        objectName: "CoachReputationTitle"
        width: parent.width
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    AppText {
        objectName: "CoachReputationHint"
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        lineHeight: 1.2
        text: Translations.get("career_mode_coach_reputation_hint")
    }
    AppText {
        objectName: "OwnerReputationTitle"
        width: parent.width
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    AppText {
        objectName: "OwnerReputationHint"
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        lineHeight: 1.2
        text: Translations.get("career_mode_owner_reputation_hint")
    }
    AppButton {
        objectName: "CloseButton"
        width: parent.width
        style: "secondary"
        text: Translations.get("front_office_close")
    }
}
