import QtQuick
import QtQuick.Layouts
import Pirel

// The picker of one decoration slot: clear it (no refund), or place a decoration there (replacing
// the one in it, without refund).
ColumnLayout {
    id: sheet
    property Item modal: null
    property string room
    property int slot: 0
    // Redraws the room's decoration box and the facilities sheet.
    property var after: null
    property var d: Shop.decoSlot(room, slot)
    objectName: "deco-picker"
    property string tags: "deco-picker r-" + room + " k-" + slot
    spacing: 8

    function done() {
        if (after) after()
        if (modal) modal.close()
    }

    ShopHead {
        title: sheet.d.title || ""
        showMoney: false
    }

    ShopRow {
        visible: !!sheet.d.held
        r: ({ id: "remove", icon: "🧹", title: T.t("deco.remove"), caption: T.t("deco.removeD"), tags: "remove",
              btn: T.t("deco.remove"), enabled: true, variant: "plain" })
        onAct: {
            if (!Shop.removeDeco(sheet.room, sheet.slot).ok) return
            Kit.sound("tap")
            sheet.done()
        }
    }

    Repeater {
        model: sheet.d.rows || []
        ShopRow {
            required property var modelData
            r: modelData
            onAct: if (ScreenFlow.shop().buy(r, null)) sheet.done()
        }
    }
}
