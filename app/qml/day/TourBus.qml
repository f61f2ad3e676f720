import QtQuick
import Pirel

// A group's bus: drives into the lobby, stands while the group gets off, and drives on. Local
// groups come in a van.
Item {
    id: bus
    property string scope
    property string icon
    property real fromX
    property real stopX
    property real toX
    readonly property int trip: 4200
    objectName: "tour-bus"
    property string tags: "tour-bus sc-" + scope
    enabled: false
    width: 56
    height: col.implicitHeight
    z: 960
    x: fromX

    Column {
        id: col
        anchors.horizontalCenter: parent.horizontalCenter
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: bus.scope === "local" ? "🚐" : "🚌"; font.pixelSize: 34 }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: bus.icon; font.pixelSize: 15 }
    }

    SequentialAnimation {
        running: true
        NumberAnimation { target: bus; property: "x"; to: bus.stopX; duration: bus.trip * 0.35; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: bus.trip * 0.35 }
        NumberAnimation { target: bus; property: "x"; to: bus.toX; duration: bus.trip * 0.3; easing.type: Easing.InOutQuad }
        ScriptAction { script: bus.destroy() }
    }
}
