import QtQuick
import QtQuick.Layouts
import Pirel

// "Staff Management": the staff list (duty, fatigue, perks, outfits), the staff dinner, and hiring
// and dismissing part-timers. Every change is drawn again and saved at once.
ColumnLayout {
    id: sheet
    property Item modal: null
    property var d: Shop.staffSheet()
    objectName: "staff-sheet"
    property string tags: "staff-sheet"
    spacing: 8

    function redraw() {
        d = Shop.staffSheet()
        staff.redraw()
    }

    function dismiss(index) {
        Kit.confirm(T.t("alba.fireConfirm"), function() {
            if (!Shop.dismiss(index).ok) return
            Kit.sound("tap")
            sheet.redraw()
        }, null)
    }

    component Heading: Text {
        Layout.fillWidth: true
        Layout.topMargin: 6
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 19
        color: Kit.navy
        wrapMode: Text.Wrap
    }

    ShopHead {
        title: T.t("staff.title")
        showMoney: false
    }
    StaffList {
        id: staff
        Layout.fillWidth: true
        onChanged: {
            Game.saveGame()
            sheet.d = Shop.staffSheet()
        }
    }

    ShopRow {
        r: sheet.d.dinner || ({})
        onAct: ScreenFlow.shop().buy(r, sheet.redraw)
    }

    Heading { objectName: "alba-title"; text: sheet.d.albaTitle || "" }
    Text {
        Layout.fillWidth: true
        text: T.t("alba.hint")
        font.pixelSize: 12
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Repeater {
        model: sheet.d.hired || []
        ShopRow {
            required property var modelData
            r: modelData
            tags: "shop-row hired " + modelData.tags + " n-" + modelData.index
            onAct: sheet.dismiss(r.index)
        }
    }
    Text {
        objectName: "alba-full"
        visible: !!sheet.d.full
        Layout.fillWidth: true
        text: T.t("alba.full")
        font.pixelSize: 13
        color: Kit.wood
        wrapMode: Text.Wrap
    }
    Repeater {
        model: sheet.d.roles || []
        ShopRow {
            required property var modelData
            r: modelData
            tags: "shop-row role " + modelData.tags
            onAct: ScreenFlow.shop().buy(r, sheet.redraw)
        }
    }
}
