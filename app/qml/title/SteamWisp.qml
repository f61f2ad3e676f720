import QtQuick
import Pirel

// One of the title's rising steam wisps: drifts up, sways and fades, over and over. Stands still
// (and stays hidden) when the player asked for reduced motion.
Item {
    id: wisp
    property real delay: 0
    property real rise: 260
    property int period: 5200

    objectName: "steam-wisp"
    property string tags: "steam-wisp"
    width: 40
    height: 110
    visible: !Kit.reducedMotion
    opacity: 0

    property real lift: 0
    property real sway: 0
    transform: Translate { x: wisp.sway; y: -wisp.lift }

    // A soft column of steam: faint at its edges, brightest along its middle.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#00FFFFFF" }
            GradientStop { position: 0.5; color: "#38FFFFFF" }
            GradientStop { position: 1.0; color: "#00FFFFFF" }
        }
    }

    // Only while it can be seen: the boot splash's wisps stay behind every screen once it fades,
    // and ran on through every frame of the game.
    SequentialAnimation {
        running: wisp.visible && !Kit.reducedMotion
        loops: Animation.Infinite
        PauseAnimation { duration: wisp.delay }
        ParallelAnimation {
            NumberAnimation { target: wisp; property: "lift"; from: 0; to: wisp.rise; duration: wisp.period; easing.type: Easing.OutSine }
            SequentialAnimation {
                NumberAnimation { target: wisp; property: "opacity"; from: 0; to: 1; duration: wisp.period * 0.35; easing.type: Easing.OutQuad }
                NumberAnimation { target: wisp; property: "opacity"; to: 0; duration: wisp.period * 0.65; easing.type: Easing.InQuad }
            }
            SequentialAnimation {
                NumberAnimation { target: wisp; property: "sway"; from: 0; to: 14; duration: wisp.period * 0.5; easing.type: Easing.InOutSine }
                NumberAnimation { target: wisp; property: "sway"; to: -6; duration: wisp.period * 0.5; easing.type: Easing.InOutSine }
            }
        }
    }
}
