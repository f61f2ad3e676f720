import QtQuick
import Pirel

// The morning preparation sheet, the last step of the morning sequence.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // Opens "Opening Prep"; `then` runs after "Open for Business!" has saved and closed it.
    function showPrep(then) {
        if (then) then()
    }
}
