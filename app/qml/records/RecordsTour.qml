import QtQuick
import Pirel

// The records sheets' part of the scripted tour (self-test and screenshots), each over a hub in the
// middle of the story with something in every sheet.
QtObject {
    readonly property var steps: ["league-table", "reviews", "dex", "dex-entry", "passport", "album", "hygiene", "regulars",
                                  "achievements", "missions"]

    function show(step) {
        if (steps.indexOf(step) < 0) return false
        Kit.clearEffects()
        Records.stage()
        ScreenFlow.hub().showHub()
        const flow = ScreenFlow.records()
        switch (step) {
        case "league-table": flow.openLeague(); break
        case "reviews": flow.openReviews(); break
        case "dex": flow.openDex(); break
        case "dex-entry": flow.openDex(); flow.openDexEntry("grandpa"); break
        case "passport": flow.openPassport(); break
        case "album": {
            const b = flow.openPassport()
            scroll.target = b.content
            scroll.restart()
            break
        }
        case "hygiene": flow.openHygiene(); break
        case "regulars": flow.openRegulars(); break
        case "achievements": flow.openAchievements(); break
        case "missions": flow.openMissions(); break
        }
        return true
    }

    // Scrolls the passport down to its group album once it is laid out.
    property Timer scroll: Timer {
        property Item target: null
        interval: 100
        onTriggered: {
            const f = target ? Kit.scrollerOf(target) : null
            if (f) f.contentY = Math.max(0, Math.min(target.albumY, f.contentHeight - f.height))
        }
    }
}
