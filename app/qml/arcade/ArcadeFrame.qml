import QtQuick
import QtQuick.Layouts
import Pirel

// The frame every arcade game from the fifth on runs in: its head, the countdown's time bar, the
// status line and the game's area behind a big Start; Quit while it runs (grade 0), and the stars
// with OK once it has its grade. The game's view draws its model; the frame plays what the model
// asks to be heard and seen.
ColumnLayout {
    id: frame
    property Item modal: null
    property string game
    // Fixed by the tour and tests so a staged game is the same every time; 0 draws a fresh one.
    property int seed: 0
    readonly property var head: Arcade.game(game)
    readonly property Item view: loader.item
    property alias session: session
    readonly property bool over: session.grade >= 0
    signal finished(int grade)

    objectName: "arc-frame"
    property string tags: "arc-frame arc-" + game + (over ? " over" : session.started ? " running" : " ready")
    spacing: 8

    ArcadeSession {
        id: session
        game: frame.game
        seed: frame.seed
        onCue: (c) => frame.play(c)
        onFinished: (g) => frame.showResult(g)
    }
    // Tests step the game's frames themselves (tick), as the display would, on their own clock.
    property bool manual: false
    FrameAnimation {
        running: session.running && !frame.manual
        onTriggered: frame.tick(frameTime)
    }
    function tick(dt) { session.frame(dt) }

    RowLayout {
        objectName: "mg-head"
        Layout.fillWidth: true
        Layout.rightMargin: 40
        spacing: 10
        Img { name: frame.head.icon || ""; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text { Layout.fillWidth: true; text: frame.head.title || ""; wrapMode: Text.Wrap; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 21; color: Kit.navy }
            Text { objectName: "mg-help"; Layout.fillWidth: true; text: frame.head.help || ""; wrapMode: Text.Wrap; font.pixelSize: 13; color: Kit.ink }
        }
    }

    // The countdown's remaining share; a game without one keeps the bar full.
    Rectangle {
        objectName: "mg-time"
        property string tags: "mg-time" + (session.countdown > 0 ? "" : " none")
        Layout.fillWidth: true
        implicitHeight: 10
        radius: 5
        color: "#22121a33"
        opacity: session.countdown > 0 ? 1 : 0.35
        Rectangle {
            width: parent.width * session.share
            height: parent.height
            radius: parent.radius
            color: session.share > 0.25 ? Kit.teal : Kit.coral
        }
    }

    Text {
        objectName: "mg-status"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: frame.width
        text: frame.view ? frame.view.status : ""
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 18
        color: Kit.navy
        elide: Text.ElideRight
    }

    Item {
        id: area
        objectName: "mg-body"
        Layout.fillWidth: true
        implicitHeight: frame.view ? frame.view.implicitHeight : 220
        clip: true
        Loader {
            id: loader
            width: area.width
            Component.onCompleted: {
                const name = frame.game.charAt(0).toUpperCase() + frame.game.slice(1)
                setSource("games/Arc" + name + ".qml", { session: session })
            }
        }
        // Until Start the game only shows through a veil.
        Rectangle {
            anchors.fill: parent
            visible: !session.started
            color: "#B3FFF4E0"
            radius: 12
            PressButton {
                id: startButton
                tags: "mg-play"
                anchors.centerIn: parent
                big: true
                variant: "primary"
                text: T.t("mg.play")
                onActivated: frame.start()
            }
            Text {
                objectName: "mg-keys"
                visible: text !== ""
                anchors { horizontalCenter: parent.horizontalCenter; top: startButton.bottom; topMargin: 10 }
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: T.keys(frame.view ? frame.view.keys || "" : "")
                font.pixelSize: 14
                color: Kit.navy
            }
        }
    }

    // Quit while the game runs and the result once it is over share one place, so the game does not
    // move when the one gives way to the other.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(quitButton.implicitHeight, result.implicitHeight)
        PressButton {
            id: quitButton
            tags: "mg-quit"
            visible: !frame.over
            anchors.horizontalCenter: parent.horizontalCenter
            text: T.t("mg.quit")
            onActivated: frame.finished(0)
        }
        ColumnLayout {
            id: result
            objectName: "mg-result"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: frame.over
            spacing: 4
            Text {
                objectName: "mg-grade"
                Layout.alignment: Qt.AlignHCenter
                text: Arcade.starsText(session.grade)
                font.pixelSize: 34
                color: Kit.amber
            }
            PressButton {
                id: okButton
                tags: "mg-ok"
                Layout.alignment: Qt.AlignHCenter
                variant: "primary"
                text: T.t("ui.ok")
                onActivated: frame.finished(session.grade)
            }
        }
    }

    Component.onCompleted: startButton.forceActiveFocus()

    function start() {
        if (session.started) return
        // The game takes the keyboard before Start hides: focus lost to a hidden button would be
        // handed to the modal's first button (Quit), and the next Space would quit.
        if (view) view.forceActiveFocus()
        if (!session.start()) {
            startButton.forceActiveFocus()
            return
        }
        Kit.sound("tap")
    }

    function play(c) {
        if (c.sound) Kit.sound(c.sound, c.level)
        if (c.vibrate.length > 0) Kit.vibrate(c.vibrate.length === 1 ? c.vibrate[0] : c.vibrate)
        const piece = c.at >= 0 && view && view.pieceAt ? view.pieceAt(c.at) : null
        const where = piece || area
        if (c.fx && c.count > 0) Kit.burst(where, c.fx, c.count)
        if (c.text) Kit.floatText(where, c.literal ? c.text : T.t(c.text), c.textKind || "info")
    }

    function showResult(g) {
        Kit.sound(g === 3 ? "goal" : g > 0 ? "coin" : "bad", g)
        // A key the player was hammering as the game ended must not press OK unseen: the result
        // stands a moment before OK takes the keyboard (and OK never acts on a repeat).
        okFocus.start()
    }
    Timer { id: okFocus; interval: Kit.resultFocusMs; onTriggered: okButton.forceActiveFocus() }

    // Escape: Quit while the game is to be played or runs, OK once its result shows.
    function leave() {
        frame.finished(frame.over ? session.grade : 0)
    }
}
