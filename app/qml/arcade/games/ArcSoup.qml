import QtQuick
import Pirel

// Seasoning Seaweed Soup: a ring closes in over the bowl; a press anywhere (or Space) seasons when
// it meets the dotted line.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    property string status: (st.attempts || 0) + " / " + (st.of || 6)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "Space"
    readonly property real full: Math.min(width - 16, 300)
    readonly property real ringScale: st.scale === undefined ? 1 : st.scale
    readonly property real target: st.target || 0.45
    implicitHeight: full + 16

    function pieceAt(i) { return null }

    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter) return
        event.accepted = true
        if (!event.isAutoRepeat) session.input("press")
    }

    Item {
        id: stage
        objectName: "bowl"
        property string tags: "bowl" + (game.st.paused ? " paused" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: game.full
        height: game.full

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#FFF8EC"
            border.width: 2
            border.color: "#22121a33"
        }
        Img {
            anchors.centerIn: parent
            width: parent.width * 0.42
            height: width
            name: "it_soup"
        }
        // The dotted line the ring should meet.
        Repeater {
            model: 36
            Rectangle {
                required property int index
                readonly property real a: index / 36 * 2 * Math.PI
                readonly property real r: stage.width / 2 * game.target
                width: 5
                height: 5
                radius: 2.5
                color: Kit.teal
                x: stage.width / 2 + Math.cos(a) * r - width / 2
                y: stage.height / 2 + Math.sin(a) * r - height / 2
            }
        }
        Rectangle {
            objectName: "ring"
            property string tags: "ring"
            anchors.centerIn: parent
            width: stage.width * game.ringScale
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 5
            // The ring warms from coral to teal as it nears the line.
            border.color: Math.abs(game.ringScale - game.target) < 0.1 ? Kit.teal : Kit.coral
            opacity: game.st.paused ? 0.5 : 1
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: game.session.input("press")
    }
}
