import QtQuick
import Pirel

// A button that acts the moment it is pressed (pointer down, Enter or Space), never on release, and
// ignores presses inside a sheet that opened less than 350 ms ago.
Rectangle {
    id: btn

    property string text
    property string tags: "btn"
    // "primary" (amber), "plain", "teal", "danger" or "ghost" (no fill, for dark backgrounds)
    property string variant: "plain"
    property bool big: false
    property int fontSize: big ? 24 : 18

    signal activated()

    objectName: tags.split(" ")[0]
    activeFocusOnTab: enabled
    implicitWidth: Math.max(label.implicitWidth + 44, big ? 220 : 96)
    implicitHeight: big ? 62 : 46
    radius: height / 2
    opacity: enabled ? 1 : 0.45
    color: variant === "primary" ? Kit.amber
         : variant === "teal" ? Kit.teal
         : variant === "danger" ? Kit.danger
         : variant === "ghost" ? "#E61f2a4f"
         : Kit.cream
    border.width: activeFocus ? 3 : (variant === "plain" ? 2 : 0)
    border.color: activeFocus ? Kit.teal : (variant === "ghost" ? "#88FFF4E0" : "#33121a33")

    // A soft drop under raised buttons.
    Rectangle {
        z: -1
        visible: btn.variant !== "ghost"
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: btn.radius
        color: "#40000000"
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, btn.width - 24)
        text: btn.text
        font.family: "Jua"
        font.pixelSize: btn.fontSize
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: btn.variant === "teal" || btn.variant === "danger" || btn.variant === "ghost" ? Kit.cream : Kit.navy
    }

    function press() {
        if (!Kit.pressAllowed(btn)) return false
        activated()
        return true
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => { mouse.accepted = true; btn.press() }
    }

    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
            event.accepted = true
            btn.press()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()
}
