import QtQuick
import Pirel

// The Yard Arcade from the hub: the sheet, a game played from it, what the play pays, and the sheet
// again. Made once by ScreenFlow (`ScreenFlow.arcade()`).
QtObject {
    id: flow
    // Set while a picked game replaces the sheet, so closing the sheet does not redraw the hub.
    property bool playing: false

    function open() {
        const b = Kit.openModal(Kit.part("../arcade/ArcadeSheet.qml"), {
            sheet: true,
            cls: "arcade",
            onClose: function() { if (!flow.playing) ScreenFlow.hub().closed(null)() }
        })
        b.content.pick.connect(function(id) {
            flow.playing = true
            b.close()
            flow.play(id, function(grade) { flow.pressed(id, grade) })
        })
        return b
    }

    // The service games run on their day panels, for their grade only.
    readonly property var servicePanels: ({ valve: "ValveGame.qml", egg: "EggGame.qml", sikhye: "SikhyeGame.qml", towel: "TowelGame.qml" })

    // Plays `id` and hands its grade to `done`; Quit in the frame is grade 0. The tour fixes `seed`.
    function play(id, done, seed) {
        let b
        if (Arcade.game(id).service) {
            b = Kit.openModal(Kit.part("../day/mg/" + servicePanels[id]),
                              { cls: "mg-modal", dismiss: false, escape: () => b.content.leave() }, { arcade: true })
            if (b.content.secretFound) b.content.secretFound.connect(() => ScreenFlow.grantEgg("rainbow"))
            b.content.finished.connect(function(result) {
                b.close()
                if (id === "egg" && result.gold) ScreenFlow.grantEgg("goldegg")
                done(Arcade.grade(id, id === "egg" ? result.good : result))
            })
        } else {
            b = Kit.openModal(Kit.part("../arcade/ArcadeFrame.qml"),
                              { cls: "mg-modal", dismiss: false, escape: () => b.content.leave() }, { game: id, seed: seed || 0 })
            b.content.finished.connect(function(grade) {
                b.close()
                done(grade)
            })
        }
        return b
    }

    // Steps 2 to 5 of a finished play: recorded, paid, saved, trophies, and the sheet again.
    function pressed(id, grade) {
        const r = Arcade.press(id, grade)
        flow.playing = false
        if (ScreenFlow.purchased(r, null, true)) {
            if (r.toast) Kit.showToast(r.toast, "good", 2200, "it_coin")
            ScreenFlow.trophies(r.achievements)
        }
        return open()
    }
}
