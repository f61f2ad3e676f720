import QtQuick
import Pirel

// The arcade's part of the scripted tour (self-test and screenshots): the sheet in the middle of the
// story and on the first day, every game a moment into play, and a result.
QtObject {
    readonly property var games: ["valve", "egg", "sikhye", "towel", "peel", "match", "locker", "order", "rhythm", "catch",
                                  "whack", "swipe", "stack", "ice", "guide", "pressure", "charcoal", "soup", "count", "scrub",
                                  "billiards", "pong", "sing", "roach", "temp", "bake", "dodge", "quiz"]
    readonly property var steps: ["arcade", "arcade-day1"].concat(games.map(g => "arc-" + g)).concat(["arc-result"])

    function show(step) {
        if (steps.indexOf(step) < 0) return false
        Kit.clearEffects()
        Arcade.stage(step === "arcade-day1" ? "day1" : "mid")
        ScreenFlow.hub().showHub()
        const flow = ScreenFlow.arcade()
        if (step === "arcade" || step === "arcade-day1") {
            flow.open()
            return true
        }
        const id = step === "arc-result" ? "peel" : step.slice(4)
        const b = flow.play(id, function() {}, 7)
        if (!b || !b.content.session) return true
        const frame = b.content
        frame.start()
        // Three presses spread over a second and a half of frames, so the game shows itself at work
        // without ending it (a cup stacked off the tower would).
        for (let k = 0; k < 90; ++k) {
            if (k % 30 === 20) frame.session.input("press", Math.floor(k / 30), 0.45, 0.5)
            frame.session.frame(1 / 60)
        }
        if (step === "arc-result") {
            for (let k = 0; k < 31; ++k) frame.session.input("press")
            Arcade.advanceClock(10000)
            frame.session.frame(1 / 60)
        }
        return true
    }
}
