import QtQuick
import Pirel

// A short text that pops up over a spot and drifts away (made by Kit.floatText). Too long a text is
// shrunk to the window's width rather than cut.
OutlinedText {
    id: ft
    property real cx
    property real anchorTop
    property string kind

    objectName: "float-text"
    property string tags: "float-text" + (kind ? " " + kind : "")
    font.family: T.display; font.weight: T.displayWeight
    font.pixelSize: kind === "gold" ? 22 : kind === "info" ? 14 : 18
    color: kind === "good" ? Kit.amber
         : kind === "gold" ? "#FFD23F"
         : kind === "bad" ? "#FA8C78"
         : kind === "combo" ? "#8EE8C8"
         : Kit.cream
    styleColor: "#99121a33"
    maxWidth: parent ? parent.width - 16 : 0
    width: implicitWidth
    height: implicitHeight
    // The centre is placed from an estimate of the width; the drawn text never leaves the window.
    x: parent ? Math.max(8, Math.min(parent.width - width - 8, cx - width / 2)) : cx - width / 2
    y: anchorTop - height / 2 - rise
    // The pop (0.165 s) and the drift away (0.935 s), each eased from 0 to 1 by one animation.
    property real pop: 0
    property real away: 0
    opacity: pop - away
    scale: 0.8 + 0.3 * pop - 0.1 * away
    readonly property real rise: height * (0.7 * pop + 1.2 * away)

    SequentialAnimation {
        running: true
        NumberAnimation { target: ft; property: "pop"; from: 0; to: 1; duration: Kit.dur(165); easing.type: Easing.OutCubic }
        NumberAnimation { target: ft; property: "away"; from: 0; to: 1; duration: Kit.dur(935); easing.type: Easing.OutCubic }
    }
    Timer { interval: 1100; running: true; onTriggered: ft.destroy() }
}
