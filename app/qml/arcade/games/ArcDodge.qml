import QtQuick
import Pirel

// Soap Dodge: three lanes of wet tiles with eggs and soaps sliding down, the player at the bottom,
// and the ◀ ▶ buttons (or the Left and Right keys) to step between lanes.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var objects: st.objects || []
    readonly property int lanes: st.lanes || 3
    readonly property int lane: st.lane === undefined ? 1 : st.lane
    readonly property bool stumbling: !!st.stumbling
    property string status: "🥚 " + (st.points || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← →"
    readonly property real laneW: width / lanes
    readonly property real objSize: Math.round(Math.min(laneW * 0.5, 46))
    implicitHeight: field.height + 10 + buttons.height

    // Everything a cue is about happens at the player, whose lane it names.
    function pieceAt(i) { return i >= 0 && i < lanes ? player : null }

    Keys.onPressed: (event) => {
        const i = event.key === Qt.Key_Left ? 0 : event.key === Qt.Key_Right ? 1 : -1
        if (i < 0) return
        event.accepted = true
        game.session.input("press", i)
    }

    Item {
        id: field
        width: parent.width
        height: Math.round(Math.min(width * 0.9, 290))
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "#D8ECEE"
            border.width: 2
            border.color: "#22121a33"
        }
        Repeater {
            id: laneItems
            model: game.lanes
            Rectangle {
                required property int index
                objectName: "lane"
                property string tags: "lane" + (index === game.lane ? " player" : "")
                x: index * game.laneW + 3
                y: 3
                width: game.laneW - 6
                height: field.height - 6
                radius: 10
                color: index === game.lane ? "#40FFFFFF" : "transparent"
                border.width: 1
                border.color: "#3382B8BE"
            }
        }
        // Where the player takes what falls.
        Rectangle {
            x: 0
            width: field.width
            y: field.height * (game.st.takeTop || 0.78)
            height: field.height * ((game.st.takeBottom || 0.92) - (game.st.takeTop || 0.78))
            color: "#142A9D8F"
        }

        Repeater {
            model: 16
            Item {
                required property int index
                readonly property var o: game.objects[index]
                objectName: "falling"
                property string tags: "falling " + (o ? (o.egg ? "egg" : "soap") : "none")
                visible: !!o
                width: game.objSize
                height: game.objSize
                x: o ? (o.lane + 0.5) * game.laneW - width / 2 : 0
                y: o ? o.y * field.height - height / 2 : 0
                Img {
                    anchors.fill: parent
                    visible: !!parent.o && parent.o.egg
                    name: "it_egg"
                }
                Text {
                    anchors.centerIn: parent
                    visible: !!parent.o && !parent.o.egg
                    text: "🧼"
                    font.pixelSize: Math.round(game.objSize * 0.8)
                }
            }
        }

        Img {
            id: player
            objectName: "player"
            property string tags: "player" + (game.stumbling ? " stumbling" : "")
            name: "st_player"
            width: Math.round(Math.min(game.laneW * 0.6, 60))
            height: width
            x: (game.lane + 0.5) * game.laneW - width / 2
            y: field.height * 0.85 - height / 2
            rotation: game.stumbling ? -18 : 0
            opacity: game.stumbling ? 0.7 : 1
            Behavior on x { NumberAnimation { duration: 90 } }
            Behavior on rotation { NumberAnimation { duration: 80 } }
        }
    }

    Row {
        id: buttons
        anchors.top: field.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        Repeater {
            model: ["◀", "▶"]
            Rectangle {
                required property int index
                required property string modelData
                objectName: "dodge-move"
                property string tags: "dodge-move " + (index === 0 ? "left" : "right")
                width: Math.min(120, (game.width - 16) / 2)
                height: 50
                radius: 25
                color: Kit.amber
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData
                    font.pixelSize: 24
                    color: Kit.navy
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onPressed: game.session.input("press", parent.index)
                }
            }
        }
    }
}
