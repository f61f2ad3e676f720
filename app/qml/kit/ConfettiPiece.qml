import QtQuick
import Pirel

// One piece of confetti falling through the whole window (Kit.confetti).
Rectangle {
    id: piece
    property real spin: 360
    property int duration: 1600
    property int delay: 0

    objectName: "confetti"
    property string tags: "confetti"
    width: 8
    height: 12
    radius: 2
    y: -30
    SequentialAnimation {
        running: true
        PauseAnimation { duration: piece.delay }
        ParallelAnimation {
            NumberAnimation { target: piece; property: "y"; to: -10 + (piece.parent ? piece.parent.height : 860) + 40; duration: piece.duration; easing.type: Easing.Bezier; easing.bezierCurve: [0.3, 0.1, 0.6, 1, 1, 1] }
            NumberAnimation { target: piece; property: "rotation"; to: piece.spin; duration: piece.duration; easing.type: Easing.Bezier; easing.bezierCurve: [0.3, 0.1, 0.6, 1, 1, 1] }
        }
        ScriptAction { script: piece.destroy() }
    }
}
