import QtQuick
import Pirel

// The morning preparation sheet, the last step of the morning sequence.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // Opens "Opening Prep"; `then` runs after "Open for Business!" has saved and closed it. The sheet
    // cannot be dismissed and, opened at the end of a chain of dialogs, takes taps at once.
    function showPrep(then) {
        return Kit.openModal(Kit.part("../prep/PrepSheet.qml"), { sheet: true, dismiss: false, guard: false },
                             { finish: then || null })
    }

    // Achievements a purchase completed: one trophy toast each, the first 600 ms later, then every
    // 900 ms. The timers live here, so closing the sheet does not swallow them.
    function announceAchievements(texts) {
        if (!texts) return
        for (let k = 0; k < texts.length; ++k) {
            const text = texts[k]
            const t = Qt.createQmlObject("import QtQuick; Timer {}", flow)
            t.interval = 600 + 900 * k
            t.triggered.connect(function() {
                Kit.sound("goal")
                Kit.showToast(text, "good", 3200, "it_trophy")
                t.destroy()
            })
            t.start()
        }
    }
}
