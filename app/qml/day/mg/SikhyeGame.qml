import QtQuick
import Pirel

// Pouring sikhye: hold to pour, release right on the line; three pours. Returns the score.
GameFrame {
    id: mg
    property Item modal: null
    property string tags: "mg mg-sikhye"
    signal finished(var result)
    initialFocus: hold
    icon: "it_sikhye"
    title: T.t("mg.sikhye.title")
    keys: "Space"
    help: T.t("mg.sikhye.help")
    status: Math.min(3, cup.pour + 1) + " / 3"
    over: cup.over
    grade: T.t(cup.score >= 10 ? "mg.perfect" : cup.score >= 4 ? "mg.good" : "mg.miss")
    reward: stockReward("sikhye", cup.score)
    arcadeId: "sikhye"
    arcadeValue: cup.score
    onOk: finished(cup.score)
    onQuit: finished(cup.score)

    SikhyeModel { id: cup }
    FrameAnimation {
        running: !cup.over && !mg.manual
        onTriggered: mg.tick(frameTime)
    }
    function tick(dt) {
        const points = cup.step(dt)
        if (points >= 0) mg.scored(points)
    }

    function scored(points) {
        Kit.sound("valve", points > 0 ? 1 : 0)
        Kit.vibrate(points > 0 ? 20 : [30, 20, 30])
        Kit.floatText(glass, T.t(points === 2 ? "mg.perfect" : points === 1 ? "mg.good" : "mg.miss"), points > 0 ? "good" : "bad")
        if (points === 2) Kit.burst(glass, "sparkle", 10)
    }

    Column {
        width: parent.width
        spacing: 12
        Rectangle {
            id: glass
            objectName: "cup"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110; height: 150
            radius: 10
            color: "#fffdf6"
            border.width: 3
            border.color: Kit.navy
            clip: true
            // The drink fills the inside of the glass; the outline stays drawn over its edge.
            Rectangle {
                objectName: "cup-fill"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: glass.border.width }
                height: (parent.height - 2 * glass.border.width) * Math.min(100, cup.fill * 100) / 100
                radius: Math.max(0, glass.radius - glass.border.width)
                color: "#e9c98f"
            }
            Rectangle {
                objectName: "cup-line"
                width: parent.width; height: 2
                y: glass.border.width + (parent.height - 2 * glass.border.width) * (1 - cup.line) - 1
                color: Kit.coral
            }
            Text { objectName: "cup-rice"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; text: "·.·.·"; color: "#fff4e0" }
        }
        Rectangle {
            id: hold
            objectName: "hold"
            property string tags: "hold" + (cup.pouring ? " on" : "")
            // Hidden but in its place once the game is over, so the panel does not jump.
            opacity: cup.over ? 0 : 1
            enabled: !cup.over
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200; height: 60; radius: 30
            color: cup.pouring ? Kit.coral : Kit.amber
            activeFocusOnTab: true
            FocusRing {}
            Accessible.role: Accessible.Button
            Accessible.name: T.t("mg.hold")
            Text { anchors.centerIn: parent; text: T.t("mg.hold"); font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 22; color: Kit.navy }
            function down() { if (cup.press()) Kit.sound("splash") }
            function up() {
                const points = cup.release()
                if (points >= 0) mg.scored(points)
            }
            MouseArea {
                anchors.fill: parent
                onPressed: hold.down()
                onReleased: hold.up()
                onCanceled: hold.up()
                onExited: if (pressed) hold.up()
            }
            Keys.onPressed: (e) => { if ((e.key === Qt.Key_Space || e.key === Qt.Key_Return || e.key === Qt.Key_Enter) && !e.isAutoRepeat) { e.accepted = true; hold.down() } }
            Keys.onReleased: (e) => { if ((e.key === Qt.Key_Space || e.key === Qt.Key_Return || e.key === Qt.Key_Enter) && !e.isAutoRepeat) { e.accepted = true; hold.up() } }
        }
    }
}
