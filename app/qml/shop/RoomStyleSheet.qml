import QtQuick
import QtQuick.Layouts
import Pirel

// "Room Interior" of one room: its theme (a new one replaces the old without refund) and its two
// decoration slots, each opening the slot's picker.
ColumnLayout {
    id: sheet
    property Item modal: null
    property string room
    // Redraws the facilities sheet underneath.
    property var after: null
    property var d: Shop.roomStyle(room)
    objectName: "room-style"
    property string tags: "room-style r-" + room
    spacing: 8

    function redraw() {
        d = Shop.roomStyle(room)
        if (after) after()
    }

    ShopHead {
        title: T.t("theme.title")
        sub: sheet.d.sub || ""
        img: "room_" + sheet.room
        showMoney: false
    }

    Repeater {
        model: sheet.d.themes || []
        ShopRow {
            required property var modelData
            r: modelData
            onAct: {
                if (!ScreenFlow.shop().buy(r, sheet.after)) return
                if (sheet.modal) sheet.modal.close()
            }
        }
    }

    Rectangle {
        objectName: "deco-box"
        property string tags: "deco-box"
        Layout.fillWidth: true
        Layout.topMargin: 6
        implicitHeight: box.implicitHeight + 24
        radius: 16
        color: "#FFF1D6"
        ColumnLayout {
            id: box
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
            Text {
                text: "🪴 " + T.t("deco.title")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 18
                color: Kit.navy
            }
            Text {
                Layout.fillWidth: true
                text: T.t("deco.d")
                font.pixelSize: 12
                color: Kit.ink
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: sheet.d.slots || []
                    PressButton {
                        id: slotBtn
                        required property var modelData
                        tags: "deco-slot k-" + modelData.slot + (modelData.id ? " d-" + modelData.id : " empty")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: slotCol.implicitHeight + 16
                        radius: 14
                        text: ""
                        Accessible.name: modelData.name
                        onActivated: ScreenFlow.shop().showDecoSlot(sheet.room, modelData.slot, sheet.redraw)
                        Column {
                            id: slotCol
                            anchors.centerIn: parent
                            width: parent.width - 12
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: slotBtn.modelData.icon
                                font.pixelSize: 26
                                color: Kit.navy
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: slotBtn.modelData.name
                                font.pixelSize: 13
                                color: Kit.navy
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
