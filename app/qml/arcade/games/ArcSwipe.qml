import QtQuick
import Pirel

// Folding Towels: the towel shows an arrow; a swipe across it that way folds it. The swipe is
// measured from press to release on the towel and counts once its longer side reaches 25 px; the
// arrow keys answer as well.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    property string status: String(st.points || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← ↑ → ↓"
    readonly property var arrows: ["↑", "→", "↓", "←"]
    readonly property real padSize: Math.round(Math.min(width * 0.72, 250))
    readonly property real minSwipe: 25
    implicitHeight: padSize + 44

    function pieceAt(i) { return i === 0 ? pad : null }

    Keys.onPressed: (event) => {
        const d = [Qt.Key_Up, Qt.Key_Right, Qt.Key_Down, Qt.Key_Left].indexOf(event.key)
        if (d < 0) return
        event.accepted = true
        if (!event.isAutoRepeat) game.session.input("swipe", d)
    }

    // Each answer folds the towel once: a quick squash and back.
    property int answers: st.answers || 0
    onAnswersChanged: foldAnim.restart()
    readonly property bool shaking: !!st.shaking
    onShakingChanged: if (shaking) shakeAnim.restart()

    Rectangle {
        id: pad
        objectName: "towel-pad"
        property string tags: "towel-pad arrow-" + (game.st.arrow !== undefined ? game.st.arrow : -1) + (game.shaking ? " shake" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        width: game.padSize
        height: game.padSize
        radius: 22
        color: "#E8F4F4"
        border.width: 3
        border.color: game.shaking ? Kit.coral : "#332A9D8F"
        transform: [
            Translate { id: shift },
            Scale { id: squash; origin.x: pad.width / 2; origin.y: pad.height / 2 }
        ]

        Img {
            anchors.centerIn: parent
            width: parent.width * 0.62
            height: width
            name: "it_towel"
            opacity: 0.45
        }
        Text {
            objectName: "towel-arrow"
            anchors.centerIn: parent
            text: game.st.arrow !== undefined ? game.arrows[game.st.arrow] : ""
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: Math.round(game.padSize * 0.5)
            color: game.shaking ? Kit.coral : Kit.navy
        }
        MouseArea {
            property real fromX: 0
            property real fromY: 0
            anchors.fill: parent
            cursorShape: Qt.OpenHandCursor
            onPressed: (mouse) => {
                fromX = mouse.x
                fromY = mouse.y
            }
            onReleased: (mouse) => {
                const dx = mouse.x - fromX
                const dy = mouse.y - fromY
                if (Math.max(Math.abs(dx), Math.abs(dy)) < game.minSwipe) return
                game.session.input("swipe", Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 1 : 3) : (dy > 0 ? 2 : 0))
            }
        }
    }
    Text {
        objectName: "swipe-hint"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: "↑ → ↓ ←"
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.ink
        opacity: 0.6
    }

    SequentialAnimation {
        id: shakeAnim
        NumberAnimation { target: shift; property: "x"; to: -10; duration: Kit.dur(50) }
        NumberAnimation { target: shift; property: "x"; to: 10; duration: Kit.dur(100) }
        NumberAnimation { target: shift; property: "x"; to: -6; duration: Kit.dur(60) }
        NumberAnimation { target: shift; property: "x"; to: 0; duration: Kit.dur(40) }
    }
    SequentialAnimation {
        id: foldAnim
        ParallelAnimation {
            NumberAnimation { target: squash; property: "xScale"; to: 0.9; duration: Kit.dur(70) }
            NumberAnimation { target: squash; property: "yScale"; to: 0.9; duration: Kit.dur(70) }
        }
        ParallelAnimation {
            NumberAnimation { target: squash; property: "xScale"; to: 1; duration: Kit.dur(110) }
            NumberAnimation { target: squash; property: "yScale"; to: 1; duration: Kit.dur(110) }
        }
    }
}
