import QtQuick
import Pirel

// The evening hub: the resting screen between days, the lucky roulette and the arrival sheets.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    property Component timer: Component { Timer {} }

    // Runs `fn` once after `ms` of wall time.
    function later(ms, fn) {
        const t = timer.createObject(flow, { interval: ms })
        t.triggered.connect(function() { t.destroy(); fn() })
        t.start()
    }

    // The close action of every sheet the hub opens: the hub is drawn again from the record, so what
    // the sheet changed (money, badges, streaks) shows at once; focus goes back to the screen before
    // the sheet is removed (the kit's focus keeper stumbles over a removed sheet that still holds the
    // focus); then `then` runs.
    function closed(then) {
        return function() {
            if (Kit.screenName === "hub") showHub()
            if (Kit.currentScreen) Kit.currentScreen.forceActiveFocus()
            if (then) then()
        }
    }

    // Runs the steps one after another; each step gets the function that starts the next.
    function chain(steps) {
        if (steps.length === 0) return
        steps[0](function() { flow.chain(steps.slice(1)) })
    }

    // The way into the evening; after boot the arrival sheets follow the hub.
    function open(afterBoot) {
        if (!Game.hasSave) {
            ScreenFlow.showTitle()
            return
        }
        // Reckoned before anything is saved: a save stamps the record's last-seen time.
        const arrivals = afterBoot ? Hub.arrivals() : null
        Hub.enter()
        Audio.playMusic("night")
        showHub()
        if (afterBoot) arrive(arrivals)
    }

    function arrive(a) {
        const steps = []
        if (a.comeback) steps.push(function(next) { flow.showComeback(a.comeback, next) })
        if (a.vending > 0) steps.push(function(next) { flow.showVending(a.vendingText, next) })
        if (a.attendance) steps.push(function(next) { flow.showAttendance(next) })
        steps.push(function(next) { flow.sweep(); next() })
        chain(steps)
    }

    // Rebuilds the hub from the record. With no sheet left open (a sheet that closes calls this), the
    // new screen takes the focus from the closing sheet.
    // A hub drawn again over itself keeps its scroll position.
    function showHub() {
        if (!Game.hasSave) return ScreenFlow.showTitle()
        const old = Kit.screenName === "hub" && Kit.currentScreen ? Kit.currentScreen.scrollY : 0
        const screen = Kit.setScreen(Kit.part("../hub/HubScreen.qml"), { flow: flow, scrollY: old }, "hub")
        if (!Kit.topModal()) screen.forceActiveFocus()
        return screen
    }

    // The achievement sweep: one trophy toast after another.
    function sweep() {
        if (ScreenFlow.trophies(Hub.sweepAchievements()) > 0) showHub()
    }

    // ---- the hub's own taps ---------------------------------------------------------------------

    function wish(moon) {
        if (!Hub.wish()) {
            Kit.floatText(moon, "🌙", "info")
            return
        }
        Kit.part("../hub/ShootingStar.qml").createObject(Kit.fxLayer, { duration: Kit.dur(1600) || 1 })
        // The first wish is also an easter egg, whose door chimes and shows the same words.
        if (!ScreenFlow.grantEgg("wish")) {
            Kit.sound("chime")
            Kit.showToast(T.t("ee.wish"), "story", 3200)
        }
        showHub()
    }

    function meow(cat) {
        Kit.sound("meow")
        Kit.floatText(cat, T.t("ee.meow"), "info")
    }

    // The hub shares a line of text: the tagline, with steam.
    function share() {
        return ScreenFlow.share(T.t("app.tagline") + " ♨", "")
    }

    function membersInfo(members) {
        Kit.openModal(Kit.part("../hub/MembersInfo.qml"), { onClose: closed(null) }, { info: members })
    }

    function gradeTapped() {
        if (Hub.spins() <= 0) return
        Kit.sound("tap")
        showRoulette(null)
    }

    function claimSeasonGift(icon) {
        const paid = Hub.claimSeasonGift()
        if (paid <= 0) return
        Kit.sound("goal")
        Kit.confetti(60)
        Kit.showToast(icon + " " + T.t("season.got") + " +" + T.money(paid), "good", 2600)
        showHub()
    }

    function claimWeekly(index) {
        const paid = Hub.claimWeeklyGoal(index)
        if (paid <= 0) return
        Kit.sound("coin", 5)
        Kit.showToast(T.t("wk.got", { m: T.money(paid) }), "good", 2200)
        showHub()
    }

    function claimWeeklyBonus() {
        const paid = Hub.claimWeeklyBonus()
        if (paid <= 0) return
        Kit.sound("goal")
        Kit.confetti(80)
        Kit.showToast(T.t("wk.bonusGot", { m: T.money(paid) }), "good", 2600)
        showHub()
    }

    // "Prep for Next Day": the morning sequence, once.
    function nextDay(screen) {
        if (screen.starting) return
        screen.starting = true
        Kit.sound("tap")
        ScreenFlow.beginDay()
    }

    function openTile(id, label) {
        Kit.sound("tap")
        switch (id) {
        case "ledger": ScreenFlow.openLedger(); break
        case "settings": ScreenFlow.openSettings(); break
        case "daily": showAttendance(null); break
        case "facilities": case "snack": case "staff": case "capsule": ScreenFlow.shop().openTile(id); break
        case "missions": ScreenFlow.records().openMissions(); break
        case "regulars": ScreenFlow.records().openRegulars(); break
        case "reviews": ScreenFlow.records().openReviews(); break
        case "achievements": ScreenFlow.records().openAchievements(); break
        case "passport": ScreenFlow.records().openPassport(); break
        case "dex": ScreenFlow.records().openDex(); break
        case "arcade": ScreenFlow.arcade().open(); break
        default: ScreenFlow.notYet(label)
        }
    }

    // ---- sheets ---------------------------------------------------------------------------------

    // The welcome-back gift; it cannot be dismissed.
    function showComeback(gift, then) {
        const b = Kit.openModal(Kit.part("../hub/ComebackPanel.qml"), {
            dismiss: false,
            cls: "comeback",
            onClose: closed(then)
        }, { gift: gift })
        b.content.claim.connect(function() {
            if (!Hub.claimComeback()) return
            Kit.sound("goal")
            Kit.confetti(60)
            b.close()
        })
        return b
    }

    // The vending machine's earnings while away; dismissing gives nothing.
    function showVending(text, then) {
        let claimed = false
        const b = Kit.openModal(Kit.part("../hub/VendingPanel.qml"), {
            cls: "vending",
            onClose: closed(then)
        }, { body: text })
        b.content.claim.connect(function() {
            if (claimed || !Hub.claimVending()) return
            claimed = true
            Kit.sound("coin", 8)
            Kit.confetti(25)
            b.close()
        })
        return b
    }

    // The seven-day attendance gift.
    function showAttendance(then) {
        const b = Kit.openModal(Kit.part("../hub/AttendancePanel.qml"), {
            sheet: true,
            cls: "daily",
            onClose: closed(then)
        })
        b.content.claim.connect(function() {
            if (!Hub.claimAttendance()) return
            Kit.sound("goal")
            Kit.confetti(50)
            b.content.redraw()
            flow.sweep()
            flow.later(900, function() { b.close() })
        })
        return b
    }

    // The lucky roulette sheet; `then` runs when it is closed.
    function showRoulette(then) {
        const b = Kit.openModal(Kit.part("../hub/RouletteSheet.qml"), {
            sheet: true,
            dismiss: false,
            cls: "roulette",
            // Escape is Close (which waits for a spin to stop), never a way around it.
            escape: () => b.content.close(),
            onClose: closed(then)
        })
        b.content.done.connect(function() { b.close() })
        return b
    }
}
