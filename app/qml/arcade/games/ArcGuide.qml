import QtQuick
import Pirel

// Guide the Guest: the guest with its name and a line about it, the turn's own 4.5 s bar, and three
// room cards to send it to (keys 1 to 3). Once the turn closes the right room is ringed in teal and a
// wrong pick shakes in coral.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var rooms: st.rooms || []
    readonly property int picked: st.picked === undefined ? -1 : st.picked
    readonly property int answer: st.answer === undefined ? -1 : st.answer
    property string status: (st.turn || 1) + " / " + (st.turns || 10)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "1–3"

    readonly property real w: Math.min(width, 440)
    readonly property int gap: 8
    readonly property real card: Math.floor((w - 2 * gap) / 3)
    implicitHeight: column.implicitHeight

    function pieceAt(i) { return i >= 0 && i < 3 ? choices.itemAt(i) : null }

    Keys.onPressed: (event) => {
        const n = event.key - Qt.Key_1
        if (n >= 0 && n < 3) {
            event.accepted = true
            if (!event.isAutoRepeat) session.input("press", n)
        }
    }

    Column {
        id: column
        width: game.w
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Rectangle {
            objectName: "guide-guest"
            property string tags: "guide-guest " + (game.st.guest || "")
            width: parent.width
            height: 92
            radius: 14
            color: "#FFFFFF"
            border.width: 2
            border.color: "#33121a33"
            Img {
                id: face
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                width: 76
                height: 76
                name: game.session.started && game.st.guest ? "cu_" + game.st.guest : ""
            }
            Column {
                anchors { left: face.right; leftMargin: 8; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                spacing: 2
                visible: game.session.started
                Text {
                    width: parent.width
                    text: game.st.guest ? T.t("cust." + game.st.guest) : ""
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 18
                    color: Kit.navy
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: game.st.guest ? T.t("cust." + game.st.guest + ".desc") : ""
                    font.pixelSize: 12
                    color: Kit.ink
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }

        // The turn's own time: full at the guest's arrival, empty when it gives up.
        Rectangle {
            objectName: "guide-time"
            width: parent.width
            height: 8
            radius: 4
            color: "#22121a33"
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, game.st.share === undefined ? 1 : game.st.share))
                height: parent.height
                radius: parent.radius
                color: (game.st.share || 0) > 0.3 ? Kit.amber : Kit.coral
            }
        }

        Row {
            spacing: game.gap
            Repeater {
                id: choices
                model: 3
                Rectangle {
                    id: choice
                    required property int index
                    readonly property string room: game.rooms[index] || ""
                    readonly property bool isRight: game.answer === index
                    readonly property bool wrong: game.picked === index && game.answer !== index
                    objectName: "guide-room"
                    property string tags: "guide-room " + room + (isRight ? " right" : "") + (wrong ? " wrong" : "")
                    width: game.card
                    height: game.card * 0.62 + 44
                    radius: 12
                    color: wrong ? "#F6D3C9" : isRight ? "#DDF1EE" : "#FFFFFF"
                    border.width: isRight || wrong ? 3 : 2
                    border.color: isRight ? Kit.teal : wrong ? Kit.coral : "#33121a33"

                    transform: Translate { id: shift }
                    onWrongChanged: if (wrong) shakeAnim.restart()
                    SequentialAnimation {
                        id: shakeAnim
                        NumberAnimation { target: shift; property: "x"; to: -7; duration: Kit.dur(50) }
                        NumberAnimation { target: shift; property: "x"; to: 7; duration: Kit.dur(100) }
                        NumberAnimation { target: shift; property: "x"; to: 0; duration: Kit.dur(60) }
                    }

                    Img {
                        id: pic
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                        width: parent.width - 14
                        height: game.card * 0.62 - 6
                        name: game.session.started && choice.room ? "room_" + choice.room : ""
                    }
                    Text {
                        anchors { left: parent.left; right: parent.right; top: pic.bottom; bottom: parent.bottom; margins: 4 }
                        visible: game.session.started
                        text: choice.room ? T.t("room." + choice.room) : ""
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 14
                        color: Kit.navy
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                    }
                    Text {
                        anchors { left: parent.left; top: parent.top; margins: 5 }
                        text: choice.index + 1
                        font.pixelSize: 11
                        color: Kit.ink
                        opacity: 0.5
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onPressed: game.session.input("press", choice.index)
                    }
                }
            }
        }
    }
}
