import QtQuick
import Pirel

// The evening's part of the scripted tour (self-test and screenshots).
QtObject {
    readonly property var steps: []

    // Shows the step; returns whether it is worth a picture (false for a step this tour lacks).
    function show(step) {
        return false
    }
}
