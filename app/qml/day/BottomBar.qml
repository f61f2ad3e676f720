import QtQuick
import QtQuick.Layouts
import Pirel

// The bottom bar: the snack bar with today's stock, the laundry and the boiler.
Rectangle {
    id: bar
    objectName: "bottom"
    property string tags: "bottom three"
    readonly property var hud: Day.hud
    property alias snackButton: snackBtn
    property alias washButton: washBtn
    property alias boilerButton: boilerBtn
    signal snack()
    signal wash(Item button)
    signal boiler(Item button)
    color: Kit.navy
    implicitHeight: 88

    // The refusal shake of a bar button.
    function shake(which) {
        const b = which === "snack" ? snackBtn : which === "wash" ? washBtn : boilerBtn
        b.shakeAnim.restart()
    }

    component BarButton: Rectangle {
        id: bb
        property string tags
        property alias shakeAnim: shakeA
        signal pressed()
        objectName: tags.split(" ")[0]
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 12
        color: "#2a3760"
        border.width: 1
        border.color: tags.indexOf(" broken") >= 0 ? Kit.danger : tags.indexOf(" pulse") >= 0 || tags.indexOf(" full") >= 0 ? Kit.amber : "#44FFF4E0"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        transform: Translate { id: shift }
        FocusRing {}
        SequentialAnimation {
            id: shakeA
            loops: 1
            NumberAnimation { target: shift; property: "x"; to: -6; duration: Kit.dur(60) }
            NumberAnimation { target: shift; property: "x"; to: 6; duration: Kit.dur(120) }
            NumberAnimation { target: shift; property: "x"; to: 0; duration: Kit.dur(60) }
        }
        MouseArea { anchors.fill: parent; onPressed: if (Kit.pressAllowed(bb)) bb.pressed() }
        Keys.onPressed: (e) => { if ((e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) && !e.isAutoRepeat) { e.accepted = true; bb.pressed() } }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6

        BarButton {
            id: snackBtn
            tags: "bar-btn snack" + (hud.pulse ? " pulse" : "")
            Layout.preferredWidth: 2
            Accessible.name: T.t("bar.snack")
            onPressed: bar.snack()
            Column {
                anchors.fill: parent
                anchors.margins: 5
                spacing: 3
                Text { text: T.t("bar.snack"); color: Kit.cream; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 14 }
                Flow {
                    objectName: "stock-row"
                    width: parent.width
                    spacing: 4
                    Repeater {
                        model: Day.stockRow
                        Row {
                            required property var modelData
                            objectName: "stock"
                            property string tags: "stock" + (modelData.trend ? " trend" : "") + (modelData.n <= 0 ? " empty" : "")
                            spacing: 1
                            Img { name: "it_" + modelData.id; width: 18; height: 18; opacity: modelData.n <= 0 ? 0.4 : 1 }
                            Text { text: modelData.n; color: modelData.n <= 0 ? Kit.coral : Kit.cream; font.pixelSize: 12 }
                        }
                    }
                }
            }
        }
        BarButton {
            id: washBtn
            tags: "bar-btn wash" + (hud.full ? " full" : "") + (hud.washing ? " washing" : "")
            Accessible.name: T.t("bar.wash")
            onPressed: bar.wash(washBtn)
            Column {
                anchors.centerIn: parent
                spacing: 3
                Text { text: T.t("bar.wash"); color: Kit.cream; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 14; anchors.horizontalCenter: parent.horizontalCenter }
                Row {
                    objectName: "wash-n"
                    anchors.horizontalCenter: parent.horizontalCenter
                    Img { name: "it_towel"; width: 18; height: 18 }
                    Text { text: hud.dirty !== undefined ? hud.dirty : "0"; color: Kit.cream; font.pixelSize: 13 }
                }
                Rectangle {
                    width: 70; height: 6; radius: 3; color: "#33FFF4E0"
                    Rectangle { width: parent.width * (hud.washFrac || 0); height: 6; radius: 3; color: hud.washing ? Kit.sky : Kit.amber }
                }
            }
        }
        BarButton {
            id: boilerBtn
            tags: "bar-btn boiler" + (hud.broken ? " broken" : "") + (hud.low ? " low" : "")
            Accessible.name: T.t("bar.boiler")
            onPressed: bar.boiler(boilerBtn)
            Column {
                anchors.centerIn: parent
                spacing: 2
                Img { name: "room_boiler"; width: 40; height: 28; anchors.horizontalCenter: parent.horizontalCenter }
                Text { text: T.t("bar.boiler"); color: hud.broken ? Kit.coral : Kit.cream; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 13; anchors.horizontalCenter: parent.horizontalCenter }
                Rectangle {
                    width: 70; height: 6; radius: 3; color: "#33FFF4E0"
                    Rectangle { width: parent.width * (hud.boiler || 0); height: 6; radius: 3; color: hud.broken || hud.low ? Kit.coral : Kit.teal }
                }
            }
        }
    }
}
