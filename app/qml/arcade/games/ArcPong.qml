import QtQuick
import Pirel

// Ping Pong Rally: the 300 × 400 court of the game's own measure, scaled to the area; the player's
// paddle at the bottom follows the pointer, or Left and Right move it a step.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property real courtW: st.w || 300
    readonly property real courtH: st.h || 400
    readonly property real zoom: Math.min((width - 8) / courtW, 340 / courtH)
    property string status: T.t("arc.pong.rally") + " " + (st.rally || 0) + " · " + "❤".repeat(st.lives === undefined ? 3 : st.lives)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← →"
    implicitHeight: Math.round(courtH * zoom) + 8

    function pieceAt(i) { return null }
    function follow(mx) { game.session.input("move", -1, mx / zoom) }

    Keys.onPressed: (event) => {
        const d = event.key === Qt.Key_Left ? -1 : event.key === Qt.Key_Right ? 1 : 0
        if (d === 0) return
        event.accepted = true
        game.session.input("move", -1, (st.paddle || 150) + d * 24)
    }

    Rectangle {
        id: court
        objectName: "court"
        property string tags: "court"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: Math.round(game.courtW * game.zoom)
        height: Math.round(game.courtH * game.zoom)
        radius: 8
        color: "#2C6E8F"
        border.width: 3
        border.color: Kit.cream
        // The net across the middle.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 3
            color: Kit.cream
            opacity: 0.8
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2
            height: parent.height
            color: Kit.cream
            opacity: 0.35
        }

        Rectangle {
            objectName: "opponent"
            property string tags: "opponent"
            width: (game.st.opponentWidth || 64) * game.zoom
            height: ((game.st.opponentBottom || 24) - (game.st.opponentTop || 14)) * game.zoom
            x: (game.st.opponent || 150) * game.zoom - width / 2
            y: (game.st.opponentTop || 14) * game.zoom
            radius: height / 2
            color: Kit.coral
        }
        Rectangle {
            objectName: "paddle"
            property string tags: "paddle"
            width: (game.st.paddleWidth || 68) * game.zoom
            height: ((game.st.paddleBottom || 386) - (game.st.paddleTop || 374)) * game.zoom
            x: (game.st.paddle || 150) * game.zoom - width / 2
            y: (game.st.paddleTop || 374) * game.zoom
            radius: height / 2
            color: Kit.amber
        }
        Rectangle {
            objectName: "ball"
            property string tags: "ball"
            width: 2 * (game.st.r || 6) * game.zoom
            height: width
            radius: width / 2
            x: (game.st.x === undefined ? 150 : game.st.x) * game.zoom - width / 2
            y: (game.st.y === undefined ? 200 : game.st.y) * game.zoom - height / 2
            color: "#FFFDF6"
            border.width: 1
            border.color: "#55000000"
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onPressed: (mouse) => game.follow(mouse.x)
            onPositionChanged: (mouse) => game.follow(mouse.x)
        }
    }
}
