import QtQuick
import Pirel

// The morning preparation's and the guide's part of the scripted tour (self-test and screenshots):
// a new game's morning, a busy mid-story morning (top, middle and bottom of the sheet), a hell day,
// and the guide's first, a middle and its last page.
QtObject {
    id: tour
    readonly property var steps: ["prep-new", "prep-mid", "prep-mid-offers", "prep-mid-staff", "prep-hell",
                                  "guide-first", "guide-middle", "guide-last"]
    property var pending: null

    // Scrolled once the sheet has been laid out.
    property Timer later: Timer {
        interval: 150
        onTriggered: if (tour.pending) tour.pending()
    }

    // Shows the step; returns whether it is worth a picture (false for a step this tour lacks).
    function show(step) {
        if (steps.indexOf(step) < 0) return false
        if (step.indexOf("guide") === 0) {
            if (!Game.hasSave) Game.newGame("Milo")
            const b = ScreenFlow.guide().open(0, 11, null)
            if (!b) return false
            if (step === "guide-middle") b.content.go(5)
            else if (step === "guide-last") b.content.go(10)
            return true
        }
        const what = step === "prep-new" ? "new" : step === "prep-hell" ? "hell" : "mid"
        if (!Prep.stage(what)) return false
        const b = ScreenFlow.prep().showPrep(null)
        if (step === "prep-mid-offers" || step === "prep-mid-staff") {
            // Further down the sheet: the flyers and the member day, or the staff and the open button.
            pending = function() {
                const flick = b.content.parent.parent.parent
                const room = Math.max(0, flick.contentHeight - flick.height)
                flick.contentY = step === "prep-mid-staff" ? room : Math.min(room, flick.contentHeight * 0.42)
            }
            later.restart()
        }
        return true
    }
}
