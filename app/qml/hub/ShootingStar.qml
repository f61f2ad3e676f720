import QtQuick
import Pirel

// A shooting star across the top of the window (the wish on the moon); removes itself.
Item {
    id: star
    property int duration: 1600
    objectName: "shooting-star"
    property string tags: "shooting-star"
    anchors.fill: parent
    property real t: 0

    Item {
        x: star.width * (0.95 - 0.8 * star.t)
        y: star.height * (0.05 + 0.22 * star.t)
        opacity: star.t < 0.8 ? 1 : (1 - star.t) * 5
        rotation: -17
        Rectangle {
            x: 0
            y: -2
            width: 110
            height: 4
            radius: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FFFFF4E0" }
                GradientStop { position: 1; color: "#00FFD58A" }
            }
        }
        Text {
            x: -14
            y: -16
            text: "⭐"
            font.pixelSize: 24
        }
    }
    NumberAnimation on t {
        from: 0
        to: 1
        duration: star.duration
        easing.type: Easing.OutQuad
        onFinished: star.destroy()
    }
}
