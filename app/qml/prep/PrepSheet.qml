import QtQuick
import QtQuick.Layouts
import Pirel

// "Opening Prep": the coming day's plan and what the owner can still change before opening.
// Rebuilt from the record after every change; it cannot be left except by "Open for Business!".
ColumnLayout {
    id: sheet
    property Item modal: null
    // Runs once "Open for Business!" has saved and closed the sheet.
    property var finish: null
    property var d: Prep.sheet()
    property bool opened: false

    objectName: "prep-sheet"
    property string tags: "prep-sheet"
    spacing: 10

    function redraw() {
        d = Prep.sheet()
        staff.redraw()
    }

    function refused(reason) {
        Kit.showToast(T.t(reason || "ui.notEnoughMoney"), "bad")
        Kit.sound("bad")
    }

    function restock() {
        const r = Prep.restock()
        if (!r.ok) {
            refused(r.reason)
            return
        }
        Kit.sound("coin", 4)
        Kit.vibrate(20)
        Kit.showToast(T.t("prep.restocked", { n: r.packs, c: T.money(r.spent) }), "good", 2400, "it_coin")
        ScreenFlow.trophies(r.achievements)
        redraw()
    }

    function tapPromo(id) {
        const r = Prep.tapPromotion(id)
        if (!r.ok) {
            if (r.reason) refused(r.reason)
            return
        }
        if (r.refund) Kit.sound("tap")
        else Kit.sound("coin", 3)
        redraw()
    }

    function tapMemberDay() {
        const r = Prep.toggleMemberDay()
        if (!r.ok) return
        if (r.on) Kit.sound("coin", 3)
        else Kit.sound("tap")
        redraw()
    }

    function setPrice(tier) {
        if (!Prep.setPrice(tier)) return
        Kit.sound("tap")
        redraw()
    }

    function open() {
        if (opened) return
        opened = true
        Game.saveGame()
        if (modal) modal.close()
        if (finish) finish()
    }

    PrepHeader { d: sheet.d }
    PrepHellCard { d: sheet.d }
    PrepGoalCard { d: sheet.d }
    PrepTrendCard { d: sheet.d }
    PrepStockCard { d: sheet.d; onRestock: sheet.restock() }
    PrepGroupsCard { d: sheet.d }
    PrepCelebCard { d: sheet.d }
    PrepThemeDayCard { d: sheet.d }
    PrepPromoCard { d: sheet.d; onTapped: (id) => sheet.tapPromo(id) }
    PrepMemberDayButton { d: sheet.d; onTapped: sheet.tapMemberDay() }
    PrepPestCard { d: sheet.d }
    PrepPriceTiers { d: sheet.d; onPicked: (tier) => sheet.setPrice(tier) }

    Text {
        Layout.topMargin: 4
        text: T.t("staff.title")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 19
        color: Kit.navy
    }
    StaffList {
        id: staff
        Layout.fillWidth: true
        onChanged: sheet.d = Prep.sheet()
    }

    Text {
        objectName: "costs"
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: T.t("prep.costs", { f: T.money(sheet.d.fuel || 0), w: T.money(sheet.d.wages || 0) })
        font.pixelSize: 13
        color: "#5a5f75"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    PressButton {
        tags: "prep-open primary big"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: 360
        Layout.bottomMargin: 8
        variant: "primary"
        big: true
        text: T.t("prep.open")
        onActivated: sheet.open()
    }
}
