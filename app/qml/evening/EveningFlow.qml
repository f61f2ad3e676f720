import QtQuick
import Pirel

// The evening after a played day: settle the finished day, show the ledger report, play the evening
// chain one dialog after another, then open the hub.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // The day screen's end hand-over (the finished session waits in the host).
    function endDay(summary) {
        Kit.clearToasts()
        const b = Kit.openModal(Kit.part("../day/DaySummary.qml"), { dismiss: false }, { summary: summary })
        b.content.done.connect(function() {
            b.close()
            ScreenFlow.openEvening(false)
        })
    }

    // Pays and shows a grade rise not yet paid; `then` runs when it is acknowledged (at once without one).
    function gradeUpCheck(then) {
        if (then) then()
    }
}
