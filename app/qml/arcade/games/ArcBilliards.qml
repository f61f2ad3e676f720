import QtQuick
import Pirel

// Billiards: the 300 × 420 table of the game's own measure, scaled to the area. The cue swings by
// itself; a press on the table, the Tap button or Space shoots.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var balls: st.balls || []
    readonly property real tableW: st.w || 300
    readonly property real tableH: st.h || 420
    readonly property real zoom: Math.min((width - 8) / tableW, 292 / tableH)
    readonly property bool canShoot: !st.moving && (st.shots || 0) < (st.of || 6)
    property string status: T.t("arc.billiards.shots") + " " + (st.shots || 0) + "/" + (st.of || 6) + " · " + (st.pocketed || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "Space"
    // The rack's colours, cue ball first.
    readonly property var colours: ["#FFFDF6", "#F2C230", "#2F6FD0", "#D8433A", "#7C4DB8", "#F08A24", "#2E8B57"]
    implicitHeight: Math.round(tableH * zoom) + shootButton.height + 14

    function pieceAt(i) { return i >= 0 && i < ballRow.count ? ballRow.itemAt(i) : null }
    function shoot() { game.session.input("press", -1) }

    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter) return
        event.accepted = true
        if (!event.isAutoRepeat) shoot()
    }

    Rectangle {
        id: table
        objectName: "table"
        property string tags: "table" + (game.st.moving ? " moving" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: Math.round(game.tableW * game.zoom)
        height: Math.round(game.tableH * game.zoom)
        radius: 10
        color: Kit.wood
        // The felt inside the cushions.
        Rectangle {
            x: (game.st.cushion || 8) * game.zoom
            y: x
            width: parent.width - 2 * x
            height: parent.height - 2 * x
            radius: 4
            color: "#1F7A55"
            border.width: 1
            border.color: "#175C40"
        }
        Repeater {
            model: game.st.pockets || []
            Rectangle {
                required property var modelData
                width: 2 * 12 * game.zoom
                height: width
                radius: width / 2
                x: modelData.x * game.zoom - width / 2
                y: modelData.y * game.zoom - height / 2
                color: "#1A1210"
            }
        }
        // The aim: a dashed line from the cue ball while everything rests; before Start the model has
        // no aim yet, so the line points straight up the table, where the aim starts.
        Repeater {
            model: 10
            Rectangle {
                required property int index
                readonly property real along: (14 + index * 14) * game.zoom
                visible: game.canShoot
                width: 8 * game.zoom
                height: 2
                color: Kit.cream
                opacity: 0.85
                readonly property real aim: game.st.aim !== undefined ? game.st.aim : -Math.PI / 2
                rotation: aim * 180 / Math.PI
                x: (game.st.cueX || 150) * game.zoom + Math.cos(aim) * along - width / 2
                y: (game.st.cueY || 327.6) * game.zoom + Math.sin(aim) * along - height / 2
            }
        }
        Repeater {
            id: ballRow
            model: 7
            Rectangle {
                required property int index
                readonly property var b: game.balls[index]
                objectName: "ball"
                property string tags: "ball" + (index === 0 ? " cue" : "") + (b && !b.on ? " pocketed" : "")
                visible: !!b && b.on
                width: 2 * (game.st.r || 9) * game.zoom
                height: width
                radius: width / 2
                x: b ? b.x * game.zoom - width / 2 : 0
                y: b ? b.y * game.zoom - height / 2 : 0
                color: game.colours[index]
                border.width: 1
                border.color: "#55000000"
                // A glint so the balls read as round.
                Rectangle {
                    x: parent.width * 0.22
                    y: parent.height * 0.18
                    width: parent.width * 0.3
                    height: width
                    radius: width / 2
                    color: "#AAFFFFFF"
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: game.canShoot ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: game.shoot()
        }
    }

    Rectangle {
        id: shootButton
        objectName: "shoot"
        property string tags: "shoot" + (game.canShoot ? " ready" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: table.bottom
        anchors.topMargin: 8
        width: Math.min(200, game.width - 40)
        height: 42
        radius: height / 2
        color: Kit.amber
        opacity: game.canShoot ? 1 : 0.45
        Text {
            anchors.centerIn: parent
            text: T.t("mg.tap")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 20
            color: Kit.navy
        }
        MouseArea {
            anchors.fill: parent
            onPressed: game.shoot()
        }
    }
}
