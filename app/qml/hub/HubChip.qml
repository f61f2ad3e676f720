import QtQuick
import Pirel

// One chip of the hub's row: an optional icon and a short text; tappable when `tappable`.
Rectangle {
    id: chip
    property string tags: "chip"
    property string icon
    property string text
    property bool tappable: false
    property color tint: "#CC121a33"
    signal activated()

    objectName: tags.split(" ")[0]
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 34
    radius: 17
    color: tint
    border.width: 1
    border.color: "#55FFD58A"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Img {
            visible: chip.icon !== ""
            name: chip.icon
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: chip.text
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 16
            color: Kit.cream
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: chip.tappable
        cursorShape: chip.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: (mouse) => { mouse.accepted = true; if (Kit.pressAllowed(chip)) chip.activated() }
    }
    // A chip that opens something is reached with Tab and pressed with Enter or Space.
    activeFocusOnTab: tappable
    FocusRing {}
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
            event.accepted = true
            if (Kit.pressAllowed(chip)) chip.activated()
        }
    }
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
}
