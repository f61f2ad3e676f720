import QtQuick
import Pirel

// Breaking Ice: nine blocks in a 3 x 3 grid; each shows the hits it still needs as cracks and
// flashes white when struck. Keys 1 to 9 strike the blocks row by row.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var blocks: st.blocks || []
    property string status: String(st.broken || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "1–9"
    readonly property real cell: Math.floor(Math.min((width - 2 * gap) / 3, (340 - 2 * gap) / 3))
    readonly property int gap: 8
    implicitHeight: 3 * cell + 2 * gap

    function pieceAt(i) { return i >= 0 && i < 9 ? grid.itemAt(i) : null }

    Keys.onPressed: (event) => {
        const n = event.key - Qt.Key_1
        if (n >= 0 && n < 9) {
            event.accepted = true
            if (!event.isAutoRepeat) game.session.input("press", n)
        }
    }

    Repeater {
        id: grid
        model: 9
        Rectangle {
            id: ice
            required property int index
            readonly property var b: game.blocks[index] || ({hits: 0, of: 0, flash: false})
            // Cracks show the hits already taken.
            readonly property int cracks: Math.max(0, b.of - b.hits)
            objectName: "ice"
            property string tags: "ice" + (b.flash ? " flash" : "") + " hits" + b.hits
            x: (game.width - 3 * game.cell - 2 * game.gap) / 2 + (index % 3) * (game.cell + game.gap)
            y: Math.floor(index / 3) * (game.cell + game.gap)
            width: game.cell
            height: game.cell
            radius: 14
            color: b.flash ? "#FFFFFF" : Qt.tint(Kit.sky, Qt.rgba(1, 1, 1, Math.max(0, 0.35 - 0.1 * cracks)))
            border.width: 3
            border.color: b.flash ? Kit.sky : "#99FFFFFF"

            Text {
                anchors.centerIn: parent
                text: "❄"
                font.pixelSize: Math.round(game.cell * 0.42)
                color: "#2A6F8F"
                opacity: 0.85
            }
            // One crack line per hit taken, each at its own angle.
            Repeater {
                model: ice.cracks
                Rectangle {
                    required property int index
                    anchors.centerIn: parent
                    width: game.cell * 0.78
                    height: 3
                    radius: 1.5
                    color: "#CCFFFFFF"
                    rotation: [35, -50, 80][index % 3]
                }
            }
            // Hits still needed, as pips along the bottom.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                spacing: 4
                Repeater {
                    model: ice.b.hits
                    Rectangle { width: 8; height: 8; radius: 4; color: Kit.navy; opacity: 0.55 }
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: game.session.input("press", ice.index)
            }
        }
    }
}
