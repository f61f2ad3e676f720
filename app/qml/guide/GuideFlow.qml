import QtQuick
import Pirel

// The how-to-play guide: a deck of eleven pages, one guide at a time.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // The guide now showing (its modal), or null.
    property var showing: null

    // Pages first .. first + pages - 1 of the eleven; `then` runs when the guide closes (at once when
    // a guide is already showing). Returns the new guide's modal, or null.
    function open(first, pages, then) {
        // A guide removed without closing (a restart clears every modal) no longer counts.
        if (showing && !showing.closing) {
            if (then) then()
            return null
        }
        const b = Kit.openModal(Kit.part("../guide/GuideDeck.qml"), {
            cls: "guide-modal",
            onClose: function() {
                if (flow.showing === b) flow.showing = null
                if (then) then()
            }
        }, { count: pages || 11, current: first || 0 })
        showing = b
        return b
    }
}
