import QtQuick
import Pirel

// The sheets that grow the bathhouse between days, and the screen's half of the one purchase door.
// Made once by ScreenFlow (`ScreenFlow.shop()`); the hub's tiles and the staff list open them.
QtObject {
    id: flow

    // The one purchase door, screen side (the record side is app/shop/purchase_door.hpp): `r` is a
    // bridge's answer { ok, reason, achievements }. A refusal with a reason is told (toast and sound);
    // a silent one (a second tap inside the guard) does nothing. A purchase rings the coin, throws a
    // little confetti, buzzes, shows the trophies it completed and redraws. A caller with its own
    // celebration (the capsule machine) passes `own` and shows the trophies itself. Returns r.ok.
    function purchased(r, redraw, own) {
        if (!r || !r.ok) {
            if (r && r.reason) {
                Kit.showToast(T.t(r.reason), "bad")
                Kit.sound("bad")
            }
            return false
        }
        if (!own) {
            Kit.sound("coin", 4)
            Kit.confetti(20)
            Kit.vibrate(20)
            ScreenFlow.trophies(r.achievements)
        }
        if (redraw) redraw()
        return true
    }

    // A row's buy button: its order through the door, and what some purchases announce besides.
    function buy(row, redraw) {
        const o = row.order
        if (!o) return false
        if (!purchased(Shop.buy(o), redraw)) return false
        if (o.what === "supplier") {
            Kit.showToast(T.t("sup.done", { s: T.t("sup." + o.id) }), "good", 2200, "it_truck")
        } else if (o.what === "hire") {
            Kit.showToast(T.t("alba.hired", { r: T.t("alba." + o.id) }), "good", 2000, "st_" + o.id)
        } else if (o.what === "dinner") {
            Kit.sound("goal")
            Kit.confetti(40)
            Kit.showToast(T.t("party.ok"), "good", 2600, "ch_taesik")
        } else if (row.landmark) {
            Kit.confetti(120)
            Kit.showToast(T.t("lm.built", { n: T.t("up." + o.id + ".t") }), "good", 3200)
        }
        return true
    }

    // A sheet opened from the hub shows the hub again when it closes.
    function fromHub(file, cls) {
        return Kit.openModal(Kit.part(file), { sheet: true, cls: cls, onClose: ScreenFlow.hub().closed(null) })
    }

    function openTile(id) {
        switch (id) {
        case "facilities": return showFacilities()
        case "snack": return showSnackBar()
        case "staff": return showStaff()
        case "capsule": return showCapsuleMachine()
        }
        return null
    }

    function showFacilities() { return fromHub("../shop/FacilitiesSheet.qml", "facilities") }
    function showSnackBar() { return fromHub("../shop/SnackBarSheet.qml", "snack") }
    function showStaff() { return fromHub("../shop/StaffSheet.qml", "staff") }
    function showCapsuleMachine() { return fromHub("../shop/CapsuleSheet.qml", "capsule") }

    // Over the facilities sheet: one room's theme and decorations; `after` redraws the sheet below.
    function showRoomStyle(room, after) {
        return Kit.openModal(Kit.part("../shop/RoomStyleSheet.qml"), { sheet: true, cls: "room-style" },
                             { room: room, after: after || null })
    }

    function showDecoSlot(room, slot, after) {
        return Kit.openModal(Kit.part("../shop/DecoSlotSheet.qml"), { sheet: true, cls: "deco-slot" },
                             { room: room, slot: slot, after: after || null })
    }

    // From a staff row: the perk dialog of the member's pending level, and the outfit sheet.
    function showPerkChoice(staff, after) {
        return Kit.openModal(Kit.part("../shop/PerkChoice.qml"), { cls: "perk" }, { staff: staff, after: after || null })
    }

    function showOutfits(staff, after) {
        return Kit.openModal(Kit.part("../shop/OutfitsSheet.qml"), { sheet: true, cls: "outfits" },
                             { staff: staff, after: after || null })
    }

    // Scrolls the sheet so `item` stands at its top (the tour's pictures further down a sheet).
    function reveal(item) {
        const flick = Kit.scrollerOf(item)
        if (!flick) return
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, y - 8))
    }
}
