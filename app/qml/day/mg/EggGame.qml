import QtQuick
import Pirel

// Stone-baked eggs: take each egg off the grill while it is golden brown. Returns {good, gold}.
GameFrame {
    id: mg
    property Item modal: null
    property string tags: "mg mg-egg"
    property bool shown: false
    signal finished(var result)
    icon: "it_egg"
    title: T.t("mg.egg.title")
    keys: "1–6"
    help: T.t("mg.egg.help")
    status: T.t("item.egg") + " " + eggs.good
    over: shown
    grade: T.t(eggs.good >= 5 ? "mg.perfect" : eggs.good >= 3 ? "mg.good" : "mg.miss")
    reward: stockReward("egg", 2 * eggs.good)
    arcadeId: "egg"
    arcadeValue: eggs.good
    onOk: finished({ good: eggs.good, gold: eggs.gold })
    onQuit: finished({ good: eggs.good, gold: eggs.gold })

    EggModel { id: eggs }
    // Keys 1 to 6 take the eggs out, row by row from the top left; Tab and Space reach them too.
    initialFocus: mg
    Keys.onPressed: (event) => {
        const i = event.key - Qt.Key_1
        if (i < 0 || i >= eggs.count) return
        event.accepted = true
        if (!event.isAutoRepeat) grillEggs.itemAt(i).take()
    }
    FrameAnimation {
        running: !eggs.over && !mg.manual
        onTriggered: mg.tick(frameTime)
    }
    function tick(dt) {
        if (eggs.step(dt) > 0) Kit.sound("bad")
        if (eggs.over) resultTimer.start()
    }
    Timer { id: resultTimer; interval: 400; onTriggered: mg.shown = true }

    Rectangle {
        id: grill
        objectName: "grill"
        width: parent.width
        height: 150
        radius: 16
        color: "#3a2a2a"
        Grid {
            anchors.centerIn: parent
            columns: 3
            spacing: 14
            Repeater {
                id: grillEggs
                model: eggs.count
                Rectangle {
                    id: egg
                    required property int index
                    readonly property var modelData: eggs.egg(index, eggs.frame)
                    objectName: "egg"
                    property string tags: "egg" + (modelData.gold ? " gold" : "") + (modelData.ready ? " ready" : "")
                                          + (modelData.state !== "grill" ? " " + modelData.state : "")
                    width: 46; height: 58; radius: 23
                    color: modelData.colour
                    opacity: modelData.state === "grill" ? 1 : 0.25
                    border.width: modelData.ready ? 2 : 0
                    border.color: Kit.paleGold
                    FocusRing {}
                    activeFocusOnTab: modelData.state === "grill"
                    Accessible.role: Accessible.Button
                    Accessible.name: T.t("item.egg")
                    function take() {
                        const r = eggs.tap(index)
                        if (r === "picked") {
                            Kit.sound("pop")
                            Kit.burst(egg, modelData.gold ? "gold" : "sparkle", modelData.gold ? 16 : 6)
                            Kit.floatText(egg, modelData.gold ? "✨" : T.t("mg.good"), "good")
                        } else if (r === "wasted") {
                            Kit.sound("bad")
                            Kit.floatText(egg, T.t("mg.miss"), "bad")
                        }
                    }
                    MouseArea { anchors.fill: parent; onPressed: egg.take() }
                    Keys.onPressed: (e) => { if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) { e.accepted = true; if (!e.isAutoRepeat) egg.take() } }
                }
            }
        }
    }
}
