import QtQuick
import Pirel

// The day screen's part of the scripted tour (self-test and screenshots): the day early and busy,
// in fever, at night, with the boiler broken, on an extreme day, and each service mini-game.
QtObject {
    id: tour
    readonly property var steps: ["day-early", "day-busy", "day-fever", "day-night", "day-broken", "day-hell",
                                  "mg-valve", "mg-egg", "mg-sikhye", "mg-towel"]
    property var pending: null

    // Staged once the screen has been laid out, so the figures know where the rooms stand.
    property Timer later: Timer {
        interval: 150
        onTriggered: if (tour.pending) tour.pending()
    }

    // Shows the step; returns whether it is worth a picture (false for a step this tour lacks).
    function show(step) {
        if (steps.indexOf(step) < 0) return false
        if (!Game.hasSave) Game.newGame("Milo")
        const screen = ScreenFlow.startDay()
        if (!screen) return false
        screen.manual = true  // a still picture: the day does not move on under the camera
        pending = function() {
            screen.placeBoxes()
            switch (step) {
            case "day-busy": Day.stage("busy"); break
            case "day-fever": Day.stage("busy"); Day.stage("fever"); break
            case "day-night": Day.stage("night"); break
            case "day-broken": Day.stage("broken"); break
            case "day-hell": Day.stage("hell"); Day.stage("busy"); break
            case "mg-valve": screen.openGame("valve", function() {}); break
            case "mg-egg": screen.openGame("egg", function() {}); break
            case "mg-sikhye": screen.openGame("sikhye", function() {}); break
            case "mg-towel": screen.openGame("towel", function() {}); break
            }
            screen.frame(0)
        }
        later.restart()
        return true
    }
}
