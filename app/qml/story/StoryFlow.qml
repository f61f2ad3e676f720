import QtQuick
import Pirel

// The story: the morning sequence that begins each day, scenes, covers, choices, the ending, the
// ledger, and the scenes of regulars' episodes, strikes and closed days.
// Made once by ScreenFlow (`ScreenFlow.area`); other areas reach it through ScreenFlow's doors.
QtObject {
    id: flow

    // The morning sequence; ends in the prep sheet and then the day. One run at a time.
    function beginDay() {
        ScreenFlow.openPrep(function() { ScreenFlow.startDay() })
    }

    // Plays lines ({ who, text, face?, name? }); `then` runs when the scene ends.
    function playScene(lines, then) {
        if (then) then()
    }

    // The epilogue of the chosen ending; `then` runs on OK.
    function showEnding(id, then) {
        if (then) then()
    }

    // A regular's new episode scene; `then` runs when it ends.
    function playEpisode(regular, episode, then) {
        if (then) then()
    }

    // The ledger of story cards, opened from the hub.
    function openLedger() {
        ScreenFlow.notYet("ledger")
    }
}
