import QtQuick
import Pirel

// Guest Matching: 26 cards in four columns, backs marked "♨", faces the guests' pictures. The arrow
// keys move a highlight over the cards and Space or Enter turns the highlighted one.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var cards: st.cards || []
    property string status: (st.pairs || 0) + " / " + (st.need || 6)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← ↑ → ↓ · Space"

    readonly property int columns: 4
    readonly property int count: 26
    readonly property int rows: Math.ceil(count / columns)
    readonly property int gap: 6
    readonly property real cardW: Math.floor((Math.min(width, 440) - (columns - 1) * gap) / columns)
    readonly property real cardH: Math.floor(Math.min(cardW * 0.72, (360 - (rows - 1) * gap) / rows))
    // The highlight shows once the keyboard is used, so it does not sit in a pointer player's way.
    property int cursor: 0
    property bool keyboard: false
    implicitHeight: rows * cardH + (rows - 1) * gap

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
            id: card
            required property int index
            readonly property var c: game.cards[index] || ({type: "", up: false, found: false})
            readonly property bool selected: game.keyboard && game.cursor === index
            objectName: "card"
            property string tags: "card" + (c.up ? " up" : "") + (c.found ? " found" : "") + (selected ? " selected" : "")
            x: (game.width - game.columns * game.cardW - (game.columns - 1) * game.gap) / 2 + (index % game.columns) * (game.cardW + game.gap)
            y: Math.floor(index / game.columns) * (game.cardH + game.gap)
            width: game.cardW
            height: game.cardH
            radius: 10
            color: c.found ? "#DDF1EE" : c.up ? Kit.cream : Kit.teal
            border.width: selected ? 3 : 2
            border.color: selected ? Kit.focusColour : c.found ? Kit.teal : c.up ? Kit.amber : "#1F7A6F"
            opacity: c.found ? 0.8 : 1

            // A quick squeeze sideways whenever the card turns, as if flipped over.
            transform: Scale { id: flip; origin.x: card.width / 2 }
            onCChanged: if (c.up !== shownUp) { shownUp = c.up; flipAnim.restart() }
            property bool shownUp: false
            SequentialAnimation {
                id: flipAnim
                NumberAnimation { target: flip; property: "xScale"; to: 0.1; duration: Kit.dur(70) }
                NumberAnimation { target: flip; property: "xScale"; to: 1; duration: Kit.dur(90) }
            }

            Text {
                anchors.centerIn: parent
                visible: !card.c.up
                text: "♨"
                font.pixelSize: Math.round(game.cardH * 0.5)
                color: Kit.cream
            }
            Img {
                anchors.centerIn: parent
                visible: card.c.up
                width: game.cardH - 8
                height: width
                name: card.c.up && card.c.type ? "cu_" + card.c.type : ""
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: {
                    game.cursor = card.index
                    game.session.input("press", card.index)
                }
            }
        }
    }
}
