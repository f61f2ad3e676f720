import QtQuick
import Pirel

// One particle of a burst: flies out from the centre, shrinking and fading (Kit.burst).
Item {
    id: p
    property string kind: "sparkle"
    property real sx
    property real sy
    property real angle
    property real distance
    property int duration: 520
    property real travel: 0

    readonly property real size: kind === "gold" ? 10 : kind === "steam" ? 22 : kind === "shell" ? 7 : kind === "ice" ? 9 : kind === "heart" ? 14 : 8
    objectName: "particle"
    property string tags: "particle " + kind
    width: size
    height: kind === "shell" ? 5 : size
    x: sx - width / 2 + Math.cos(angle) * travel
    y: sy - height / 2 + Math.sin(angle) * travel

    // sparkle and gold: a bright core in a warm glow
    Rectangle {
        visible: p.kind === "sparkle" || p.kind === "gold"
        anchors.centerIn: parent
        width: p.width * 1.6
        height: width
        radius: width / 2
        color: p.kind === "gold" ? "#99D99A1E" : "#99F2A541"
    }
    Rectangle {
        visible: p.kind === "sparkle" || p.kind === "gold"
        anchors.centerIn: parent
        width: p.width * 0.7
        height: width
        radius: width / 2
        color: p.kind === "gold" ? "#FFF3C4" : "#FFFFFF"
    }
    Rectangle {
        visible: p.kind === "steam"
        anchors.fill: parent
        radius: width / 2
        color: "#8CFFFFFF"
    }
    Rectangle {
        visible: p.kind === "shell"
        anchors.fill: parent
        radius: 2
        color: "#F6EEDC"
        border.color: "#C9B99A"
        border.width: 1
    }
    Rectangle {
        visible: p.kind === "ice"
        anchors.fill: parent
        radius: 2
        rotation: 45
        color: "#CFEFFF"
        border.color: "#9AD1D4"
        border.width: 1
    }
    Text {
        visible: p.kind === "heart"
        anchors.centerIn: parent
        text: "♥"
        color: Kit.coral
        font.pixelSize: 14
    }

    ParallelAnimation {
        running: true
        NumberAnimation { target: p; property: "travel"; to: p.distance; duration: p.duration; easing.type: Easing.Bezier; easing.bezierCurve: [0.2, 0.7, 0.3, 1, 1, 1] }
        NumberAnimation { target: p; property: "scale"; to: 0.2; duration: p.duration; easing.type: Easing.Bezier; easing.bezierCurve: [0.2, 0.7, 0.3, 1, 1, 1] }
        NumberAnimation { target: p; property: "opacity"; to: 0; duration: p.duration; easing.type: Easing.Bezier; easing.bezierCurve: [0.2, 0.7, 0.3, 1, 1, 1] }
        onFinished: p.destroy()
    }
}
