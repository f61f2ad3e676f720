import QtQuick
import Pirel

// A slim progress bar filled to `pct` percent.
Rectangle {
    id: bar
    property real pct: 0
    property color fill: Kit.amber
    property string tags: "bar"
    objectName: tags.split(" ")[0]
    implicitHeight: 10
    radius: height / 2
    color: "#40FFF4E0"
    Rectangle {
        objectName: "bar-fill"
        property string tags: "bar-fill"
        width: Math.max(parent.radius * 2 * Math.min(1, bar.pct), parent.width * Math.max(0, Math.min(100, bar.pct)) / 100)
        visible: bar.pct > 0
        height: parent.height
        radius: parent.radius
        color: bar.fill
    }
}
