import QtQuick
import XB.Ui

// The online account: sign up with an e-mail, log in with one, or see the
// linked tag and unlink the e-mail from this device.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_account_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: groups.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Item {
            id: groups
            x: Theme.spacingL
            y: Theme.spacingXl
            width: parent.width - 2 * Theme.spacingL
            height: Math.max(signUp.visible ? signUp.height : 0, login.visible ? login.height : 0,
                             loggedIn.visible ? loggedIn.height : 0)

            Card {
                id: signUp
                objectName: "SignUpContent"
                width: parent.width
                height: signUpColumn.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: signUpColumn
                    x: Theme.spacingXl; y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_account_signup_header")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_account_signup_hint")
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        lineHeight: 1.2
                    }
                    AppTextField {
                        objectName: "SignUpEmailField"
                        width: parent.width
                        placeholderText: Translations.get("mp_account_email_placeholder")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    }
                    AppTextField {
                        objectName: "SignUpPasswordField"
                        width: parent.width
                        echoMode: TextInput.Password
                        placeholderText: Translations.get("mp_account_password_placeholder")
                    }
                    MpToggleRow {
                        text: Translations.get("mp_account_terms")
                        toggle.objectName: "SignUpTermsToggle"
                    }
                    AppButton {
                        objectName: "ReadTermsButton"
                        style: "quiet"
                        text: Translations.get("mp_account_read_terms")
                    }
                    MpToggleRow {
                        text: Translations.get("mp_account_newsletter")
                        toggle.objectName: "SignUpNewsletterToggle"
                    }
                    AppButton {
                        objectName: "ValidateSignUpButton"
                        width: parent.width
                        text: Translations.get("mp_account_signup_validate")
                    }
                    AppButton {
                        objectName: "ShowLoginButton"
                        width: parent.width
                        style: "quiet"
                        text: Translations.get("mp_account_switch_to_login")
                    }
                }
            }
            Card {
                id: login
                objectName: "LoginContent"
                visible: false
                width: parent.width
                height: loginColumn.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: loginColumn
                    x: Theme.spacingXl; y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_account_login_header")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_account_login_hint")
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        lineHeight: 1.2
                    }
                    AppTextField {
                        objectName: "LoginEmailField"
                        width: parent.width
                        placeholderText: Translations.get("mp_account_email_placeholder")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    }
                    AppTextField {
                        objectName: "LoginPasswordField"
                        width: parent.width
                        echoMode: TextInput.Password
                        placeholderText: Translations.get("mp_account_password_placeholder")
                    }
                    AppButton {
                        objectName: "ValidateLoginButton"
                        width: parent.width
                        text: Translations.get("mp_account_login_validate")
                    }
                    AppButton {
                        objectName: "ShowSignUpButton"
                        width: parent.width
                        style: "quiet"
                        text: Translations.get("mp_account_switch_to_signup")
                    }
                }
            }
            Card {
                id: loggedIn
                objectName: "LoggedInContent"
                visible: false
                width: parent.width
                height: loggedInColumn.implicitHeight + 2 * Theme.spacingXl
                Column {
                    id: loggedInColumn
                    x: Theme.spacingXl; y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_account_logged_in_header")
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                    }
                    AppText {
                        objectName: "LoggedInTag"
                        width: parent.width
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                        font.letterSpacing: 2
                        color: Theme.primary
                    }
                    AppText {
                        width: parent.width
                        text: Translations.get("mp_account_unlink_hint")
                        wrapMode: Text.WordWrap
                        color: Theme.textSecondary
                        lineHeight: 1.2
                    }
                    AppButton {
                        objectName: "SignOutButton"
                        width: parent.width
                        style: "secondary"
                        text: Translations.get("mp_account_unlink")
                    }
                }
            }
        }
    }
    MpLoadingLayer {}
}
