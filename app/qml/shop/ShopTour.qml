import QtQuick
import Pirel

// The shop's part of the scripted tour (self-test and screenshots): every sheet over a mid-story
// evening with money to spend, a pending perk, a themed and decorated room and a capsule drawn.
QtObject {
    id: tour
    readonly property var steps: ["facilities", "facilities-upgrades", "style", "snack", "staff", "perk", "outfits",
                                  "capsule", "capsule-result"]
    property var pending: null

    function show(step) {
        if (steps.indexOf(step) < 0) return false
        // A step that came before this one's reveal (a quick self-test) leaves no reveal behind.
        pending = null
        later.stop()
        Kit.clearEffects()
        Shop.stage("mid")
        ScreenFlow.showHub()
        const flow = ScreenFlow.shop()
        switch (step) {
        case "facilities":
            flow.showFacilities()
            return true
        case "facilities-upgrades": {
            const b = flow.showFacilities()
            pending = function() { flow.reveal(find(b.content, "shop-section", "upgrades")) }
            later.restart()
            return true
        }
        case "style":
            flow.showFacilities()
            flow.showRoomStyle("hot", null)
            return true
        case "snack":
            flow.showSnackBar()
            return true
        case "staff":
            flow.showStaff()
            return true
        case "perk":
            flow.showStaff()
            flow.showPerkChoice("bokhee", null)
            return true
        case "outfits":
            flow.showStaff()
            flow.showOutfits("bokhee", null)
            return true
        case "capsule":
        case "capsule-result": {
            const b = flow.showCapsuleMachine()
            if (step === "capsule-result") {
                b.content.pullIt()
                b.content.finish()
                Kit.clearToasts()
            }
            return true
        }
        }
        return false
    }

    // The first visible element under `root` named `name` whose tags hold `tag`.
    function find(root, name, tag) {
        if (!root) return null
        for (let i = 0; i < root.children.length; ++i) {
            const c = root.children[i]
            if (c.objectName === name && String(c.tags).split(" ").indexOf(tag) >= 0) return c
            const deeper = find(c, name, tag)
            if (deeper) return deeper
        }
        return null
    }

    property Timer later: Timer {
        interval: 350
        onTriggered: if (tour.pending) { tour.pending(); tour.pending = null }
    }
}
