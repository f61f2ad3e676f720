import QtQuick
import Pirel

// Shoe Locker Numbers: sixteen wooden locker doors in a 4 x 4 grid, each with its number plate. A
// locker done turns teal and keeps its number; a wrong one shakes. The arrow keys move a highlight
// and Space or Enter presses the highlighted locker.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var lockers: st.lockers || []
    property string status: (st.done || 0) + " / " + (st.total || 16)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← ↑ → ↓ · Space"

    readonly property int columns: 4
    readonly property int count: 16
    readonly property int gap: 8
    readonly property real cellW: Math.floor((Math.min(width, 420) - (columns - 1) * gap) / columns)
    readonly property real cellH: Math.floor(Math.min(cellW * 0.82, (340 - 3 * gap) / 4))
    property int cursor: 0
    property bool keyboard: false
    implicitHeight: 4 * cellH + 3 * gap

    function pieceAt(i) { return i >= 0 && i < count ? grid.itemAt(i) : null }

    Keys.onPressed: (event) => {
        const k = event.key
        const steps = { [Qt.Key_Left]: -1, [Qt.Key_Right]: 1, [Qt.Key_Up]: -columns, [Qt.Key_Down]: columns }
        if (k in steps) {
            event.accepted = true
            const next = cursor + steps[k]
            if (keyboard && next >= 0 && next < count) cursor = next
            keyboard = true
        } else if (k === Qt.Key_Space || k === Qt.Key_Return || k === Qt.Key_Enter) {
            event.accepted = true
            keyboard = true
            if (!event.isAutoRepeat) session.input("press", cursor)
        }
    }

    Repeater {
        id: grid
        model: game.count
        Rectangle {
            id: locker
            required property int index
            readonly property var l: game.lockers[index] || ({n: 0, done: false, shake: false})
            readonly property bool selected: game.keyboard && game.cursor === index
            objectName: "locker"
            property string tags: "locker n" + l.n + (l.done ? " done" : "") + (l.shake ? " shake" : "") + (selected ? " selected" : "")
            x: (game.width - game.columns * game.cellW - (game.columns - 1) * game.gap) / 2 + (index % game.columns) * (game.cellW + game.gap)
            y: Math.floor(index / game.columns) * (game.cellH + game.gap)
            width: game.cellW
            height: game.cellH
            radius: 8
            color: l.done ? Kit.teal : Kit.wood
            border.width: selected ? 3 : 2
            border.color: selected ? Kit.focusColour : l.done ? "#1F7A6F" : "#5A3620"

            transform: Translate { id: shift }
            readonly property bool shaking: l.shake
            onShakingChanged: if (shaking) shakeAnim.restart()
            SequentialAnimation {
                id: shakeAnim
                NumberAnimation { target: shift; property: "x"; to: -6; duration: Kit.dur(50) }
                NumberAnimation { target: shift; property: "x"; to: 6; duration: Kit.dur(100) }
                NumberAnimation { target: shift; property: "x"; to: -4; duration: Kit.dur(80) }
                NumberAnimation { target: shift; property: "x"; to: 0; duration: Kit.dur(70) }
            }

            // The key slot, as on the bathhouse's shoe lockers.
            Rectangle {
                anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
                width: 5
                height: parent.height * 0.3
                radius: 2
                color: locker.l.done ? "#1F7A6F" : "#4A2C18"
            }
            // The number plate.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.56
                height: parent.height * 0.56
                radius: 6
                color: locker.l.shake ? Kit.coral : Kit.cream
                opacity: locker.l.done ? 0.55 : 1
                Text {
                    anchors.centerIn: parent
                    text: locker.l.n || ""
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: Math.round(game.cellH * 0.36)
                    color: locker.l.shake ? Kit.cream : Kit.navy
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: {
                    game.cursor = locker.index
                    game.session.input("press", locker.index)
                }
            }
        }
    }
}
