import QtQuick
import Pirel

// The keyboard focus, drawn just outside its control in a colour that no button, toggle or tile
// uses, so it shows on every fill ("on" toggles and teal buttons included).
Rectangle {
    property Item target: parent
    visible: !!target && target.activeFocus
    anchors.fill: parent
    anchors.margins: -5
    radius: (parent && parent.radius !== undefined ? parent.radius : 8) + 5
    color: "transparent"
    border.width: 3
    border.color: Kit.focusColour
    z: 100
}
