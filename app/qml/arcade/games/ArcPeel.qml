import QtQuick
import Pirel

// Peeling Eggs: one big egg to press as fast as possible; Space presses it too.
Item {
    id: view
    required property var session
    readonly property var st: session.state
    // The counter under the egg says it all; the status line stays empty.
    property string status
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "Space"
    function pieceAt(i) { return egg }

    implicitHeight: Math.min(300, width * 0.8)
    focus: true

    Img {
        id: egg
        objectName: "peel-egg"
        name: "it_egg"
        width: Math.min(view.width * 0.6, view.implicitHeight * 0.8)
        height: width
        anchors.centerIn: parent
        scale: view.st.scale || 1
        Behavior on scale { NumberAnimation { duration: Kit.dur(60) } }
        MouseArea {
            anchors.fill: parent
            onPressed: (m) => { m.accepted = true; view.session.input("press") }
        }
    }
    Text {
        objectName: "peel-count"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        text: String(view.st.count || 0)
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 34
        color: Kit.navy
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            // A held key is one press, also where the X server repeats it as fresh presses.
            if (!event.isAutoRepeat && !Platform.keyRepeated(event.key)) view.session.input("press")
        }
    }
}
