import QtQuick
import Pirel

// Jjimjilbang OX Quiz: the statement on a card with its own six-second bar, the O and X buttons, and
// the verdict line once the question is closed. Keys O and X answer; Left and Right pick a button and
// Space presses it.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property bool open: !!st.open
    readonly property int given: st.given === undefined ? -1 : st.given
    property int chosen: 0
    property string status: "⭕ " + (st.points || 0) + " · ⏱ " + (st.seconds || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "O · X"
    implicitHeight: card.height + 12 + verdict.height + 12 + buttons.height

    function pieceAt(i) { return i === 0 || i === 1 ? buttonItems.itemAt(i) : null }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_O) game.session.input("press", 0)
        else if (event.key === Qt.Key_X) game.session.input("press", 1)
        else if (event.key === Qt.Key_Left) game.chosen = 0
        else if (event.key === Qt.Key_Right) game.chosen = 1
        else if (event.key === Qt.Key_Space) game.session.input("press", game.chosen)
        else return
        event.accepted = true
    }

    Rectangle {
        id: card
        objectName: "quiz-card"
        property string tags: "quiz-card" + (game.open ? " open" : " closed")
        width: parent.width
        height: Math.max(130, question.implicitHeight + 44)
        radius: 14
        color: Kit.cream
        border.width: 2
        border.color: "#22121a33"

        Text {
            id: question
            objectName: "quiz-question"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            text: game.st.n ? "Q" + game.st.k + ". " + T.t("arc.quiz.q" + game.st.n) : ""
            wrapMode: Text.Wrap
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: game.width > 360 ? 21 : 18
            lineHeight: 1.1
            color: Kit.navy
        }
        // The question's own time.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            height: 8
            radius: 4
            color: "#22121a33"
            Rectangle {
                objectName: "quiz-time"
                width: parent.width * (game.st.share || 0)
                height: parent.height
                radius: 4
                color: (game.st.share || 0) < 0.34 ? Kit.coral : Kit.teal
            }
        }
    }

    // The verdict once the question is closed; kept in place beforehand so nothing jumps.
    Item {
        id: verdict
        anchors.top: card.bottom
        anchors.topMargin: 12
        width: parent.width
        height: 30
        Row {
            anchors.centerIn: parent
            spacing: 6
            visible: !game.open && !!game.st.n
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: game.st.right ? "⭕" : "❌"
                font.pixelSize: 20
            }
            Text {
                objectName: "quiz-verdict"
                anchors.verticalCenter: parent.verticalCenter
                text: game.st.right ? T.t("arc.quiz.right") : T.t("arc.quiz.wrong", {a: game.st.answer || ""})
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 20
                color: game.st.right ? Kit.teal : Kit.coral
            }
        }
    }

    Row {
        id: buttons
        anchors.top: verdict.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 18
        Repeater {
            id: buttonItems
            model: ["O", "X"]
            Rectangle {
                id: button
                required property int index
                required property string modelData
                // The right answer lights up once the question is closed; the player's own pick dims
                // when it was wrong.
                readonly property bool isAnswer: !game.open && game.st.answer === modelData
                readonly property bool wasGiven: !game.open && game.given === (index === 0 ? 1 : 0)
                objectName: "quiz-answer"
                property string tags: "quiz-answer " + modelData + (isAnswer ? " answer" : "") + (wasGiven ? " given" : "")
                    + (game.chosen === index ? " chosen" : "")
                width: Math.min(130, (game.width - 18) / 2)
                height: 76
                radius: 18
                color: isAnswer ? Kit.teal : index === 0 ? "#DDEFF4" : "#FBE2DA"
                opacity: !game.open && !isAnswer ? 0.55 : 1
                border.width: game.chosen === index && game.activeFocus ? 4 : 2
                border.color: game.chosen === index && game.activeFocus ? Kit.amber : "#33121a33"
                Text {
                    anchors.centerIn: parent
                    text: button.modelData
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 46
                    color: button.isAnswer ? Kit.cream : button.index === 0 ? Kit.teal : Kit.coral
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onPressed: {
                        game.chosen = button.index
                        game.session.input("press", button.index)
                    }
                }
            }
        }
    }
}
