import QtQuick
import Pirel

// The evening's part of the scripted tour (self-test and screenshots): the report of a met story
// day, of free play and of a crowded extreme day, and the chain's dialogs (grade-up, rival week,
// league season, TV exposé), each from a crafted record and finished day.
QtObject {
    id: tour
    // The grade-up last: the areas after this one find its ordinary mid-story record.
    readonly property var steps: ["report-story-met", "report-free", "report-hell", "report-rival",
                                  "report-season", "report-expose", "report-grade-up", "share-sheet-report"]

    // Shows the step; returns whether it is worth a picture (false for a step this tour lacks).
    function show(step) {
        if (steps.indexOf(step) < 0) return false
        // The report's Share: the share sheet over the report, the day's card as its preview.
        if (step === "share-sheet-report") {
            if (!Evening.stage("story-met") || !ScreenFlow.evening().endDay({})) return false
            return !!ScreenFlow.evening().share()
        }
        const what = step.substring("report-".length)
        if (!Evening.stage(what)) return false
        const flow = ScreenFlow.evening()
        const box = flow.endDay({})
        if (!box) return false
        const chain = box.content.report.chain
        switch (what) {
        case "grade-up":
            flow.gradeUpCheck(null)
            break
        case "rival":
            Kit.removeAllModals()
            flow.showRivalResult(chain.rival, null)
            break
        case "season":
            Kit.removeAllModals()
            flow.showSeasonResult(chain.season, null)
            break
        case "expose":
            Kit.removeAllModals()
            flow.showExpose(chain.expose, null)
            break
        }
        return true
    }
}
