import QtQuick
import Pirel

// The story: the morning sequence that begins each day, scenes, covers, choices, the ending, the
// ledger, and the scenes of regulars' episodes, strikes and closed days.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // Set while a morning sequence runs, so a second tap on the next-day button does nothing.
    property bool running: false

    // A restart from boot: a morning cut short must not lock the next one out.
    function reset() {
        running = false
    }

    // ---- the morning sequence -------------------------------------------------------------------

    // Rooms, then a closed day instead of everything else, or missions, the story's cover, scene and
    // choice, a strike; the prep sheet and then the day close it. One run at a time.
    function beginDay() {
        if (running || !Game.hasSave) return
        running = true
        Story.openRooms()
        if (Story.closedDayDue()) {
            closedDay()
            return
        }
        const paid = Story.settleMissions()
        if (paid > 0) Kit.showToast(T.t("mis.autoPaid", { r: T.money(paid) }), "good", 2600, "it_star")
        storyMorning(function() {
            strikeMorning(function() {
                flow.running = false
                ScreenFlow.openPrep(function() { ScreenFlow.startDay() })
            })
        })
    }

    function storyMorning(then) {
        const s = Story.story
        if (s < 0 || s >= 28) {
            then()
            return
        }
        const chapter = Story.takeCover()
        const scene = function() { flow.playScene(Story.storyLines(s), function() { flow.askStoryChoice(then) }) }
        if (chapter > 0) showCover(chapter, scene)
        else scene()
    }

    // The direction before story day 16, the future before story day 27: asked once each.
    function askStoryChoice(then) {
        const kind = Story.choiceDue()
        if (kind === "") {
            then()
            return
        }
        askStoryChoiceFor(kind, then)
    }

    function askStoryChoiceFor(kind, then) {
        const options = Story.choiceOptions(kind).map(o => ({
            id: o.id, image: o.image,
            label: T.t("choice." + kind + "." + o.id),
            desc: T.t("choice." + kind + "." + o.id + "Desc")
        }))
        askChoice(T.t("choice." + kind + ".title"), options, function(id) {
            Story.choose(kind, id)
            if (then) then()
        })
    }

    // Tired staff down tools: the player pays a bonus, sends them home or makes them work on.
    function strikeMorning(then) {
        if (!Story.strikeDue()) {
            then()
            return
        }
        const st = Story.strike()
        const names = st.who.map(id => T.t("name." + id)).join(", ")
        const images = { bonus: "it_coin", rest: "room_rest", hold: "it_ledger" }
        const options = st.options.map(id => ({
            id: id, image: images[id],
            label: id === "bonus" ? T.t("strike.bonus", { m: T.money(st.cost) }) : T.t("strike." + id),
            desc: T.t("strike." + id + ".d")
        }))
        Kit.sound("bad")
        askChoice(T.t("strike.title", { names: names }), options, function(id) {
            if (Story.answerStrike(id)) {
                if (id === "bonus") Kit.showToast(T.t("strike.bonusOk"), "good", 2600)
                else if (id === "rest") Kit.showToast(T.t("strike.restOk"), "info", 2600)
                else Kit.showToast(T.t("strike.holdOk"), "bad", 3000)
            }
            then()
        })
    }

    // One closed day by order: a season it ends shows its result first; the hub follows the closed
    // day's dialog, and the next tap runs the next morning.
    function closedDay() {
        const result = Story.runClosedDay()
        if (result.seasonEnd) ScreenFlow.showSeasonResult(result.seasonEnd, function() { flow.closedDialog(result) })
        else closedDialog(result)
    }

    function closedDialog(result) {
        const b = Kit.openModal(Kit.part("../story/ClosedDayDialog.qml"), { dismiss: false, cls: "tv-news closed" },
                                { result: result })
        b.content.done.connect(function() {
            b.close()
            flow.running = false
            ScreenFlow.showHub()
        })
        return b
    }

    // ---- scenes and dialogs ---------------------------------------------------------------------

    // Plays lines ({ who, text, face?, name? }); `then` runs when the scene ends.
    function playScene(lines, then) {
        if (!lines || lines.length === 0) {
            if (then) then()
            return null
        }
        const owner = Game.ownerName !== "" ? Game.ownerName : T.t("ui.nameDefault")
        const prepared = lines.map(function(l) {
            const who = l.who || "narr"
            return {
                who: who,
                text: String(l.text || "").split("{name}").join(owner),
                face: l.face || Story.portrait(who),
                name: l.name !== undefined ? String(l.name) : (who === "narr" ? "" : T.t("name." + who))
            }
        })
        const b = Kit.openModal(Kit.part("../story/ScenePlayer.qml"),
                                { sheet: true, guard: false, dismiss: false, cls: "dlg-modal" }, { lines: prepared })
        b.content.finished.connect(function() {
            b.close()
            if (then) then()
        })
        return b
    }

    // The chapter's cover; `then` runs when it closes.
    function showCover(chapter, then) {
        Kit.sound("chime")
        const b = Kit.openModal(Kit.part("../story/ChapterCover.qml"), { dismiss: false, cls: "cover-modal" },
                                { chapter: chapter })
        b.content.finished.connect(function() {
            b.close()
            if (then) then()
        })
        return b
    }

    // options: { id, label, desc, image }; `then` receives the chosen id.
    function askChoice(title, options, then) {
        const b = Kit.openModal(Kit.part("../story/ChoiceDialog.qml"), { dismiss: false, cls: "choice-modal" },
                                { title: title, options: options })
        b.content.chosen.connect(function(id) {
            b.close()
            if (then) then(id)
        })
        return b
    }

    // The epilogue of the chosen ending; `then` runs on OK.
    function showEnding(id, then) {
        const b = Kit.openModal(Kit.part("../story/EndingDialog.qml"), { dismiss: false, cls: "wide" }, { ending: id })
        b.content.done.connect(function() {
            b.close()
            if (then) then()
        })
        return b
    }

    // A regular's episode: the regular speaks, the owner answers; its toast and confetti follow, the
    // same for a replay from the notebook.
    function playEpisode(regular, episode, then) {
        const lines = Story.episodeLines(regular, episode)
        const face = lines.length > 0 ? lines[0].face : ""
        return playScene(lines, function() {
            Kit.showToast(T.t("reg.epDone", { name: T.t("reg." + regular), n: episode }), "good", 2600, face)
            Kit.confetti(30)
            if (then) then()
        })
    }

    // The ledger of story cards, opened from the hub; the hub is drawn again when it closes.
    function openLedger() {
        return Kit.openModal(Kit.part("../story/LedgerSheet.qml"), { sheet: true, onClose: function() { ScreenFlow.showHub() } })
    }
}
