import QtQuick
import Pirel

// The hub's sheets of records and goals. Made once by ScreenFlow (`ScreenFlow.records()`); every
// sheet shows the hub again when it closes.
QtObject {
    id: flow

    function closedToHub() { return ScreenFlow.hub().closed(null) }

    function sheet(file, cls, props) {
        return Kit.openModal(Kit.part("../records/" + file), { sheet: true, cls: cls, onClose: closedToHub() }, props || {})
    }

    // The league card's table; a dialog over the hub.
    function openLeague() { return Kit.openModal(Kit.part("../records/LeagueTable.qml"), { cls: "lg-info", onClose: closedToHub() }) }
    function openReviews() { return sheet("ReviewsSheet.qml", "reviews") }
    function openDex() { return sheet("DexSheet.qml", "dex") }
    function openPassport() { return sheet("PassportSheet.qml", "passport") }
    function openRegulars() { return sheet("RegularsSheet.qml", "regulars") }
    function openAchievements() { return sheet("AchievementsSheet.qml", "achievements") }
    function openMissions() { return sheet("MissionsSheet.qml", "missions") }

    // A registered guest type in full, over the encyclopedia.
    function openDexEntry(type) {
        return Kit.openModal(Kit.part("../records/DexEntry.qml"), { cls: "wide dex-entry" }, { type: type })
    }

    // The hygiene dialog from the hub's chip.
    function openHygiene() { return Kit.openModal(Kit.part("../records/HygieneSheet.qml"), { cls: "hygiene", onClose: closedToHub() }) }

    function pestControl(modal) {
        const r = Records.pestControl()
        if (!ScreenFlow.purchased(r, null, true)) return false
        Kit.sound("coin", 3)
        Kit.showToast(r.toast, "good", 2400)
        ScreenFlow.trophies(r.achievements)
        if (modal) modal.close()
        return true
    }

    function claimMission(index, sheet) {
        if (Records.claimMission(index) <= 0) return false
        Kit.sound("coin", 5)
        Kit.confetti(20)
        if (sheet) sheet.redraw()
        return true
    }

    // A heard episode once more: the same scene, toast and confetti, and nothing paid.
    function replayEpisode(regular, episode) {
        Kit.sound("tap")
        ScreenFlow.playEpisode(regular, episode, null)
    }
}
