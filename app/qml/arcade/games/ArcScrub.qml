import QtQuick
import Pirel

// Scrub Tiles: the hot bath's tiles under a grid of brown grime; rubbing with the pointer held down
// clears it. The picture is 300 pixels square in the game's own measure, scaled to the area.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var dirt: st.dirt || []
    readonly property int cells: st.cells || 20
    readonly property real side: st.size || 300
    property string status: Math.round((st.cleaned || 0) * 100) + "%"
    readonly property real zoom: Math.min(width - 16, 340) / side
    implicitHeight: Math.round(side * zoom) + 8

    function pieceAt(i) { return null }

    Item {
        id: picture
        objectName: "tiles"
        property string tags: "tiles" + (game.st.held ? " held" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: Math.round(game.side * game.zoom)
        height: width
        clip: true

        Rectangle {
            anchors.fill: parent
            color: "#D8EEF0"
        }
        // The tiles' grout shows under the picture's edge.
        Img {
            anchors.fill: parent
            name: "room_hot"
            fillMode: Image.PreserveAspectCrop
        }
        Repeater {
            model: game.cells * game.cells
            Rectangle {
                required property int index
                readonly property real cell: picture.width / game.cells
                x: (index % game.cells) * cell
                y: Math.floor(index / game.cells) * cell
                // A hair wider than a cell, so no seam of clean tile shows between dirty ones.
                width: Math.ceil(cell) + 1
                height: Math.ceil(cell) + 1
                color: "#7A5230"
                opacity: 0.85 * (game.dirt[index] === undefined ? 1 : game.dirt[index])
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: "#33121a33"
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.CrossCursor
            onPressed: (mouse) => game.session.input("press", -1, mouse.x / game.zoom, mouse.y / game.zoom)
            onPositionChanged: (mouse) => {
                if (pressed) game.session.input("move", -1, mouse.x / game.zoom, mouse.y / game.zoom)
            }
            onReleased: game.session.input("release")
            onCanceled: game.session.input("release")
        }
    }
}
