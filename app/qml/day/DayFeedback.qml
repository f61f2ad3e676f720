import QtQuick
import Pirel

// How the day's events are shown: floating texts, flying coins, particles, toasts, banners, and the
// staff who walk to where something happened. Sounds go through the kit's `sound`.
QtObject {
    id: fb
    property Item screen: null
    property bool seenCombo97: false
    // Suppliers whose first delivery of the day has been announced.
    property var delivered: ({})

    function sound(name, step) { Kit.sound(name, step) }

    // A presentation delay in wall time.
    property Component timer: Component { Timer {} }
    function later(ms, fn) {
        const t = timer.createObject(fb, { interval: ms })
        t.triggered.connect(function() { fn(); t.destroy() })
        t.start()
    }

    // At most one tutorial hand; none when there is no target. A serve takes away only the hand
    // that pointed at a request, not the one on a group's card (staff serve by themselves too).
    property Item hand: null
    property bool handOnRequest: false
    function tutorialHand(target, text, onRequest, follow) {
        if (hand) hand.destroy()
        hand = null
        handOnRequest = !!onRequest
        if (target) hand = Kit.part("../day/TutHand.qml").createObject(target, { text: text, follow: follow || null })
    }

    function guestItem(cid) {
        const fid = Day.crowd.guestFid(cid)
        if (fid === "") return null
        const layer = screen ? screen.findChildByFid(fid) : null
        return layer
    }

    function tile(room) {
        return screen ? screen.tileOf(room) : null
    }

    // Walks a staff figure to a guest's figure; nothing when the guest has none.
    function sendTo(who, cid) {
        const p = Day.crowd.pos(Day.crowd.guestFid(cid))
        if (p.x !== undefined) Day.crowd.sendStaffTo(who, p.x, p.y)
    }

    function banner(text, icon) {
        if (!screen) return
        Kit.part("../day/PhaseBanner.qml").createObject(screen, { text: text, icon: icon })
        sound("chime")
    }

    function show(events) {
        for (const e of events) one(e)
    }

    function one(e) {
        const g = e.cid ? guestItem(e.cid) : null
        const money = screen.moneyChip
        switch (e.k) {
        case "serve":
            if (g) {
                Kit.floatText(g, "+" + T.number(e.gain || 0), e.combo >= 5 ? "gold" : "good")
                Kit.flyIcons(g, money, "it_coin", e.combo >= 5 ? 3 : 1)
                Kit.burst(g, Day.hud.feverOn ? "gold" : "sparkle", 6)
                if (Math.random() < 0.3) Day.crowd.bark(Day.crowd.guestFid(e.cid), "thanks")
                screen.servedReaction(Day.crowd.guestFid(e.cid), e.item || "")
            }
            sound("coin", e.combo)
            sendTo(e.auto ? "bokhee" : "player", e.cid)
            if (handOnRequest) tutorialHand(null)
            break
        case "guided":
            if (g) { Kit.floatText(g, T.t("fx.guided"), "good"); Kit.burst(g, "sparkle", 8) }
            sound("coin", e.combo)
            break
        case "clean":
            if (e.combo > 1 && tile(e.room)) Kit.floatText(tile(e.room), T.t("fx.combo", { n: e.combo }), "combo")
            Day.sendStaff(e.auto ? "sora" : "player", e.room || "lobby")
            break
        case "chain":
            if (g) { Kit.floatText(g, T.t("fx.chain"), "gold"); Kit.burst(g, "gold", 10) }
            sound("fever"); Kit.vibrate([20, 30, 20])
            break
        case "bug":
            if (e.first) { Kit.showToast(T.t("hyg.bugFirst"), "bad", 3200); sound("bad"); Kit.vibrate([40, 30, 40]) }
            break
        case "gold":
            Kit.showToast(T.t("fx.goldGuest"), "good", 2600, "it_star"); sound("chime")
            break
        case "goldTip":
            if (g) { Kit.floatText(g, T.t("fx.goldTip", { n: T.number(e.gain || 0) }), "gold"); Kit.flyIcons(g, money, "it_coin", 6) }
            Kit.confetti(60); sound("goal")
            break
        case "tip":
            if (g) { Kit.floatText(g, T.t("fx.tip", { n: T.number(e.gain || 0) }), "gold"); Kit.flyIcons(g, money, "it_coin", 2) }
            sound("coin", 6)
            break
        case "fee":
            if (g) { Kit.floatText(g, "+" + T.number(e.gain || 0), "good"); Kit.flyIcons(g, money, "it_coin", 1) }
            sound("coin", 2)
            break
        case "shop":
            if (g) { Kit.floatText(g, "🛍️ +" + T.number(e.gain || 0), "good"); Kit.flyIcons(g, money, "it_coin", 1) }
            sound("coin", 3)
            break
        case "pay":
            Kit.flyIcons(screen.lobbyItem, money, "it_coin", 1)
            break
        case "miss":
            if (g) Kit.floatText(g, T.t("fx.angry"), "bad")
            sound("bad")
            break
        case "angry":
            if (g) {
                const fid = Day.crowd.guestFid(e.cid)
                Day.crowd.tag(fid, "fume", 600000)
                Kit.floatText(g, "💢", "bad")
                Day.crowd.bark(fid, "angry", true)
            }
            Kit.showToast(T.t("fx.leftAngry"), "bad", 1600); sound("bad"); Kit.vibrate([30, 40, 30])
            break
        case "kwow":
            if (g) { Kit.floatText(g, T.t("fx.kwow"), "gold"); Day.crowd.emote(Day.crowd.guestFid(e.cid), "🇰🇷✨", 1800); Kit.burst(g, "heart", 6) }
            break
        case "named":
            Kit.showToast(T.t("reg.arrived", { name: T.t("reg." + e.p) }), "story", 2600); sound("chime")
            break
        case "temp":
            if (tile(e.room)) Kit.floatText(tile(e.room), T.t("fx.tempFixed"), "good")
            Day.sendStaff("player", e.room)
            break
        case "door":
            sound("door")
            if (tile(e.room)) tile(e.room).wobble()
            break
        case "break":
            Day.sendStaff("taesik", "lobby"); sound("alarm"); Kit.vibrate([80, 60, 80])
            Kit.showToast(T.t("event.boilerBroken"), "bad", 2600, "room_boiler")
            break
        case "autoFix":
            Kit.showToast(T.t("perk.autoFix"), "good", 2000, "ch_taesik"); Day.sendStaff("taesik", "boiler")
            break
        case "washed":
            Kit.showToast(T.t("wash.done", { n: e.n }), "good", 1800, "it_towel"); sound("chime")
            Kit.burst(screen.washButton, "sparkle", 10)
            break
        case "smell":
            Kit.showToast(T.t("wash.smell"), "bad", 2400, "it_towel"); screen.shakeBar("wash")
            break
        case "alba":
            if (e.target) sendTo("alba" + e.i, e.target)
            else if (e.room) Day.sendStaff("alba" + e.i, e.room)
            break
        case "delivery":
            // A supplier's first delivery of the day is news; the later ones (every half minute or
            // so) are told quietly on the lobby, not by a toast over the rooms each time.
            if (!delivered[e.sup]) {
                delivered[e.sup] = true
                Kit.showToast(T.t("sup.arrived", { s: T.t("sup." + e.sup), n: e.n }), "good", 2200, "it_truck")
            } else if (screen) {
                Kit.floatText(screen.lobbyItem, "🚚 +" + T.number(e.n || 0), "info")
            }
            sound("chime")
            break
        case "fever":
            sound("fever"); Kit.vibrate([30, 50, 30, 50, 60])
            Kit.showToast(T.t("fx.feverStart"), "good", 2000); Kit.confetti(30)
            break
        case "flash":
            sound("chime"); Kit.vibrate([20, 30, 20]); banner(T.t("fl.title") + "!", "⚡")
            break
        case "flashEnd":
            if (e.ok) {
                sound("goal"); Kit.vibrate([20, 40, 60])
                Kit.flyIcons(screen.flashItem, money, "it_coin", 5)
                Kit.showToast(T.t("fl.ok", { m: T.money(e.gain || 0) }), "good", 2600, "it_star")
            } else {
                sound("bad"); Kit.showToast(T.t("fl.fail"), "bad", 1800)
            }
            break
        case "goal":
            sound("goal"); Kit.showToast(T.t("ui.goalDone"), "good", 2200, "it_star")
            Kit.burst(screen.goalItem, "gold", 14)
            break
        case "rush":
            banner(T.t("phase.rush"), "🔥")
            Audio.playMusic("day")
            break
        case "phase":
            banner(T.t("phase." + e.p), e.p === "lunch" ? "🍜" : "🌙")
            if (e.p === "late") Audio.playMusic("night")
            break
        case "closing":
            Kit.showToast(T.t("event.closingSoon"), "info", 1800)
            Audio.playMusic("night")
            break
        case "skill":
            sound("fever"); Kit.vibrate([30, 40, 30])
            banner(T.t("skill." + e.p) + "! " + (e.n > 0 ? "×" + e.n : ""), "✨")
            break
        case "hap":
            Kit.showToast(T.t("hap." + e.p, { room: e.room ? T.t("room." + e.room) : "" }), "story", 3200); sound("chime")
            if (e.room) Day.sendStaff("player", e.room)
            break
        case "hapTap":
            sound("tap")
            break
        case "hapDone":
            if (e.ok) { sound("goal"); Kit.confetti(e.p === "proposal" ? 80 : 25); Kit.flyIcons(screen.lobbyItem, money, "it_coin", 3) }
            else sound("bad")
            Kit.showToast(T.t("hap." + e.p + (e.ok ? ".ok" : ".fail")), e.ok ? "good" : "bad", 2000)
            break
        case "group":
            banner(T.t(e.scope === "foreign" ? "grp.arriveForeign" : "grp.arrive", { g: T.t("grp." + (e.p || "")), n: e.n }),
                   e.scope === "local" ? "🚐" : "🚌")
            sound("door"); Kit.vibrate([30, 40, 30])
            screen.tourBus(e.scope, e.icon)
            if (e.hint) later(300, function() {
                // The cards are drawn anew as their rings run down: the hand follows whichever card
                // is the group's now, from the scene's content.
                if (screen.groupCard(e.id)) tutorialHand(screen.sceneContent, T.t("grp.checkin"), false, () => screen.groupCard(e.id))
            })
            break
        case "groupIn":
            Kit.flyIcons(screen.lobbyItem, money, "it_coin", e.late ? 2 : 5)
            sound("coin", e.late ? 1 : 8)
            if (e.late) Kit.showToast(T.t("grp.late", { g: T.t("grp." + (e.p || "")) }), "bad", 2200)
            else if (e.auto) Kit.showToast(T.t("grp.auto", { g: T.t("grp." + (e.p || "")) }), "good", 1800)
            else Day.sendStaff("player", "lobby")
            break
        case "groupDone":
            if (e.left) { Kit.showToast(T.t("grp.busLeft", { g: T.t("grp." + (e.p || "")) }), "bad", 3000); sound("bad") }
            else if (e.ok) { Kit.showToast(T.t("grp.ok", { g: T.t("grp." + (e.p || "")), m: T.money(e.gain || 0), h: e.trust }), "good", 3200, "it_star"); Kit.confetti(35) }
            else { Kit.showToast(T.t("grp.fail", { g: T.t("grp." + (e.p || "")) }), "bad", 2600); sound("bad") }
            break
        case "celeb":
            Kit.showToast(T.t("celeb.hint." + e.p), "story", 4200, "cu_" + e.p); sound("chime")
            break
        case "celebDone":
            if (e.verdict === "rec") { Kit.showToast(T.t("celeb.rec." + e.p), "good", 4200, "cu_" + e.p); Kit.confetti(60) }
            else if (e.verdict === "bad") Kit.showToast(T.t("celeb.bad." + e.p), "bad", 4200, "cu_" + e.p)
            else Kit.showToast(T.t("celeb.ok", { c: T.t("celeb." + e.p) }), "info", 2600, "cu_" + e.p)
            break
        case "drop":
            screen.placeDrop(e)
            break
        case "ach":
            ScreenFlow.trophies([e.text], 0)
            if (e.id === "combo97") { Kit.confetti(97); Kit.showToast("1997!", "good", 2400) }
            break
        case "firstReq":
            later(60, function() {
                const f = guestItem(e.cid)
                if (f) tutorialHand(f.bubbleItem ? f.bubbleItem : f, T.t("mg.tap"), true)
            })
            break
        case "firstSpot":
            later(60, function() {
                const t = tile(e.room)
                const spot = t ? t.spotItem(e.id) : null
                if (spot) tutorialHand(spot, T.t("mg.tap"))
            })
            break
        }
    }
}
