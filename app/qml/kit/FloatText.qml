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
    // It rises from where it was placed while it pops (0.165 s), then drifts on up and fades (0.935 s).
    // Each of its own properties is animated directly: a busy day floats a dozen texts at a time, and
    // values worked out from a shared progress were evaluated again for each, in every frame.
    readonly property real startY: anchorTop - height / 2
    y: startY
    opacity: 0
    scale: 0.8

    SequentialAnimation {
        running: true
        ParallelAnimation {
            NumberAnimation { target: ft; property: "opacity"; from: 0; to: 1; duration: Kit.dur(165); easing.type: Easing.OutCubic }
            NumberAnimation { target: ft; property: "scale"; from: 0.8; to: 1.1; duration: Kit.dur(165); easing.type: Easing.OutCubic }
            NumberAnimation { target: ft; property: "y"; from: ft.startY; to: ft.startY - 0.7 * ft.height; duration: Kit.dur(165); easing.type: Easing.OutCubic }
        }
        // Without motion the text stands still for as long as it would have drifted.
        PauseAnimation { duration: Kit.reducedMotion ? 1100 : 0 }
        ParallelAnimation {
            NumberAnimation { target: ft; property: "opacity"; to: 0; duration: Kit.dur(935); easing.type: Easing.OutCubic }
            NumberAnimation { target: ft; property: "scale"; to: 1; duration: Kit.dur(935); easing.type: Easing.OutCubic }
            NumberAnimation { target: ft; property: "y"; to: ft.startY - 1.9 * ft.height; duration: Kit.dur(935); easing.type: Easing.OutCubic }
        }
        onFinished: ft.destroy()
    }
}
