import QtQuick
import Pirel

// The evening hub: the resting screen between days, the lucky roulette and the arrival sheets.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // The way into the evening; after boot the arrival sheets follow the hub.
    function open(afterBoot) {
        showHub()
    }

    // Rebuilds the hub from the record.
    function showHub() {
        ScreenFlow.notYet("evening hub")
        ScreenFlow.showTitle()
    }

    // The lucky roulette sheet; `then` runs when it is closed.
    function showRoulette(then) {
        if (then) then()
    }
}
