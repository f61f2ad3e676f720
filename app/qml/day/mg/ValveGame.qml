import QtQuick
import Pirel

// Tighten the valve: tap while the needle is in the green, three turns. Returns the hits.
GameFrame {
    id: mg
    property Item modal: null
    property string tags: "mg mg-valve"
    signal finished(var result)
    initialFocus: tapButton
    icon: "it_wrench"
    title: T.t("mg.boiler.title")
    keys: "Space"
    help: T.t("mg.boiler.help")
    status: Math.min(3, valve.turn + 1) + " / 3"
    over: valve.over
    grade: T.t(valve.hits === 3 ? "mg.perfect" : valve.hits > 0 ? "mg.good" : "mg.miss")
    reward: T.t("boiler.health") + " +" + [12, 35, 60, 90][valve.hits]
    arcadeId: "valve"
    arcadeValue: valve.hits
    onOk: finished(valve.hits)
    onQuit: finished(valve.hits)

    ValveModel { id: valve }
    FrameAnimation {
        running: !valve.over && !mg.manual
        onTriggered: mg.tick(frameTime)
    }
    function tick(dt) { valve.step(dt) }

    Column {
        width: parent.width
        spacing: 10
        Item {
            id: gauge
            objectName: "gauge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240; height: 130
            Canvas {
                anchors.fill: parent
                property real zs: valve.zoneStart
                property real zw: valve.zoneWidth
                onZsChanged: requestPaint()
                onZwChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const cx = width / 2, cy = height - 8, r = 110
                    ctx.lineWidth = 18
                    ctx.strokeStyle = "#3a2a2a"
                    ctx.beginPath(); ctx.arc(cx, cy, r, Math.PI, 2 * Math.PI); ctx.stroke()
                    ctx.strokeStyle = "#2A9D8F"
                    ctx.beginPath(); ctx.arc(cx, cy, r, (zs - 90) * Math.PI / 180, (zs + zw - 90) * Math.PI / 180); ctx.stroke()
                }
            }
            Item { objectName: "gauge-zone"; property string tags: "gauge-zone"; visible: false }
            Rectangle {
                objectName: "gauge-needle"
                width: 4; height: 100; radius: 2
                color: Kit.coral
                x: gauge.width / 2 - 2
                y: gauge.height - 8 - height
                transformOrigin: Item.Bottom
                rotation: valve.angle
            }
            Rectangle { objectName: "gauge-hub"; width: 18; height: 18; radius: 9; color: Kit.navy; x: gauge.width / 2 - 9; y: gauge.height - 17 }
            MouseArea { anchors.fill: parent; onPressed: mg.tap() }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Repeater {
                id: pips
                model: 3
                Rectangle {
                    required property int index
                    property string result: ""
                    objectName: "pip"
                    property string tags: "pip" + (result ? " " + result : "")
                    width: 18; height: 18; radius: 9
                    color: result === "ok" ? Kit.teal : result === "bad" ? Kit.coral : "#33121a33"
                }
            }
        }
        PressButton {
            id: tapButton
            tags: "mg-tap"
            // Hidden but in its place once the game is over, so the panel does not jump.
            opacity: valve.over ? 0 : 1
            enabled: !valve.over
            anchors.horizontalCenter: parent.horizontalCenter
            big: true
            variant: "primary"
            text: T.t("mg.tap")
            onActivated: mg.tap()
        }
    }

    function tap() {
        const turn = valve.turn
        const r = valve.tap()
        if (r < 0) return
        pips.itemAt(turn).result = r === 1 ? "ok" : "bad"
        Kit.sound("valve", r === 1 ? 1 : 0)
        Kit.vibrate(r === 1 ? 25 : [40, 30, 40])
        Kit.floatText(gauge, T.t(r === 1 ? "mg.good" : "mg.miss"), r === 1 ? "good" : "bad")
        if (r === 1) Kit.burst(gauge, "steam", 10)
    }
}
