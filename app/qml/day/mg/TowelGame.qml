import QtQuick
import Pirel

// Folding the sheep-head towel: watch the arrows, then repeat them. Returns the towels.
GameFrame {
    id: mg
    property Item modal: null
    property string tags: "mg mg-towel"
    property bool shown: false
    property int showing: -1
    signal finished(var result)
    initialFocus: playButton
    signal secretFound()
    icon: "it_towel"
    title: T.t("mg.towel.title")
    keys: "← ↑ → ↓"
    help: T.t("mg.towel.help")
    status: towel.phase === "show" ? T.t("mg.watch") : towel.phase === "input" ? T.t("mg.your") : ""
    over: shown
    grade: T.t(towel.sequences >= 3 ? "mg.perfect" : towel.sequences >= 1 ? "mg.good" : "mg.miss")
    reward: stockReward("towel", towel.towels)
    arcadeId: "towel"
    arcadeValue: towel.towels
    onOk: finished(towel.towels)
    onQuit: finished(towel.towels)

    TowelModel {
        id: towel
        onSecret: {
            stage.rainbow = true
            mg.secretFound()
        }
    }
    readonly property var arrows: ["↑", "→", "↓", "←"]
    readonly property var names: ["up", "right", "down", "left"]

    // The arrow keys press the pad's arrows, from Start on (and before it, for the secret).
    Keys.onPressed: (event) => {
        const i = [Qt.Key_Up, Qt.Key_Right, Qt.Key_Down, Qt.Key_Left].indexOf(event.key)
        if (i < 0) return
        event.accepted = true
        if (!event.isAutoRepeat) mg.press(i)
    }

    // Shows the sequence one arrow every 420 ms, then hands over to the player 300 ms later.
    function show() {
        // Start goes away: the keyboard stays with the game, not with a button that is gone.
        if (playButton.activeFocus) mg.forceActiveFocus()
        towel.showNext()
        showing = 0
        lightTimer.start()
    }
    Timer {
        id: lightTimer
        interval: 420
        onTriggered: {
            const seq = towel.sequence
            if (mg.showing < seq.length) {
                mg.light(seq[mg.showing])
                mg.showing += 1
                lightTimer.start()
            } else {
                inputTimer.start()
            }
        }
    }
    Timer { id: inputTimer; interval: 300; onTriggered: towel.beginInput() }
    Timer { id: nextTimer; interval: 500; onTriggered: mg.show() }
    Timer { id: endTimer; onTriggered: mg.shown = true }

    function light(i) {
        pad.itemAt(i).lit()
        Kit.sound("tap")
    }

    function press(i) {
        const r = towel.tap(i)
        if (r !== "ignored") light(i)
        if (r === "wrong") {
            Kit.sound("bad")
            Kit.vibrate([40, 30, 40])
            stage.shake()
            endTimer.interval = 500
            endTimer.start()
        } else if (r === "sequence") {
            Kit.sound("pop")
            Kit.burst(stage, "sparkle", 8)
            nextTimer.start()
        } else if (r === "all") {
            Kit.sound("pop")
            Kit.burst(stage, "sparkle", 8)
            endTimer.interval = 400
            endTimer.start()
        }
    }

    Column {
        width: parent.width
        spacing: 10
        Rectangle {
            id: stage
            objectName: "towel-stage"
            property bool rainbow: false
            property string tags: "towel-stage" + (rainbow ? " rainbow" : "")
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200; height: 110; radius: 14
            color: rainbow ? "#f7d6f0" : "#e8f4f4"
            transform: Translate { id: shift }
            function shake() { shakeAnim.restart() }
            SequentialAnimation {
                id: shakeAnim
                NumberAnimation { target: shift; property: "x"; to: -8; duration: Kit.dur(60) }
                NumberAnimation { target: shift; property: "x"; to: 8; duration: Kit.dur(120) }
                NumberAnimation { target: shift; property: "x"; to: 0; duration: Kit.dur(60) }
            }
            Img {
                objectName: "towel-img"
                anchors.centerIn: parent
                width: 70 + 30 * towel.fold; height: width
                name: "it_towel"
                rotation: 90 * towel.fold
            }
        }
        Grid {
            objectName: "pad"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            spacing: 8
            Repeater {
                id: pad
                model: 4
                PressButton {
                    id: arrowBtn
                    required property int index
                    property bool on: false
                    tags: "pad-" + mg.names[index] + (on ? " lit" : "")
                    text: mg.arrows[index]
                    implicitWidth: 60
                    variant: on ? "primary" : "plain"
                    Accessible.name: mg.names[index]
                    function lit() { on = true; litTimer.restart() }
                    Timer { id: litTimer; interval: 260; onTriggered: arrowBtn.on = false }
                    onActivated: mg.press(index)
                }
            }
        }
        // Play keeps its place once pressed, so the pad above does not jump.
        PressButton {
            id: playButton
            tags: "mg-play"
            opacity: towel.phase === "idle" ? 1 : 0
            enabled: towel.phase === "idle"
            anchors.horizontalCenter: parent.horizontalCenter
            variant: "primary"
            text: T.t("mg.play")
            onActivated: mg.show()
        }
    }
}
