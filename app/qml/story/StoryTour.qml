import QtQuick
import Pirel

// The story's part of the scripted tour (self-test and screenshots): a story scene and a regular's
// episode with their lines typed out, a chapter cover, the direction and strike choices, an
// epilogue, and the ledger with a card opened.
QtObject {
    readonly property var steps: ["scene-story", "scene-episode", "cover", "choice-dir", "choice-strike", "ending",
                                  "ledger", "ledger-card"]

    // Shows the step; returns whether it is worth a picture (false for a step this tour lacks).
    function show(step) {
        if (steps.indexOf(step) < 0) return false
        if (!Game.hasSave) Game.newGame("Milo")
        const flow = ScreenFlow.story()
        let b = null
        switch (step) {
        case "scene-story":
            b = flow.playScene(Story.storyLines(0), null)
            break
        case "scene-episode":
            b = flow.playEpisode("jeongim", 2, null)
            break
        case "cover":
            flow.showCover(1, null)
            return true
        case "choice-dir":
            flow.askStoryChoiceFor("dir", null)
            return true
        case "choice-strike":
            flow.askChoice(T.t("strike.title", { names: [T.t("name.taesik"), T.t("name.bokhee")].join(", ") }), [
                { id: "bonus", image: "it_coin", label: T.t("strike.bonus", { m: T.money(168000) }), desc: T.t("strike.bonus.d") },
                { id: "rest", image: "room_rest", label: T.t("strike.rest"), desc: T.t("strike.rest.d") },
                { id: "hold", image: "it_ledger", label: T.t("strike.hold"), desc: T.t("strike.hold.d") }
            ], null)
            return true
        case "ending":
            flow.showEnding("solo", null)
            return true
        case "ledger":
        case "ledger-card":
            Story.stage("ledger")
            b = flow.openLedger()
            if (step === "ledger-card") b.content.open(Story.ledger()[0])
            return true
        }
        // A still picture: the line is shown whole rather than half typed.
        if (b && b.content) b.content.advance()
        return true
    }
}
