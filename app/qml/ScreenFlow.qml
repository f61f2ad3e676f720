pragma Singleton
import QtQuick
import Pirel

// The screen flow: boot, the title, name entry, settings, and the doors to the screens that the
// evening, the story and the day add. A door whose screen is not built yet says so in a toast.
QtObject {
    id: flow


    function boot() {
        Kit.reset()
        Game.boot()
        if (Game.hasSave) applyOptions()
        showTitle()
    }

    // Sound and music go to the audio facility once it is part of the game; vibration to the kit.
    function applyOptions() {
        Kit.vibeOn = Game.vibe
    }

    function showTitle() {
        return Kit.setScreen(Kit.part("../title/TitleScreen.qml"), {}, "title")
    }

    // Until the evening hub is part of the game, Continue opens the next business day.
    function continueGame() {
        startDay()
    }

    function newGame() {
        if (!Game.hasSave) {
            openNameEntry()
            return
        }
        Kit.confirm(T.t("ui.resetConfirm"), function() { flow.openNameEntry() }, null)
    }

    function openNameEntry() {
        return Kit.openModal(Kit.part("../title/NameEntry.qml"), { sheet: true })
    }

    // Name entry's Start: the new record, the eggs the name and the cat bring, the save.
    function startNewGame(typed, modal) {
        const made = Game.newGame(typed)
        applyOptions()
        if (made.catEarly) grantEgg("cat")
        if (made.aunt) {
            Kit.showToast(T.t("ee.name"), "story", 4000, "ch_yeonhwa")
            grantEgg("name")
        }
        Game.saveGame()
        if (modal) modal.close()
        showTitle()
        openGuide(5, beginDay)
    }

    function openSettings() {
        return Kit.openModal(Kit.part("../title/SettingsSheet.qml"), { sheet: true, onClose: refreshScreen })
    }

    function toggleOption(key) {
        Game.toggleOption(key)
        applyOptions()
    }

    function pickLanguageOnTitle(code) {
        if (Game.setLanguage(code, true)) showTitle()
    }

    function pickLanguageInSettings(code, sheet) {
        if (!Game.setLanguage(code, false)) return
        if (sheet) sheet.redraw()
        refreshScreen()
    }

    function toTitle() {
        boot()
    }

    function resetData() {
        Kit.confirm(T.t("ui.resetConfirm"), function() {
            Game.deleteGameSave()
            flow.boot()
        }, null)
    }

    // Returns true when the egg is new: chime, confetti and its toast.
    function grantEgg(id) {
        if (!Game.grantEgg(id)) return false
        Kit.confetti(40)
        Kit.showToast(T.t("ee." + id), "story", 4200, Game.eggIcon(id))
        return true
    }

    // The window went out of sight: keep the record.
    function hidden() {
        if (Game.hasSave) Game.saveGame()
    }

    // Re-renders the screen under a sheet that changed something it shows.
    function refreshScreen() {
        if (Kit.screenName === "hub") openEvening(false)
    }

    // ---- doors to screens that later parts of the game build ------------------------------------

    function notYet(what) {
        Kit.showToast("🚧 " + what + ": not yet available", "info")
    }

    function openEvening(afterBoot) {
        notYet("evening hub")
    }

    function openGuide(pages, then) {
        notYet("guide")
        if (then) then()
    }

    function beginDay() {
        startDay()
    }

    // The business day. The hub's morning preparation calls this once it is done; the day screen
    // hands the finished day to `dayEnded`.
    function startDay() {
        if (!Day.start()) return null
        return Kit.setScreen(Kit.part("../day/DayScreen.qml"), { onEnd: dayEnded }, "day")
    }

    // Until the evening report exists: a plain account of the day, then the title.
    function dayEnded(summary) {
        Kit.clearToasts()
        const b = Kit.openModal(Kit.part("../day/DaySummary.qml"), { dismiss: false }, { summary: summary })
        b.content.done.connect(function() {
            b.close()
            flow.toTitle()
        })
    }
}
