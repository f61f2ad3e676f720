import QtQuick
import Pirel

// The how-to-play guide: a deck of eleven pages, one guide at a time.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // Pages first .. first + pages - 1 of the eleven; `then` runs when the guide closes (at once when
    // a guide is already showing).
    function open(first, pages, then) {
        if (then) then()
    }
}
