import QtQuick
import Pirel

// The lucky roulette: the wheel with its fixed pin, the result line, Spin and Close. The prize values
// are fixed when the sheet opens; each spin is paid and saved when it is drawn, before the wheel stops.
Column {
    id: sheet
    property Item modal: null
    readonly property var segments: Hub.openRoulette()
    // The count on the Spin button, brought up to date once a spin is over.
    property int spinsShown: Hub.spins()
    property bool spinning: false
    property real angle: 0
    property string result: ""
    property int ticksLeft: 0
    property var pending: null
    signal done()

    objectName: "roulette"
    property string tags: "roulette" + (spinning ? " spinning" : "")
    // Enter spins at once; with no spins left, it closes.
    readonly property Item initialFocus: spinsShown > 0 ? spinButton : closeButton
    spacing: 14

    function spin() {
        if (spinning || spinsShown <= 0) return false
        const r = Hub.spinRoulette()
        if (!r.ok) return false
        spinning = true
        pending = r
        result = ""
        turn.from = angle
        turn.to = Hub.rouletteTurn(angle, r.segment)
        turn.restart()
        Kit.sound("tap")
        ticksLeft = 15
        ticker.restart()
        resultTimer.restart()
        return true
    }

    function finish() {
        const r = pending
        spinning = false
        spinsShown = Hub.spins()
        // The last spin disables Spin: the keyboard moves on to Close instead of staying on nothing.
        if (spinsShown <= 0 && spinButton.activeFocus) closeButton.forceActiveFocus()
        result = T.t("roul.won") + " " + r.label
        pop.restart()
        if (r.jackpot) {
            Kit.confetti(120)
            Kit.sound("fever")
            Kit.vibrate([60, 40, 60, 40, 120])
        } else {
            Kit.confetti(30)
            Kit.sound("goal")
        }
    }

    // A still of a won segment (the scripted tour): no spin is spent.
    function stage(segment) {
        angle = Hub.rouletteTurn(0, segment) - 5 * 360
        result = T.t("roul.won") + " " + segments[segment].label
    }

    function close() {
        if (spinning) return false
        done()
        return true
    }

    NumberAnimation {
        id: turn
        target: sheet
        property: "angle"
        duration: Kit.dur(3600)
        easing.type: Easing.OutCubic
    }
    Timer {
        id: ticker
        interval: 180
        repeat: true
        onTriggered: {
            Kit.sound("tap")
            sheet.ticksLeft -= 1
            if (sheet.ticksLeft <= 0) stop()
        }
    }
    Timer {
        id: resultTimer
        interval: 3700
        onTriggered: sheet.finish()
    }

    Text {
        width: sheet.width
        text: "🎰 " + T.t("roul.title")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.navy
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        width: sheet.width
        height: wheel.height + 34
        RouletteWheel {
            id: wheel
            width: Math.min(300, sheet.width - 24)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            segments: sheet.segments
            angle: sheet.angle
        }
    }
    Text {
        id: resultLine
        objectName: "roul-result"
        property string tags: "roul-result" + (text !== "" ? " won" : "")
        width: sheet.width
        height: Math.max(implicitHeight, 30)
        text: sheet.result
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 22
        color: Kit.coral
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        SequentialAnimation {
            id: pop
            NumberAnimation { target: resultLine; property: "scale"; from: 0.6; to: 1.15; duration: Kit.dur(180); easing.type: Easing.OutQuad }
            NumberAnimation { target: resultLine; property: "scale"; to: 1; duration: Kit.dur(160) }
        }
    }
    Row {
        width: sheet.width
        spacing: 10
        PressButton {
            id: spinButton
            tags: "roul-spin primary"
            width: (sheet.width - 10) * 0.6
            variant: "primary"
            enabled: sheet.spinsShown > 0
            opacity: enabled && !sheet.spinning ? 1 : 0.45
            text: T.t("roul.spin", { n: sheet.spinsShown })
            onActivated: sheet.spin()
        }
        PressButton {
            id: closeButton
            tags: "roul-close"
            width: (sheet.width - 10) * 0.4
            opacity: sheet.spinning ? 0.45 : 1
            text: T.t("ui.close")
            onActivated: sheet.close()
        }
    }
}
