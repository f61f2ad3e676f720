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
    // The flight's two legs, each eased from 0 to 1: up and aside to the drift point, then on to
    // the target. Two animations drive everything the icon does; coins fly by the dozen on a busy
    // day.
    property real leg1: 0
    property real leg2: 0
    readonly property real ox: drift * leg1 + (dx - drift) * leg2
    readonly property real oy: -lift * leg1 + (dy + lift) * leg2

    objectName: "fly-icon"
    property string tags: "fly-icon"
    width: 24
    height: 24
    x: sx - 12 + ox
    y: sy - 12 + oy
    opacity: leg1 - 0.1 * leg2
    scale: 0.6 + 0.4 * leg1 - 0.5 * leg2

    SequentialAnimation {
        running: true
        NumberAnimation { target: fly; property: "leg1"; from: 0; to: 1; duration: fly.duration * 0.3; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
        NumberAnimation { target: fly; property: "leg2"; from: 0; to: 1; duration: fly.duration * 0.7; easing.type: Easing.Bezier; easing.bezierCurve: [0.5, 0, 0.3, 1, 1, 1] }
        ScriptAction {
            script: {
                if (fly.target) Kit.bump(fly.target)
                fly.destroy()
            }
        }
    }
}
