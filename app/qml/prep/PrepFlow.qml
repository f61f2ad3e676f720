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
}
