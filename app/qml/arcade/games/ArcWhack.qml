import QtQuick
import Pirel

// Speech Bubble Pop: nine holes in a 3 x 3 grid; a guest pops up with "!" to be tapped, a sleeper
// with "z" to be left alone. Keys 1 to 9 press the holes row by row from the top left.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var holes: st.holes || []
    property string status: String(st.points || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "1–9"
    readonly property int gap: 8
    readonly property real cell: Math.floor(Math.min((width - 2 * gap) / 3, (340 - 2 * gap) / 3))
    implicitHeight: 3 * cell + 2 * gap

    function pieceAt(i) { return i >= 0 && i < 9 ? grid.itemAt(i) : null }

    Keys.onPressed: (event) => {
        const n = event.key - Qt.Key_1
        if (n < 0 || n >= 9) return
        event.accepted = true
        if (!event.isAutoRepeat) game.session.input("press", n)
    }

    Repeater {
        id: grid
        model: 9
        Item {
            id: hole
            required property int index
            readonly property var h: game.holes[index] || ({guest: "", sleeping: false, shown: 0})
            readonly property bool up: h.guest !== ""
            // Rises over its first tenth of a second.
            readonly property real rise: up ? Math.min(1, h.shown / 0.1) : 0
            objectName: "hole"
            property string tags: "hole" + (up ? " up " + h.guest : "") + (h.sleeping ? " sleeping" : "")
            x: (game.width - 3 * game.cell - 2 * game.gap) / 2 + (index % 3) * (game.cell + game.gap)
            y: Math.floor(index / 3) * (game.cell + game.gap)
            width: game.cell
            height: game.cell
            clip: true

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "#F3E3C8"
                border.width: 2
                border.color: "#337A4A2A"
            }
            // The guest comes up out of the hole's mouth.
            Item {
                id: pit
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                Img {
                    name: hole.up ? "cu_" + hole.h.guest : ""
                    width: parent.width * 0.7
                    height: width
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - hole.rise * (height + parent.height * 0.06)
                    opacity: hole.h.sleeping ? 0.85 : 1
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.8
                width: parent.width * 0.8
                height: parent.height * 0.16
                radius: height / 2
                color: Kit.wood
                opacity: 0.85
            }
            // The speech bubble: "!" for a caller, "z" for a sleeper.
            Rectangle {
                visible: hole.up
                x: parent.width * 0.62
                y: 4
                width: parent.width * 0.32
                height: width
                radius: width / 2
                scale: hole.rise
                color: hole.h.sleeping ? Kit.sky : "#FFFFFF"
                border.width: 2
                border.color: hole.h.sleeping ? Kit.teal : Kit.coral
                Text {
                    anchors.centerIn: parent
                    text: hole.h.sleeping ? "z" : "!"
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: Math.round(parent.height * 0.62)
                    color: hole.h.sleeping ? Kit.navy : Kit.coral
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: game.session.input("press", hole.index)
            }
        }
    }
}
