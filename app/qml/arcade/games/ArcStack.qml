import QtQuick
import Pirel

// Stacking Sikhye Cups: the tower of layers from the base up, the block sliding above it, and the
// big Tap! button. A press on the tower drops the block as well.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var layers: st.layers || []
    readonly property int stacked: st.stacked || 0
    property string status: String(stacked)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "Space"
    implicitHeight: tower.height + 12 + tapButton.height

    function pieceAt(i) { return i >= 0 && i < layerRep.count ? layerRep.itemAt(i) : null }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            event.accepted = true
            game.session.input("press", -1)
        } else if (event.key === Qt.Key_Space) {
            event.accepted = true
        }
    }

    Rectangle {
        id: tower
        objectName: "stack-tower"
        property string tags: "stack-tower" + (game.session.running ? " running" : "")
        width: parent.width
        height: Math.round(Math.min(game.width * 0.85, 280))
        radius: 12
        color: Kit.sky
        clip: true
        // Twelve rows: the base, the ten cups before a perfect tower and the block sliding above them.
        readonly property real row: height / 12

        Repeater {
            id: layerRep
            // A count, not the list: the state is a new list every frame, and the layers stay put.
            model: game.layers.length
            Rectangle {
                required property int index
                readonly property var seg: game.layers[index] || [0, 0]
                objectName: "stack-layer"
                property string tags: "stack-layer" + (index === 0 ? " base" : "") + (index === game.layers.length - 1 ? " top" : "")
                x: seg[0] * tower.width
                width: Math.max(2, (seg[1] - seg[0]) * tower.width)
                y: tower.height - (index + 1) * tower.row
                height: tower.row - 2
                radius: 5
                color: index === 0 ? Kit.wood : (index % 2 === 1 ? Kit.amber : Kit.coral)
                border.width: 1
                border.color: "#40121a33"
                Img {
                    name: "it_sikhye"
                    visible: index > 0 && parent.width > height * 1.4
                    anchors.centerIn: parent
                    height: parent.height - 4
                    width: height
                }
            }
        }

        Rectangle {
            id: block
            objectName: "stack-block"
            property string tags: "stack-block"
            visible: game.session.running
            x: (game.st.x || 0) * tower.width
            width: Math.max(2, (game.st.w || 0.5) * tower.width)
            y: tower.height - (game.stacked + 2) * tower.row
            height: tower.row - 2
            radius: 5
            color: Kit.teal
            border.width: 1
            border.color: "#40121a33"
            Img {
                name: "it_sikhye"
                visible: parent.width > height * 1.4
                anchors.centerIn: parent
                height: parent.height - 4
                width: height
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: game.session.input("press", 0)
        }
    }

    Rectangle {
        id: tapButton
        objectName: "mg-tap"
        property string tags: "mg-tap"
        anchors.top: tower.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 220)
        height: 58
        radius: height / 2
        color: tapArea.pressed ? Qt.darker(Kit.amber, 1.1) : Kit.amber
        Text {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            text: T.t("mg.tap")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: Kit.navy
        }
        MouseArea {
            id: tapArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: game.session.input("press", -1)
        }
    }
}
