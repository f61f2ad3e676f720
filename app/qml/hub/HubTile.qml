import QtQuick
import Pirel

// One tile of the hub's grid: its picture, its label and, when there is one, its badge.
Rectangle {
    id: tile
    property string tileId
    property string image
    property string label
    property string badge
    signal activated()

    objectName: "tile"
    property string tags: "tile t-" + tileId + (badge !== "" ? " badged" : "")
    implicitHeight: 104
    radius: 16
    color: mouse.pressed ? "#F2FFE9C7" : Kit.cream
    activeFocusOnTab: true
    FocusRing {}

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: parent.radius
        color: "#55000000"
    }

    Img {
        id: pic
        name: tile.image
        width: 46
        height: 46
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
    }
    Text {
        anchors { left: parent.left; right: parent.right; top: pic.bottom; topMargin: 4; margins: 6 }
        text: T.keep(tile.label)
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 14
        color: Kit.navy
        horizontalAlignment: Text.AlignHCenter
        height: tile.height - pic.y - pic.height - 8
        verticalAlignment: Text.AlignTop
        // Up to three lines, shrunk rather than cut where the words run long ("Daily Attendance Gift"
        // was cut at two); a long word (a German compound) shrinks whole rather than breaking inside.
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        elide: Text.ElideRight
        lineHeight: 0.9
    }
    Rectangle {
        objectName: "tile-badge"
        property string tags: "tile-badge"
        visible: tile.badge !== ""
        anchors { right: parent.right; top: parent.top; margins: -4 }
        height: 22
        width: Math.max(22, badgeText.implicitWidth + 12)
        radius: 11
        color: Kit.coral
        border.width: 2
        border.color: Kit.cream
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: tile.badge
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 12
            color: "white"
        }
    }

    function press() {
        if (!Kit.pressAllowed(tile)) return false
        activated()
        return true
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: (m) => { m.accepted = true; tile.press() }
    }
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
            event.accepted = true
            tile.press()
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: label + (badge ? " " + badge : "")
}
