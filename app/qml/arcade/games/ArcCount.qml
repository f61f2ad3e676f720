import QtQuick
import Pirel

// Counting Guests: a parade of guests crosses the yard from right to left; then the question asks
// how many of one kind went by. The number keys 1 to 4 pick the answers in the order shown.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var walking: st.guests || []
    readonly property var answers: st.answers || []
    readonly property bool asking: st.phase === "question" || st.phase === "pause"
    property string status: (st.turn || 1) + " / " + (st.turns || 3)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "1–4"
    readonly property real guestSize: Math.round(Math.min(width * 0.17, 64))
    implicitHeight: Math.round(Math.min(width * 0.9, 340))

    function pieceAt(i) { return i >= 0 && i < answerRow.count ? answerRow.itemAt(i) : null }

    Keys.onPressed: (event) => {
        const n = event.key - Qt.Key_1
        if (n < 0 || n > 8) return
        event.accepted = true
        if (!event.isAutoRepeat) session.input("press", n)
    }

    // The yard: sky over a strip of path the guests walk along.
    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#DDF0F2" }
            GradientStop { position: 0.75; color: Kit.cream }
            GradientStop { position: 1; color: "#F1DEC0" }
        }
        border.width: 2
        border.color: "#22121a33"
    }

    // A fixed set of places; the guests on the way fill the first ones each frame.
    Item {
        anchors.fill: parent
        clip: true
        visible: !game.asking
        Repeater {
            model: 17
            Img {
                required property int index
                readonly property var g: game.walking[index]
                objectName: "guest"
                property string tags: "guest " + (g ? g.type : "none")
                visible: !!g
                width: game.guestSize
                height: game.guestSize
                x: g ? g.x * game.width - width / 2 : 0
                y: g ? g.y * game.height : 0
                name: g ? "cu_" + g.type : ""
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 6
        visible: game.asking
        Img {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(game.height * 0.32)
            height: width
            name: game.st.target ? "cu_" + game.st.target : ""
        }
        Text {
            objectName: "question"
            anchors.horizontalCenter: parent.horizontalCenter
            text: game.st.target ? T.t("cust." + game.st.target) + " ?" : ""
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 24
            color: Kit.navy
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 10
        visible: game.asking
        Repeater {
            id: answerRow
            model: game.answers.length
            Rectangle {
                id: answerButton
                required property int index
                readonly property int value: game.answers[index]
                readonly property bool picked: game.st.picked === index
                readonly property bool isRight: game.st.right === value
                objectName: "answer"
                property string tags: "answer" + (picked ? " picked" : "") + (isRight ? " right" : "")
                width: Math.min(64, (game.width - 40) / 4)
                height: width
                radius: width / 2
                color: isRight ? Kit.teal : picked ? Kit.coral : Kit.amber
                border.width: 2
                border.color: "#33121a33"
                Text {
                    anchors.centerIn: parent
                    text: answerButton.value
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: Math.round(parent.width * 0.5)
                    color: answerButton.isRight || answerButton.picked ? Kit.cream : Kit.navy
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onPressed: game.session.input("press", answerButton.index)
                }
            }
        }
    }
}
