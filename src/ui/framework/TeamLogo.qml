import QtQuick
import XB.Ui

// A team's crest drawn from its logo name and colour.
Image {
    property string logo
    property string teamColor
    property string initials
    width: 56
    height: 56
    sourceSize: Qt.size(width * 2, height * 2)
    source: logo.length > 0 ? TeamVisuals.logoSource(logo, teamColor, initials) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
