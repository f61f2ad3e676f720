import QtQuick
import Pirel

// Maintain Pressure: the boiler's tube with its drifting green band and the needle, and the Hold
// button (held down with the pointer or with Space).
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property bool inBand: !!st.inBand
    property string status: (st.percent || 0) + "%"
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "Space"
    implicitHeight: tube.height + 12 + holdButton.height

    function pieceAt(i) { return null }

    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Space) return
        event.accepted = true
        if (!event.isAutoRepeat) game.session.input("press")
    }
    Keys.onReleased: (event) => {
        if (event.key !== Qt.Key_Space) return
        event.accepted = true
        if (!event.isAutoRepeat) game.session.input("release")
    }

    Img {
        name: "room_boiler"
        anchors.right: tube.left
        anchors.rightMargin: 18
        anchors.verticalCenter: tube.verticalCenter
        width: Math.min(96, (game.width - tube.width) / 2 - 24)
        height: width
        opacity: 0.9
    }

    Rectangle {
        id: tube
        objectName: "pressure-tube"
        property string tags: "pressure-tube" + (game.inBand ? " in-band" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 74
        height: Math.round(Math.min(game.width * 0.8, 260))
        radius: width / 2
        color: Kit.navy
        border.width: 4
        border.color: game.inBand ? Kit.teal : "#66FFF4E0"

        // The inside, where p = 0 is the bottom and 1 the top.
        Item {
            id: inside
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            // The ends of the scale sit where the tube's rounded ends begin, so the needle stays inside.
            anchors.topMargin: tube.width / 2
            anchors.bottomMargin: tube.width / 2
            Rectangle {
                objectName: "pressure-band"
                property string tags: "pressure-band"
                width: parent.width
                height: 2 * (game.st.half || 0.1) * inside.height
                y: (1 - (game.st.centre || 0.5) - (game.st.half || 0.1)) * inside.height
                radius: 6
                color: Kit.teal
                opacity: game.inBand ? 0.95 : 0.6
            }
            Rectangle {
                objectName: "pressure-needle"
                property string tags: "pressure-needle"
                x: -6
                width: parent.width + 12
                height: 6
                radius: 3
                y: (1 - (game.st.p === undefined ? 0.5 : game.st.p)) * inside.height - height / 2
                color: game.inBand ? Kit.cream : Kit.coral
            }
        }
    }

    Text {
        anchors.left: tube.right
        anchors.leftMargin: 18
        anchors.verticalCenter: tube.verticalCenter
        text: "♨"
        font.pixelSize: 40
        color: game.inBand ? Kit.teal : Kit.coral
    }

    Rectangle {
        id: holdButton
        objectName: "mg-hold"
        property string tags: "mg-hold" + (game.st.held ? " held" : "")
        anchors.top: tube.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 220)
        height: 58
        radius: height / 2
        color: game.st.held ? Qt.darker(Kit.amber, 1.15) : Kit.amber
        scale: game.st.held ? 0.96 : 1
        Text {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            text: T.t("mg.hold")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: Kit.navy
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: game.session.input("press")
            onReleased: game.session.input("release")
            onCanceled: game.session.input("release")
        }
    }
}
