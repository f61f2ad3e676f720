import QtQuick
import Pirel

// Pick the Charcoal: sixteen glowing coals in a 4 × 4 kiln, one of a slightly different glow. The
// arrow keys move a highlight over the coals and Space or Enter picks the highlighted one.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var coals: st.coals || []
    property string status: (st.turn || 1) + " / " + (st.turns || 10)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← ↑ → ↓ · Space"

    readonly property int columns: 4
    readonly property int count: 16
    readonly property int gap: 8
    readonly property real coalSize: Math.floor(Math.min((Math.min(width, 420) - 24 - (columns - 1) * gap) / columns,
                                                         (340 - 24 - (columns - 1) * gap) / columns))
    readonly property real gridSize: columns * coalSize + (columns - 1) * gap
    property int cursor: 0
    property bool keyboard: false
    implicitHeight: gridSize + 24

    function pieceAt(i) { return i >= 0 && i < count ? grid.itemAt(i) : null }
    function glow(c, dim) { return c ? Qt.hsla(c.h / 360, c.s / 100, c.l / 100 * dim, 1) : Kit.wood }

    Keys.onPressed: (event) => {
        const k = event.key
        const steps = { [Qt.Key_Left]: -1, [Qt.Key_Right]: 1, [Qt.Key_Up]: -columns, [Qt.Key_Down]: columns }
        if (k in steps) {
            event.accepted = true
            const next = cursor + steps[k]
            // Left and Right stay on their row so the highlight never jumps to the other side.
            const sameRow = Math.abs(steps[k]) !== 1 || Math.floor(next / columns) === Math.floor(cursor / columns)
            if (keyboard && next >= 0 && next < count && sameRow) cursor = next
            keyboard = true
        } else if (k === Qt.Key_Space || k === Qt.Key_Return || k === Qt.Key_Enter) {
            event.accepted = true
            keyboard = true
            if (!event.isAutoRepeat) session.input("press", cursor)
        }
    }

    // The kiln's dark bed.
    Rectangle {
        id: bed
        anchors.horizontalCenter: parent.horizontalCenter
        width: game.gridSize + 24
        height: game.gridSize + 24
        radius: 16
        color: "#2B1D18"
        border.width: 3
        border.color: Kit.wood
    }

    Repeater {
        id: grid
        model: game.count
        Item {
            id: coal
            required property int index
            readonly property var c: game.coals[index]
            readonly property bool selected: game.keyboard && game.cursor === index
            readonly property bool odd: game.st.odd === index
            readonly property bool missed: game.st.picked === index && !odd
            objectName: "coal"
            property string tags: "coal" + (odd ? " odd" : "") + (missed ? " missed" : "") + (selected ? " selected" : "")
            x: bed.x + 12 + (index % game.columns) * (game.coalSize + game.gap)
            y: 12 + Math.floor(index / game.columns) * (game.coalSize + game.gap)
            width: game.coalSize
            height: game.coalSize

            // A soft halo of the coal's own glow.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 1.02
                height: width
                radius: width / 2
                color: game.glow(coal.c, 1)
                opacity: 0.25
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: parent.width * 0.08
                radius: width * 0.32
                gradient: Gradient {
                    GradientStop { position: 0; color: game.glow(coal.c, 1.15) }
                    GradientStop { position: 1; color: game.glow(coal.c, 0.8) }
                }
                border.width: coal.odd || coal.missed || coal.selected ? 4 : 1
                border.color: coal.odd ? Kit.cream : coal.missed ? Kit.coral : coal.selected ? Kit.focusColour : "#40000000"
                // Cracks in the charcoal.
                Rectangle {
                    x: parent.width * 0.25; y: parent.height * 0.3
                    width: parent.width * 0.4; height: 2; rotation: 20
                    color: "#33000000"
                }
                Rectangle {
                    x: parent.width * 0.4; y: parent.height * 0.62
                    width: parent.width * 0.35; height: 2; rotation: -15
                    color: "#33000000"
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: {
                    game.cursor = coal.index
                    game.session.input("press", coal.index)
                }
            }
        }
    }
}
