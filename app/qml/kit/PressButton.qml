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
    // Room left and right of the label, both sides together.
    property int pad: 24

    signal activated()

    objectName: tags.split(" ")[0]
    activeFocusOnTab: enabled
    implicitWidth: Math.max(Math.ceil(natural.advanceWidth) + 44, big ? 220 : 96)
    implicitHeight: big ? 62 : 46
    radius: height / 2
    opacity: enabled ? 1 : 0.45
    color: variant === "primary" ? Kit.amber
         : variant === "teal" ? Kit.teal
         : variant === "danger" ? Kit.danger
         : variant === "ghost" ? "#E61f2a4f"
         : Kit.cream
    border.width: variant === "plain" ? 2 : 0
    border.color: (variant === "ghost" ? "#88FFF4E0" : "#33121a33")

    FocusRing {}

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

    // The label's width on one line at full size. A fitted, wrapping label's own implicit width
    // follows the width it is given, so sizing the button by it would feed back into itself.
    TextMetrics {
        id: natural
        font: Qt.font({ family: T.display, weight: T.displayWeight, pixelSize: btn.fontSize })
        text: btn.text
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(natural.advanceWidth) + 2, btn.width - btn.pad)
        height: btn.height - 6
        text: btn.text
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: btn.fontSize
        // A label that does not fit takes a second line (between words, never inside one) and
        // shrinks; only past 60 % of its size is it cut.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(9, Math.round(btn.fontSize * 0.6))
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: btn.variant === "teal" || btn.variant === "danger" || btn.variant === "ghost" ? Kit.cream : Kit.navy
    }

    function press() {
        if (!Kit.pressAllowed(btn)) return false
        activated()
        return true
    }

    // Inside a panel that scrolls, a press may be the start of a drag: there the button acts when
    // the pointer comes up on it without the panel having moved, and never when the press turned
    // into a scroll (the panel then takes the pointer away). The guard is checked at the press.
    property bool armed: false
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => {
            mouse.accepted = true
            if (Kit.scrollerOf(btn)) btn.armed = Kit.pressAllowed(btn)
            else btn.press()
        }
        onReleased: (mouse) => {
            const scroller = Kit.scrollerOf(btn)
            const over = mouse.x >= 0 && mouse.y >= 0 && mouse.x <= width && mouse.y <= height
            if (btn.armed && over && btn.enabled && (!scroller || !scroller.moving)) btn.activated()
            btn.armed = false
        }
        onCanceled: btn.armed = false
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
