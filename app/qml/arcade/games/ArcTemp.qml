import QtQuick
import Pirel

// Keep the Hot Bath Temperature: the hot bath's thermometer from 0 to 100 with the wandering green
// band, and the heat button (held down with the pointer or with Space).
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property bool inBand: !!st.inBand
    readonly property bool held: !!st.held
    readonly property real temperature: st.temperature === undefined ? 30 : st.temperature
    property string status: ((st.tenths || 0) / 10).toFixed(1) + "s"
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
        name: "room_hot"
        anchors.right: tube.left
        anchors.rightMargin: 18
        anchors.verticalCenter: tube.verticalCenter
        width: Math.min(100, (game.width - tube.width) / 2 - 24)
        height: width
    }

    // The thermometer: 0 at the bottom of the glass, 100 at the top.
    Rectangle {
        id: tube
        objectName: "temp-tube"
        property string tags: "temp-tube" + (game.inBand ? " in-band" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 70
        height: Math.round(Math.min(game.width * 0.8, 250))
        radius: width / 2
        color: Kit.navy
        border.width: 4
        border.color: game.inBand ? Kit.teal : "#66FFF4E0"

        Item {
            id: inside
            anchors.fill: parent
            anchors.margins: 10
            function yOf(t) { return (1 - t / 100) * height }

            Rectangle {
                objectName: "temp-band"
                property string tags: "temp-band"
                width: parent.width
                y: inside.yOf(Math.min(100, (game.st.target || 50) + (game.st.half || 9)))
                height: inside.yOf(Math.max(0, (game.st.target || 50) - (game.st.half || 9))) - y
                radius: 6
                color: Kit.teal
                opacity: game.inBand ? 0.9 : 0.55
            }
            // The mercury rising from the bulb.
            Rectangle {
                objectName: "temp-mercury"
                property string tags: "temp-mercury"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 14
                radius: 7
                y: inside.yOf(game.temperature)
                height: parent.height - y
                color: Kit.coral
            }
            Rectangle {
                x: -6
                width: parent.width + 12
                height: 5
                radius: 2
                y: inside.yOf(game.temperature) - height / 2
                color: game.inBand ? Kit.cream : Kit.coral
            }
        }
    }

    Column {
        anchors.left: tube.right
        anchors.leftMargin: 16
        anchors.verticalCenter: tube.verticalCenter
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "♨"
            font.pixelSize: 40
            color: game.inBand ? Kit.teal : Kit.coral
        }
        Text {
            objectName: "temp-reading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.round(game.temperature) + "°"
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 24
            color: game.inBand ? Kit.teal : Kit.ink
        }
    }

    Rectangle {
        id: holdButton
        objectName: "mg-hold"
        property string tags: "mg-hold" + (game.held ? " held" : "")
        anchors.top: tube.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 280)
        height: 56
        radius: height / 2
        color: game.held ? Qt.darker(Kit.amber, 1.15) : Kit.amber
        scale: game.held ? 0.96 : 1
        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, holdButton.width - 24)
            spacing: 6
            Text { id: fire; text: "🔥"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, holdButton.width - 36 - fire.width)
                text: T.t("arc.temp.hold")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 21
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: Kit.navy
            }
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
