import QtQuick
import Pirel

// Bake Stone Eggs: six hot stones in three columns and two rows, each baking an egg at its own pace;
// a bar under each shows how far along it is, with the ready stretch marked. Keys 1 to 6 take eggs out.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var eggs: st.eggs || []
    property string status: String(st.points || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "1–6"
    readonly property real gap: 10
    readonly property real cellW: (width - 2 * gap) / 3
    readonly property real cellH: Math.min(cellW * 1.1, 150)
    // The bar spans progress 0 to where an egg burns by itself.
    readonly property real barTop: st.charred || 1.35
    readonly property real ready: st.ready || 0.82
    readonly property real burnt: st.burnt || 1.08
    readonly property real perfectFrom: st.perfectFrom || 0.92
    readonly property real perfectTo: st.perfectTo || 1
    implicitHeight: 2 * cellH + gap

    function pieceAt(i) { return i >= 0 && i < 6 ? places.itemAt(i) : null }

    Keys.onPressed: (event) => {
        if (event.key < Qt.Key_1 || event.key > Qt.Key_6) return
        event.accepted = true
        game.session.input("press", event.key - Qt.Key_1)
    }

    Repeater {
        id: places
        model: 6
        Rectangle {
            id: place
            required property int index
            readonly property var e: game.eggs[index] || ({})
            readonly property string look: e.state || "empty"
            readonly property real p: e.p || 0
            objectName: "egg"
            property string tags: "egg " + look
            x: (index % 3) * (game.cellW + game.gap)
            y: Math.floor(index / 3) * (game.cellH + game.gap)
            width: game.cellW
            height: game.cellH
            radius: 14
            color: look === "ready" ? "#5C3A22" : "#4A3B33"
            border.width: look === "ready" ? 3 : 0
            border.color: Kit.amber

            // The hot stones the egg sits on.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: bar.top
                anchors.bottomMargin: 4
                spacing: 2
                Repeater {
                    model: 4
                    Rectangle {
                        width: place.width * 0.18
                        height: width * 0.6
                        radius: height / 2
                        color: place.look === "empty" ? "#6B5B53" : "#8C5A3C"
                    }
                }
            }
            Img {
                id: egg
                name: "it_egg"
                width: Math.min(place.width, place.height) * 0.58
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: place.height * 0.1
                visible: place.look !== "empty"
                // Pale while raw, golden when ready, dark once burnt.
                opacity: place.look === "baking" ? 0.55 + 0.45 * Math.min(1, place.p / game.ready) : 1
                scale: place.look === "ready" ? 1.08 : 1
            }
            Rectangle {
                anchors.fill: egg
                radius: width / 2
                visible: place.look === "burnt"
                color: "#AA1E120C"
            }
            Text {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 6
                text: String(place.index + 1)
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 15
                color: "#99FFF4E0"
            }

            Rectangle {
                id: bar
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 16
                height: 8
                radius: 4
                color: "#33FFF4E0"
                // The ready stretch, and within it the perfect one.
                Rectangle {
                    x: bar.width * game.ready / game.barTop
                    width: bar.width * (game.burnt - game.ready) / game.barTop
                    height: parent.height
                    color: "#802A9D8F"
                }
                Rectangle {
                    x: bar.width * game.perfectFrom / game.barTop
                    width: bar.width * (game.perfectTo - game.perfectFrom) / game.barTop
                    height: parent.height
                    color: Kit.teal
                }
                Rectangle {
                    width: bar.width * Math.max(0, Math.min(1, place.p / game.barTop))
                    height: parent.height
                    radius: 4
                    color: place.look === "burnt" ? Kit.coral : Kit.amber
                    opacity: 0.85
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: game.session.input("press", place.index)
            }
        }
    }
}
