import QtQuick
import Pirel

// A short text that pops up over a spot and drifts away (made by Kit.floatText). Too long a text is
// shrunk to the window's width rather than cut. Most are numbers and words, drawn as one outlined
// Text: a busy day floats one on every serve. One with emoji goes through OutlinedText, which draws
// the emoji plain (a styled emoji aborts Qt 6.4 on a real window).
Item {
    id: ft
    property real cx
    property real anchorTop
    property string kind
    property string text

    objectName: "float-text"
    property string tags: "float-text" + (kind ? " " + kind : "")
    readonly property bool emoji: T.hasEmoji(text)
    readonly property font face: Qt.font({ family: T.display, weight: T.displayWeight, pixelSize: kind === "gold" ? 22 : kind === "info" ? 14 : 18 })
    readonly property color ink: kind === "good" ? Kit.amber
                               : kind === "gold" ? "#FFD23F"
                               : kind === "bad" ? "#FA8C78"
                               : kind === "combo" ? "#8EE8C8"
                               : Kit.cream
    readonly property color edgeColour: "#99121a33"
    readonly property real maxWidth: parent ? parent.width - 16 : 0
    readonly property real fit: !emoji && maxWidth > 0 && plain.implicitWidth > maxWidth ? maxWidth / plain.implicitWidth : 1
    width: emoji ? (rich.item ? rich.item.implicitWidth : 0) : plain.implicitWidth * fit
    height: emoji ? (rich.item ? rich.item.implicitHeight : 0) : plain.implicitHeight * fit

    Text {
        id: plain
        visible: !ft.emoji
        text: ft.emoji ? "" : ft.text
        font: ft.face
        color: ft.ink
        style: Text.Outline
        styleColor: ft.edgeColour
        scale: ft.fit
        transformOrigin: Item.TopLeft
    }
    Loader {
        id: rich
        active: ft.emoji
        visible: active
        sourceComponent: OutlinedText {
            text: ft.text
            font: ft.face
            color: ft.ink
            styleColor: ft.edgeColour
            maxWidth: ft.maxWidth
        }
    }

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
