import QtQuick
import Pirel

// Roach Cleanup: the rest room's floor with pests scurrying across and guests strolling through.
// Each critter keeps its place in the model's list while it is on the field, so a press names it.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var critters: st.critters || []
    property string status: String(st.points || 0)
    readonly property real pestSize: Math.round(Math.min(width * 0.13, 52))
    readonly property real guestSize: Math.round(Math.min(width * 0.17, 68))
    implicitHeight: Math.round(Math.min(width * 0.95, 340))

    function pieceAt(i) { return i >= 0 && i < places.count ? places.itemAt(i) : null }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#F3E6CF"
        border.width: 2
        border.color: "#22121a33"
        clip: true
        Img {
            name: "room_rest"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.8
            height: width
            opacity: 0.28
        }
    }

    Repeater {
        id: places
        model: game.critters.length
        Item {
            id: place
            required property int index
            readonly property var c: game.critters[index] || ({})
            readonly property bool alive: !!c.alive
            readonly property bool guest: c.kind === "guest"
            objectName: "critter"
            property string tags: "critter " + (c.kind || "") + (alive ? " alive" : "")
            width: guest ? game.guestSize : game.pestSize
            height: width
            x: (c.x || 0) * game.width - width / 2
            y: (c.y || 0) * game.height - height / 2
            visible: alive
            z: guest ? 1 : 2

            Img {
                anchors.fill: parent
                visible: place.guest
                name: place.guest && place.c.guest ? "cu_" + place.c.guest : ""
                mirror: !place.c.left
            }
            Text {
                id: pest
                anchors.centerIn: parent
                visible: !place.guest
                text: place.c.kind === "mosquito" ? "🦟" : "🪳"
                font.pixelSize: Math.round(place.width * 0.8)
                // Emoji face their left; turn the ones running right around.
                transform: Scale { origin.x: pest.width / 2; xScale: place.c.left ? 1 : -1 }
            }
            // A press anywhere on the critter's square counts, a little beyond the picture for a
            // finger chasing a fast pest.
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                enabled: place.alive
                onPressed: game.session.input("press", place.index)
            }
        }
    }
}
