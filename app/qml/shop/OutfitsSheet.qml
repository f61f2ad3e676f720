import QtQuick
import QtQuick.Layouts
import Pirel

// "Staff Outfits" for one member: an outfit is bought once and then anyone may wear it.
ColumnLayout {
    id: sheet
    property Item modal: null
    property string staff
    // Redraws the staff list underneath.
    property var after: null
    property var d: Shop.outfits(staff)
    objectName: "outfits"
    property string tags: "outfits s-" + staff
    spacing: 8

    function redraw() {
        d = Shop.outfits(staff)
        if (after) after()
    }

    function act(r) {
        if (!r.wear) {
            ScreenFlow.shop().buy(r, redraw)
            return
        }
        if (!Shop.wear(staff, r.id).ok) return
        Kit.sound("tap")
        redraw()
    }

    ShopHead {
        title: T.t("of.title")
        sub: sheet.d.sub || ""
        img: "ch_" + sheet.staff
        money: sheet.d.money || 0
    }
    Repeater {
        model: sheet.d.rows || []
        ShopRow {
            required property var modelData
            r: modelData
            onAct: sheet.act(r)
        }
    }
}
