import QtQuick
import Pirel

// Hot & Cold Bath Rhythm: two lanes side by side, hot on the left and cold on the right, notes
// falling to the hit line, and a big button under each lane. A press on a lane counts as its button;
// Left or 1 plays hot, Right or 2 cold.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    property string status: (st.hits || 0) + " / " + (st.total || 20)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← →"
    readonly property int gap: 8
    readonly property real laneW: (width - gap) / 2
    readonly property real laneH: Math.round(Math.min(width * 0.62, 260))
    readonly property real noteSize: Math.round(Math.min(laneW * 0.42, 56))
    readonly property real buttonH: 62
    implicitHeight: laneH + gap + buttonH

    // Falling notes by their number, so each keeps its own picture from frame to frame.
    readonly property var noteAt: {
        const out = []
        for (const n of (st.notes || [])) out[n.i] = n
        return out
    }

    function pieceAt(i) { return i === 0 || i === 1 ? lanes.itemAt(i).mark : null }
    function hit(lane) {
        game.session.input("press", lane)
        lanes.itemAt(lane).flash()
    }

    Keys.onPressed: (event) => {
        const lane = event.key === Qt.Key_Left || event.key === Qt.Key_1 ? 0
                   : event.key === Qt.Key_Right || event.key === Qt.Key_2 ? 1 : -1
        if (lane < 0) return
        event.accepted = true
        if (!event.isAutoRepeat) game.hit(lane)
    }

    Repeater {
        id: lanes
        model: 2
        Item {
            id: lane
            required property int index
            readonly property bool hot: index === 0
            readonly property Item mark: band
            objectName: "lane"
            property string tags: "lane " + (hot ? "hot" : "cold") + (lit.opacity > 0 ? " lit" : "")
            x: index * (game.laneW + game.gap)
            width: game.laneW
            height: game.implicitHeight

            function flash() { litAnim.restart() }

            Rectangle {
                id: track
                width: parent.width
                height: game.laneH
                radius: 14
                color: lane.hot ? "#F8D9C9" : "#D3ECEE"
                border.width: 2
                border.color: lane.hot ? "#66E76F51" : "#662A9D8F"
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    text: lane.hot ? "♨" : "❄"
                    font.pixelSize: 22
                    color: lane.hot ? Kit.coral : Kit.teal
                    opacity: 0.5
                }
                // The hit line and the band around it where a press counts.
                Rectangle {
                    id: band
                    width: parent.width
                    height: game.laneH * 0.18
                    y: game.laneH * (game.st.line || 0.85) - height / 2
                    color: lane.hot ? "#33E76F51" : "#332A9D8F"
                }
                Rectangle {
                    width: parent.width - 8
                    x: 4
                    height: 4
                    radius: 2
                    y: game.laneH * (game.st.line || 0.85) - 2
                    color: lane.hot ? Kit.coral : Kit.teal
                }
                Rectangle {
                    id: lit
                    anchors.fill: band
                    color: "#FFFFFF"
                    opacity: 0
                    NumberAnimation on opacity { id: litAnim; running: false; from: 0.7; to: 0; duration: Kit.dur(220) }
                }
            }
            Rectangle {
                objectName: "lane-button"
                property string tags: "lane-button " + (lane.hot ? "hot" : "cold")
                y: game.laneH + game.gap
                width: parent.width
                height: game.buttonH
                radius: height / 2
                color: lane.hot ? Kit.coral : Kit.teal
                scale: press.pressed ? 0.96 : 1
                Rectangle { z: -1; anchors.fill: parent; anchors.topMargin: 4; anchors.bottomMargin: -4; radius: parent.radius; color: "#40000000" }
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    text: (lane.hot ? "♨ " : "❄ ") + T.t(lane.hot ? "room.hot" : "room.cold")
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    color: Kit.cream
                }
            }
            MouseArea {
                id: press
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: game.hit(lane.index)
            }
        }
    }

    // Twenty places, one per note of the game, drawn inside the lanes only.
    Item {
        width: game.width
        height: game.laneH
        clip: true
        Repeater {
            model: 20
            Img {
                required property int index
                readonly property var n: game.noteAt[index]
                objectName: "note"
                property string tags: "note " + (n ? (n.lane === 0 ? "hot" : "cold") : "gone")
                visible: !!n
                name: n && n.lane === 1 ? "it_sikhye" : "it_soup"
                width: game.noteSize
                height: game.noteSize
                x: n ? n.lane * (game.laneW + game.gap) + (game.laneW - width) / 2 : 0
                y: n ? n.y * game.laneH - height / 2 : 0
            }
        }
    }
}
