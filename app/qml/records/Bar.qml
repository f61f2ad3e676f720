import QtQuick
import Pirel

// A slim progress bar filled to `pct` percent.
Rectangle {
    id: bar
    property real pct: 0
    property color fill: Kit.teal
    implicitHeight: 10
    radius: height / 2
    color: "#1F121a33"
    Rectangle {
        width: Math.max(0, Math.min(1, bar.pct / 100)) * bar.width
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
}
