import QtQuick
import Pirel

// The evening after a played day: settle the finished day, show the ledger report, play the evening
// chain one dialog after another, then open the hub.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // The steps of the last evening chain in the order they ran ("chapter", "ending", "episode <id>",
    // "rival", "season", "expose", "toasts", "roulette", "grade", "close", "hub").
    property var trace: []
    // The report sheet while it is shown.
    property var reportBox: null

    function note(step) { trace = trace.concat([step]) }

    // A one-shot presentation timer.
    function later(ms, action) {
        const t = Qt.createQmlObject("import QtQuick; Timer {}", flow)
        t.interval = ms
        t.triggered.connect(function() {
            action()
            t.destroy()
        })
        t.start()
        return t
    }

    // The day screen's end hand-over (the finished session waits in the host): settle, save, report.
    function endDay(summary) {
        Kit.clearToasts()
        const r = Evening.endDay()
        Audio.setAmbience(false)
        if (!r.rows) {
            ScreenFlow.openEvening(false)
            return null
        }
        // The day is settled and the calendar has moved on: the report plays the calm tune.
        Audio.playMusic("calm")
        return showReport(r)
    }

    function showReport(r) {
        trace = []
        const b = Kit.openModal(Kit.part("../evening/ReportSheet.qml"), { dismiss: false, cls: "results" }, { report: r })
        reportBox = b
        b.content.share.connect(function() { flow.share() })
        b.content.toEvening.connect(function() {
            if (b.closing) return
            b.close()
            flow.reportBox = null
            flow.runChain(r.chain)
        })
        // Achievements the settlement unlocked directly: the first at once.
        ScreenFlow.trophies(r.achievements, 0)
        if (r.goalSound) {
            later(1700, function() {
                Kit.sound("goal")
                Kit.confetti(r.stars === 3 ? 80 : 40)
            })
        }
        if (r.guest1997) later(1500, function() { ScreenFlow.grantEgg("guest1997") })
        return b
    }

    // The day's card and text to the share sheet.
    function share() {
        const c = Evening.shareCard()
        if (!c.title) return null
        return ScreenFlow.share(Evening.shareText(), Share.makeCard(c.title, c.big, c.sub, c.stars))
    }

    // Runs the steps in order; each gets the `next` that starts the following one (once only).
    function runSteps(steps, i) {
        if (i >= steps.length) return
        let done = false
        steps[i](function() {
            if (done) return
            done = true
            flow.runSteps(steps, i + 1)
        })
    }

    // The chain after "To Evening": each step waits for the previous one.
    function runChain(c) {
        const steps = []
        if (c.chapter) {
            steps.push(function(next) {
                flow.note("chapter")
                Kit.showToast(c.chapter, "good", 3500)
                Kit.confetti(90)
                next()
            })
        }
        if (c.ending) {
            steps.push(function(next) {
                flow.note("ending")
                ScreenFlow.showEnding(c.ending, next)
            })
        }
        for (const e of c.episodes || []) {
            steps.push(function(next) {
                flow.note("episode " + e.regular)
                ScreenFlow.playEpisode(e.regular, e.ep, next)
            })
        }
        if (c.rival) steps.push(function(next) { flow.note("rival"); flow.showRivalResult(c.rival, next) })
        if (c.season) steps.push(function(next) { flow.note("season"); flow.showSeasonResult(c.season, next) })
        if (c.expose) steps.push(function(next) { flow.note("expose"); flow.showExpose(c.expose, next) })
        steps.push(function(next) {
            flow.note("toasts")
            for (const t of c.toasts || []) {
                if (t.sound) Kit.sound(t.sound)
                Kit.showToast(t.text, t.kind, t.ms, t.icon)
            }
            next()
        })
        steps.push(function(next) {
            if (Evening.spins() <= 0) return next()
            flow.note("roulette")
            ScreenFlow.showRoulette(next)
        })
        steps.push(function(next) {
            flow.note("grade")
            flow.gradeUpCheck(next)
        })
        steps.push(function(next) {
            flow.note("close")
            ScreenFlow.trophies(Evening.closeEvening())
            flow.note("hub")
            ScreenFlow.openEvening(false)
            next()
        })
        runSteps(steps, 0)
    }

    // A chain dialog that only its button closes; `then` runs once it is closed.
    function dialog(file, props, cls, then) {
        const b = Kit.openModal(Kit.part("../evening/" + file), { dismiss: false, cls: cls }, props)
        b.content.done.connect(function() {
            if (b.closing) return
            b.close()
            if (then) then()
        })
        return b
    }

    // The rival week's result: { win, mine, theirs, prize }.
    function showRivalResult(result, then) {
        if (result.win) {
            Kit.sound("fever")
            Kit.confetti(120)
        } else {
            Kit.sound("bad")
        }
        return dialog("RivalResult.qml", { result: result }, "rival-result", then)
    }

    // The league season's end: { rank, from, to, prize, crown } (tiers as index or id).
    function showSeasonResult(result, then) {
        const b = dialog("SeasonResult.qml", { result: result }, "lg-result", then)
        const d = b.content
        if (d.crown) {
            Kit.sound("fever")
            Kit.confetti(200)
        } else if (d.up || result.rank === 1) {
            Kit.sound("goal")
            Kit.confetti(100)
        } else if (d.down) {
            Kit.sound("bad")
        }
        return b
    }

    // The TV exposé: { trust, members, fee }.
    function showExpose(result, then) {
        Kit.sound("bad")
        Kit.vibrate([80, 60, 80, 60, 200])
        return dialog("TvExpose.qml", { result: result }, "tv-news", then)
    }

    // Pays and shows a grade rise not yet paid; `then` runs when it is acknowledged (at once without one).
    function gradeUpCheck(then) {
        const g = Evening.gradeUp()
        if (!g.g) {
            if (then) then()
            return null
        }
        Kit.sound("fever")
        Kit.confetti(120)
        Kit.vibrate([40, 40, 40, 40, 100])
        return dialog("GradeUp.qml", { info: g }, "grade-up", then)
    }
}
