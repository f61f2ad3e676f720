pragma Singleton
import QtQuick
import Pirel

// The screen flow: boot, the title, name entry, settings, and the doors between the screens of the
// day, the evening, the hub and the story. Each area's own flow object does the work behind its door.
QtObject {
    id: flow


    function boot() {
        Kit.reset()
        // A restart abandons whatever an area was in the middle of (its sheets are gone with the kit's).
        for (const file in areas) {
            if (areas[file] && areas[file].reset) areas[file].reset()
        }
        Game.boot()
        if (Game.hasSave) applyOptions()
        showTitle()
    }

    // The record's switches: sound and music to the synthesiser, vibration to the kit.
    function applyOptions() {
        Audio.setEffects(Game.sound)
        Audio.setMusic(Game.music)
        Kit.vibeOn = Game.vibe
    }

    function showTitle() {
        Audio.setAmbience(false)
        Audio.playMusic("calm")
        return Kit.setScreen(Kit.part("../title/TitleScreen.qml"), {}, "title")
    }

    function continueGame() {
        openEvening(true)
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
        // The new bathhouse stands behind the guide and the first scene, not the title and its buttons.
        showHub()
        openGuide(5, beginDay)
    }

    function openPrivacy() {
        return Kit.openModal(Kit.part("../kit/PrivacyNote.qml"), {})
    }

    function openSettings() {
        return Kit.openModal(Kit.part("../title/SettingsSheet.qml"), { sheet: true, onClose: refreshScreen })
    }

    function toggleOption(key) {
        Game.toggleOption(key)
        applyOptions()
        // Music switched on is heard at once, in the evening's mood.
        if (key === "music" && Game.music) Audio.playMusic("night")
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

    // Returns true when the egg is new: chime, confetti, its toast and the trophies it unlocked.
    function grantEgg(id) {
        const grant = Game.grantEgg(id)
        if (!grant.found) return false
        Kit.sound("chime")
        Kit.confetti(40)
        Kit.showToast(grant.text, "story", 4200, Game.eggIcon(id))
        trophies(grant.trophies)
        return true
    }

    // The one door for achievement toasts: each text a trophy toast with the goal sound, the first
    // after `firstMs` (600 when absent), then one every 900 ms so they do not pile up. The timers
    // belong to this object, so a sheet closing meanwhile does not swallow them.
    property Component trophyTimer: Component { Timer {} }
    function trophies(texts, firstMs) {
        const list = texts || []
        const first = firstMs === undefined ? 600 : firstMs
        for (let k = 0; k < list.length; ++k) {
            const text = list[k]
            const show = function() {
                Kit.sound("goal")
                Kit.showToast(text, "good", 3200, "it_trophy")
            }
            const ms = first + 900 * k
            if (ms <= 0) { show(); continue }
            const t = trophyTimer.createObject(flow, { interval: ms })
            t.triggered.connect(function() { t.destroy(); show() })
            t.start()
        }
        return list.length
    }

    // A write that failed (a full disk, a folder gone read-only): said once, and play goes on with
    // the record in memory; the last record that was written stays as it was.
    property Connections storage: Connections {
        target: Game
        function onStorageFailed() { Kit.showToast(T.t("ui.storeFailed"), "bad", 4000) }
    }

    // The window went out of sight: keep the record.
    function hidden() {
        if (Game.hasSave) Game.saveGame()
    }

    // The share sheet for a text and, for a day's card, its picture (image://share/...). The card is
    // let go a moment after the sheet closes, once its fade-out no longer draws it.
    function share(text, picture) {
        Kit.sound("tap")
        return Kit.openModal(Kit.part("../share/ShareSheet.qml"), {
            sheet: true,
            onClose: function() {
                if (!picture) return
                const t = trophyTimer.createObject(flow, { interval: 1000 })
                t.triggered.connect(function() { t.destroy(); Share.release() })
                t.start()
            }
        }, { text: text, picture: picture || "" })
    }

    // Re-renders the screen under a sheet that changed something it shows.
    function refreshScreen() {
        if (Kit.screenName === "hub") openEvening(false)
    }

    // ---- doors between the areas ---------------------------------------------------------------
    // Each area's flow object is made on first use and lives as long as the program. They are not
    // singletons: they call back through these doors, and QML refuses singletons that use each other.

    property var areas: ({})
    function area(file) {
        if (!areas[file]) {
            const made = Kit.part(file).createObject(flow)
            if (!made) console.error("cannot make " + file)
            areas[file] = made
        }
        return areas[file]
    }
    function evening() { return area("../evening/EveningFlow.qml") }
    function hub() { return area("../hub/HubFlow.qml") }
    function story() { return area("../story/StoryFlow.qml") }
    function prep() { return area("../prep/PrepFlow.qml") }
    function guide() { return area("../guide/GuideFlow.qml") }
    function shop() { return area("../shop/ShopFlow.qml") }
    function records() { return area("../records/RecordsFlow.qml") }
    function arcade() { return area("../arcade/ArcadeFlow.qml") }

    // The one purchase door's screen half for every sheet that spends money (see ShopFlow.purchased).
    function purchased(result, redraw, own) { return shop().purchased(result, redraw || null, own === true) }

    // A door whose sheet is not built yet says so (with its translated label) rather than doing nothing.
    function notYet(what) {
        Kit.showToast("🚧 " + what + " · " + T.t("arc.soon"), "info")
    }

    // The evening hub; after boot (Continue) the arrival sheets follow it.
    function openEvening(afterBoot) { hub().open(afterBoot === true) }
    function showHub() { hub().showHub() }
    function showRoulette(then) { hub().showRoulette(then || null) }

    // The guide from its first page: `pages` of the eleven (all when absent).
    function openGuide(pages, then) { guide().open(0, pages || 11, then || null) }

    // The morning sequence: scenes and choices, the prep sheet, then the day.
    function beginDay() { story().beginDay() }
    function openPrep(then) { prep().showPrep(then || null) }
    function playScene(lines, then) { story().playScene(lines, then || null) }
    function showEnding(id, then) { story().showEnding(id, then || null) }
    function playEpisode(regular, episode, then) { story().playEpisode(regular, episode, then || null) }
    function openLedger() { story().openLedger() }
    function gradeUpCheck(then) { evening().gradeUpCheck(then || null) }
    // The league season's result dialog ({ rank, from, to, prize, crown }), also after a closed day.
    function showSeasonResult(result, then) { evening().showSeasonResult(result, then || null) }

    // The business day. The morning sequence calls this once the prep sheet is done; the day screen
    // hands the finished day to `dayEnded`.
    function startDay() {
        if (!Day.start()) return null
        return Kit.setScreen(Kit.part("../day/DayScreen.qml"), { onEnd: dayEnded }, "day")
    }

    // The finished day goes to the evening: settlement, report and chain, then the hub.
    function dayEnded(summary) { evening().endDay(summary) }
}
