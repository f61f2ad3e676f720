import QtQuick
import QtQuick.Layouts
import Pirel

// "Alley Capsule Machine": a paid draw of a souvenir. The draw is paid and saved at the tap; the
// ball shakes for 900 ms, then shows the prize, its rarity and whether it is new. A tap while the
// ball shakes is ignored.
ColumnLayout {
    id: sheet
    property Item modal: null
    property var d: Shop.capsuleMachine()
    // The draw being revealed or last revealed: the bridge's answer.
    property var prize: null
    property bool drawing: false
    readonly property Item initialFocus: pull
    objectName: "capsule"
    property string tags: "capsule" + (drawing ? " drawing" : "") + (prize && !drawing ? " shown" : "")
    spacing: 10

    readonly property var rarityColours: ["#9AA5B8", "#4A90D9", "#9B59B6", "#F2A541"]

    function pullIt() {
        if (drawing) return false
        const r = Shop.drawCapsule()
        if (!ScreenFlow.purchased(r, null, true)) return false
        prize = r
        drawing = true
        Kit.sound("tap")
        shake.restart()
        reveal.restart()
        return true
    }

    // The end of the draw: sound, confetti, the toast and the trophies; the sheet shows the prize.
    function finish() {
        if (!drawing) return
        reveal.stop()
        drawing = false
        const r = prize
        if (r.rarity >= 2) {
            Kit.sound("fever")
            Kit.confetti(r.rarity === 3 ? 140 : 60)
        } else {
            Kit.sound("coin", 3)
        }
        if (r.isNew) Kit.showToast(T.t("cap.new", { n: r.name }), "good", 2400)
        else Kit.showToast(T.t("cap.dup", { n: r.name, m: T.money(r.refund) }), "info", 2400)
        ScreenFlow.trophies(r.achievements)
        d = Shop.capsuleMachine()
    }

    Timer { id: reveal; interval: 900; onTriggered: sheet.finish() }

    ShopHead {
        title: "🎰 " + T.t("cap.title")
        sub: sheet.d.desc || ""
        money: sheet.d.money || 0
    }

    // The machine's ball and, once revealed, what came out.
    Rectangle {
        id: ball
        objectName: "capsule-ball"
        property string tags: "capsule-ball" + (sheet.prize && !sheet.drawing ? " r" + sheet.prize.rarity : "")
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 112
        implicitHeight: 112
        radius: 56
        color: sheet.prize && !sheet.drawing ? sheet.rarityColours[sheet.prize.rarity] : "#E6E0D6"
        border.width: 4
        border.color: Kit.navy
        Text {
            anchors.centerIn: parent
            text: sheet.prize && !sheet.drawing ? sheet.prize.icon : "?"
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 52
            color: Kit.navy
        }
        SequentialAnimation {
            id: shake
            loops: 3
            NumberAnimation { target: ball; property: "rotation"; to: -12; duration: Kit.dur(75) }
            NumberAnimation { target: ball; property: "rotation"; to: 12; duration: Kit.dur(150) }
            NumberAnimation { target: ball; property: "rotation"; to: 0; duration: Kit.dur(75) }
        }
    }
    Text {
        objectName: "capsule-result"
        visible: !!sheet.prize && !sheet.drawing
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: sheet.prize ? sheet.prize.rarityName + " · " + sheet.prize.name + (sheet.prize.isNew ? " NEW!" : "") : ""
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 18
        // The common grey is too pale for words on the cream panel.
        color: sheet.prize && sheet.prize.rarity > 0 ? sheet.rarityColours[sheet.prize.rarity] : Kit.navy
        wrapMode: Text.Wrap
    }
    PressButton {
        id: pull
        tags: "capsule-pull" + (sheet.drawing ? " busy" : "")
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: 320
        variant: "primary"
        text: sheet.d.pull || ""
        onActivated: sheet.pullIt()
    }

    GridLayout {
        objectName: "capsule-grid"
        Layout.fillWidth: true
        columns: 6
        columnSpacing: 6
        rowSpacing: 6
        Repeater {
            model: sheet.d.grid || []
            Rectangle {
                required property var modelData
                objectName: "cap-cell"
                property string tags: "cap-cell c-" + modelData.id + (modelData.count > 0 ? " owned" : "")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 48
                radius: 10
                color: modelData.count > 0 ? "#FFFFFF" : "#E6E0D6"
                Accessible.name: modelData.hint
                Text {
                    anchors.centerIn: parent
                    text: modelData.icon
                    font.pixelSize: 22
                    color: "#7a7f95"
                }
                Text {
                    visible: modelData.count > 1
                    anchors { right: parent.right; bottom: parent.bottom; margins: 3 }
                    text: "×" + modelData.count
                    font.pixelSize: 10
                    color: Kit.wood
                }
            }
        }
    }
    Text {
        Layout.fillWidth: true
        text: sheet.d.odds || ""
        font.pixelSize: 11
        color: "#7a7f95"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
