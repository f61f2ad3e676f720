import QtQuick
import Pirel

// Karaoke Pitch: the karaoke room's stage with the scrolling melody line and the singer's dot, and
// the hold button (held down with the pointer or with Space) that lifts the dot.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property bool onPitch: !!st.onPitch
    readonly property bool held: !!st.held
    property string status: (st.percent || 0) + "%"
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "Space"
    // The stage is drawn in its own pixels and scaled to the width, a little larger on a wide window.
    readonly property real k: Math.min(width / 300, 1.1)
    implicitHeight: Math.round(260 * k) + 10 + holdButton.height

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

    Item {
        id: frameBox
        width: 300 * game.k
        height: 260 * game.k
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0; color: "#2B1E4A" }
                GradientStop { position: 1; color: Kit.navy }
            }
        }
        Img {
            name: "room_karaoke"
            width: parent.width * 0.34
            height: width
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            opacity: 0.22
        }

        Item {
            id: stage
            objectName: "sing-stage"
            property string tags: "sing-stage" + (game.onPitch ? " on-pitch" : "")
            width: 300
            height: 260
            transformOrigin: Item.TopLeft
            scale: game.k

            // Faint staff lines.
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    x: 0
                    width: 300
                    y: 50 + index * 40
                    height: 1
                    color: "#22FFF4E0"
                }
            }

            // The melody: a soft band as wide as the pitch reach under the line itself.
            Canvas {
                id: melody
                anchors.fill: parent
                readonly property var line: game.st.line || []
                onLineChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    if (line.length < 2) return
                    ctx.lineCap = "round"
                    ctx.lineJoin = "round"
                    const trace = () => {
                        ctx.beginPath()
                        ctx.moveTo(0, line[0])
                        for (let i = 1; i < line.length; ++i) ctx.lineTo(i * 10, line[i])
                        ctx.stroke()
                    }
                    ctx.strokeStyle = "rgba(242, 165, 65, 0.25)"
                    ctx.lineWidth = 2 * (game.st.reach || 16)
                    trace()
                    ctx.strokeStyle = Kit.amber
                    ctx.lineWidth = 4
                    trace()
                }
            }

            // The singer's column and dot.
            Rectangle {
                x: (game.st.singerX || 80) - 1
                width: 2
                height: 260
                color: "#33FFF4E0"
            }
            Rectangle {
                objectName: "sing-dot"
                property string tags: "sing-dot" + (game.onPitch ? " on-pitch" : "")
                width: 24
                height: 24
                radius: 12
                x: (game.st.singerX || 80) - width / 2
                y: (game.st.y === undefined ? 130 : game.st.y) - height / 2
                color: game.onPitch ? Kit.teal : Kit.coral
                border.width: 3
                border.color: Kit.cream
                scale: game.onPitch ? 1.15 : 1
                Behavior on scale { NumberAnimation { duration: 120 } }
            }
            Text {
                x: (game.st.singerX || 80) + 16
                y: (game.st.y === undefined ? 130 : game.st.y) - 14
                visible: game.onPitch
                text: "♪"
                font.pixelSize: 22
                color: Kit.teal
            }
        }
    }

    Rectangle {
        id: holdButton
        objectName: "mg-hold"
        property string tags: "mg-hold" + (game.held ? " held" : "")
        anchors.top: frameBox.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 220)
        height: 54
        radius: height / 2
        color: game.held ? Qt.darker(Kit.amber, 1.15) : Kit.amber
        scale: game.held ? 0.96 : 1
        Row {
            anchors.centerIn: parent
            spacing: 6
            Text { text: "🎤"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: T.t("mg.hold")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 24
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
