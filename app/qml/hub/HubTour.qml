import QtQuick
import Pirel

// The hub's part of the scripted tour (self-test and screenshots): a new game's hub, one in the middle
// of the story with every card, the top grade's resort, the roulette before and after a spin and the
// sheets that greet a returning player.
QtObject {
    readonly property var steps: ["hub-new", "hub-mid", "hub-mid-tiles", "hub-grade5", "roulette", "roulette-result",
                                  "hub-comeback", "hub-vending", "hub-daily", "hub-members", "share-sheet-hub"]

    // Shows the step; returns whether it is worth a picture (false for a step this tour lacks).
    function show(step) {
        if (steps.indexOf(step) < 0) return false
        Kit.clearEffects()
        const flow = ScreenFlow.hub()
        switch (step) {
        case "share-sheet-hub":
            Hub.stage("mid")
            flow.showHub()
            return !!flow.share()
        case "hub-new":
            Hub.stage("new")
            flow.showHub()
            return true
        case "hub-mid":
        case "hub-mid-tiles": {
            Hub.stage("mid")
            flow.showHub()
            if (step === "hub-mid-tiles") later.restart()
            return true
        }
        case "hub-grade5":
            Hub.stage("grade5")
            flow.showHub()
            return true
        case "roulette":
        case "roulette-result": {
            Hub.stage("mid")
            flow.showHub()
            const b = flow.showRoulette(null)
            if (step === "roulette-result") b.content.stage(7)
            return true
        }
        case "hub-comeback":
            Hub.stage("mid")
            flow.showHub()
            flow.showComeback({ title: T.t("back.title", { n: 5 }), money: "💰 +" + T.money(300000),
                                spins: T.t("back.spins", { n: 2 }) }, null)
            return true
        case "hub-vending":
            Hub.stage("mid")
            flow.showHub()
            flow.showVending(T.t("vend.body", { n: T.money(14400) }), null)
            return true
        case "hub-daily":
            Hub.stage("mid")
            flow.showHub()
            flow.showAttendance(null)
            return true
        case "hub-members":
            Hub.stage("mid")
            flow.showHub()
            flow.membersInfo(Hub.view().members)
            return true
        }
        return false
    }

    // Scrolls the mid-story hub down to its tiles once it is laid out.
    property Timer later: Timer {
        interval: 100
        onTriggered: if (Kit.screenName === "hub") Kit.currentScreen.scrollToEnd()
    }
}
