import QtQuick
import XB.Ui

// The ultimate team: the opponent to wear down with its health, then the
// user's energy and points and the play button.
MpModeScreenLayout {
    title: Translations.get("mp_dashboard_ultimate_team")

    MpUltimateOpponentCard {}
    MpUltimateStatusCard {}

    overlays: [
        MpLiveResultLayout {}
    ]
}
