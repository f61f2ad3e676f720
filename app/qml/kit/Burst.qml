import QtQuick
import Pirel

// A burst of particles flying out from one spot, shrinking and fading (Kit.burst). One item and one
// animation carry the whole burst: a busy day bursts on every serve, and particles made one by one
// with their own animations cost whole frames.
Item {
    id: burst
    property string kind: "sparkle"
    property real sx
    property real sy
    // One entry per particle: the direction it flies (radians) and how far.
    property var angles: []
    property var distances: []
    property int duration: 620
    property real t: 0

    objectName: "burst"
    property string tags: "burst " + kind
    readonly property real size: kind === "gold" ? 10 : kind === "steam" ? 22 : kind === "shell" ? 7 : kind === "ice" ? 9 : kind === "heart" ? 14 : 8
    readonly property bool glows: kind === "sparkle" || kind === "gold"
    x: sx
    y: sy

    Repeater {
        model: burst.angles.length
        Rectangle {
            id: p
            required property int index
            objectName: "particle"
            readonly property real travel: (burst.distances[index] || 0) * burst.t
            width: burst.glows ? burst.size * 1.6 : burst.size
            height: burst.kind === "shell" ? 5 : width
            x: -width / 2 + Math.cos(burst.angles[index] || 0) * travel
            y: -height / 2 + Math.sin(burst.angles[index] || 0) * travel
            scale: 1 - 0.8 * burst.t
            opacity: 1 - burst.t
            rotation: burst.kind === "ice" ? 45 : 0
            radius: burst.kind === "shell" || burst.kind === "ice" ? 2 : width / 2
            color: burst.kind === "gold" ? "#99D99A1E" : burst.kind === "sparkle" ? "#99F2A541" : burst.kind === "steam" ? "#8CFFFFFF"
                 : burst.kind === "shell" ? "#F6EEDC" : burst.kind === "ice" ? "#CFEFFF" : "transparent"
            border.width: burst.kind === "shell" || burst.kind === "ice" ? 1 : 0
            border.color: burst.kind === "ice" ? "#9AD1D4" : "#C9B99A"
            // sparkle and gold: a bright core in the warm glow
            Rectangle {
                visible: burst.glows
                anchors.centerIn: parent
                width: burst.size * 0.7
                height: width
                radius: width / 2
                color: burst.kind === "gold" ? "#FFF3C4" : "#FFFFFF"
            }
            Loader {
                active: burst.kind === "heart"
                anchors.centerIn: parent
                sourceComponent: Text { text: "♥"; color: Kit.coral; font.pixelSize: 14 }
            }
        }
    }

    NumberAnimation on t {
        from: 0
        to: 1
        duration: burst.duration
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.2, 0.7, 0.3, 1, 1, 1]
        onFinished: burst.destroy()
    }
}
