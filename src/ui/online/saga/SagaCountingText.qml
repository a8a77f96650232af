import QtQuick
import XB.Ui

// "+N" that runs up to its target over three seconds, its digits scrambling on the way.
AppText {
    id: counter
    property double target: 0
    property double shown: 0
    function run() { shown = 0; counting.restart() }
    text: "+" + (counting.running ? Math.floor(shown + Math.random() * Math.max(1, target - shown) * 0.2) : Math.round(shown))
    NumberAnimation {
        id: counting
        target: counter
        property: "shown"
        from: 0
        to: counter.target
        duration: 3000
        easing.type: Easing.OutCubic
    }
    Component.onCompleted: shown = target
    onTargetChanged: if (!counting.running) shown = target
}
