import QtQuick
import Pirel

// A coin (or any icon) flying from a source to a target, which bumps when it lands. Flights play
// even with reduced motion: they say where the money went.
Img {
    id: fly
    property real sx
    property real sy
    property real dx
    property real dy
    property real drift
    property real lift
    property int duration: 650
    property Item target: null
    property real ox: 0
    property real oy: 0

    objectName: "fly-icon"
    property string tags: "fly-icon"
    width: 24
    height: 24
    x: sx - 12 + ox
    y: sy - 12 + oy
    opacity: 0
    scale: 0.6

    SequentialAnimation {
        running: true
        ParallelAnimation {
            NumberAnimation { target: fly; property: "ox"; to: fly.drift; duration: fly.duration * 0.3; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
            NumberAnimation { target: fly; property: "oy"; to: -fly.lift; duration: fly.duration * 0.3; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
            NumberAnimation { target: fly; property: "scale"; to: 1; duration: fly.duration * 0.3; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
            NumberAnimation { target: fly; property: "opacity"; to: 1; duration: fly.duration * 0.3; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
        }
        ParallelAnimation {
            NumberAnimation { target: fly; property: "ox"; to: fly.dx; duration: fly.duration * 0.7; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
            NumberAnimation { target: fly; property: "oy"; to: fly.dy; duration: fly.duration * 0.7; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
            NumberAnimation { target: fly; property: "scale"; to: 0.5; duration: fly.duration * 0.7; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
            NumberAnimation { target: fly; property: "opacity"; to: 0.9; duration: fly.duration * 0.7; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
        }
        ScriptAction {
            script: {
                if (fly.target) Kit.bump(fly.target)
                fly.destroy()
            }
        }
    }
}
