import QtQuick
import Pirel

// A burst of particles flying out from one spot, shrinking and fading (Kit.burst). One painted item
// and one animation carry the whole burst: a busy day bursts on every serve, and particles made one
// by one as items cost whole frames.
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
    x: sx
    y: sy

    // Particles fly up to 58 px out and are up to 22 px wide.
    BurstPaint {
        objectName: "particles"
        x: -width / 2
        y: -height / 2
        width: 160
        height: 160
        kind: burst.kind
        angles: burst.angles
        distances: burst.distances
        t: burst.t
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
