import QtQuick
import Pirel

// Snack Bar Order Memory: the order ticket on top, shown as pictures and then as "?" marks filled in
// as the player repeats it, and the five item buttons below (keys 1 to 5). After a wrong item the
// ticket shows what the order was, faded.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var items: st.items || []
    readonly property var order: st.order || []
    readonly property string phase: st.phase || "watch"
    readonly property int revealed: st.revealed || 0
    readonly property bool missed: (st.wrong === undefined ? -1 : st.wrong) >= 0
    property string status: session.started ? T.t(phase === "watch" ? "mg.watch" : "mg.your") : ""
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "1–5"

    readonly property real w: Math.min(width, 440)
    readonly property int gap: 8
    readonly property real slot: Math.floor(Math.min(56, (w - 32 - 5 * 6) / 6))
    readonly property real button: Math.floor(Math.min(76, (w - 4 * gap) / 5))
    implicitHeight: column.implicitHeight

    function pieceAt(i) { return i >= 0 && i < 5 ? buttons.itemAt(i) : null }

    Keys.onPressed: (event) => {
        const n = event.key - Qt.Key_1
        if (n >= 0 && n < 5) {
            event.accepted = true
            if (!event.isAutoRepeat) session.input("press", n)
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 14

        // The four turns: played ones filled, the current one ringed.
        Row {
            objectName: "order-turns"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: game.st.turns || 4
                Rectangle {
                    required property int index
                    width: 12; height: 12; radius: 6
                    color: index < (game.st.turn || 0) ? Kit.navy : "transparent"
                    border.width: 2
                    border.color: index === (game.st.turn || 0) ? Kit.amber : Kit.navy
                    opacity: index <= (game.st.turn || 0) ? 1 : 0.35
                }
            }
        }

        Rectangle {
            id: ticket
            objectName: "order-ticket"
            property string tags: "order-ticket " + game.phase + (game.missed ? " missed" : "")
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(strip.implicitWidth + 32, game.slot * 3 + 60)
            height: game.slot + 24
            radius: 12
            color: Kit.cream
            border.width: 2
            border.color: game.missed ? Kit.coral : game.phase === "pause" ? Kit.teal : Kit.amber
            Row {
                id: strip
                anchors.centerIn: parent
                spacing: 6
                Repeater {
                    model: game.session.started ? game.order.length : 0
                    Rectangle {
                        id: slotBox
                        required property int index
                        // What this place shows: the item while on show or once repeated, the
                        // answer (faded) after a mistake, else a question mark.
                        readonly property bool shown: game.phase === "watch" || index < game.revealed
                        readonly property bool told: !shown && game.missed
                        objectName: "order-slot"
                        property string tags: "order-slot" + (shown ? " shown" : told ? " told" : " hidden")
                        width: game.slot
                        height: game.slot
                        radius: 8
                        color: told && index === game.revealed ? "#33E76F51" : shown ? "#FFFFFF" : "#1A121a33"
                        Img {
                            anchors.centerIn: parent
                            width: game.slot - 8
                            height: width
                            visible: slotBox.shown || slotBox.told
                            opacity: slotBox.told ? 0.4 : 1
                            name: visible ? "it_" + game.order[slotBox.index] : ""
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: !slotBox.shown && !slotBox.told
                            text: "?"
                            font.family: T.display; font.weight: T.displayWeight
                            font.pixelSize: Math.round(game.slot * 0.55)
                            color: Kit.navy
                        }
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: game.gap
            Repeater {
                id: buttons
                model: game.items.length || 5
                Rectangle {
                    id: itemButton
                    required property int index
                    readonly property bool open: game.phase === "answer"
                    objectName: "order-item"
                    property string tags: "order-item " + (game.items[index] || "") + (open ? " open" : "")
                            + (game.st.wrong === index ? " wrong" : "")
                    width: game.button
                    height: game.button + 14
                    radius: 12
                    color: game.st.wrong === index ? "#F6D3C9" : Kit.cream
                    border.width: 2
                    border.color: open ? Kit.teal : "#33121a33"
                    opacity: open || game.phase === "pause" ? 1 : 0.6
                    Img {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 5 }
                        width: game.button - 14
                        height: width
                        name: game.items[itemButton.index] ? "it_" + game.items[itemButton.index] : ""
                    }
                    Text {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                        text: itemButton.index + 1
                        font.pixelSize: 11
                        color: Kit.ink
                        opacity: 0.6
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onPressed: game.session.input("press", itemButton.index)
                    }
                }
            }
        }
    }
}
