import QtQuick
import QtQuick.Window
import Pirel

// The game's one window.
Window {
    id: win
    objectName: "main"
    property string tags: "main"
    width: Platform.startSize.width
    height: Platform.startSize.height
    minimumWidth: 360
    minimumHeight: 640
    visible: true
    color: Kit.navy
    title: T.lang !== "" ? T.t("app.title") : ""
    readonly property string langCode: T.lang
    // For the tests and the tour, which drive the game from outside QML.
    readonly property QtObject kit: Kit
    readonly property QtObject screenFlow: ScreenFlow

    Layers {
        id: layers
    }

    // The one Escape handler of the game: closes the top modal.
    Shortcut {
        sequences: ["Escape"]
        context: Qt.ApplicationShortcut
        onActivated: Kit.escapePressed()
    }

    onActiveFocusItemChanged: { Kit.keepFocusInModal(); Kit.revealFocus() }

    onVisibilityChanged: (visibility) => {
        const away = visibility === Window.Minimized || visibility === Window.Hidden
        Audio.setHidden(away)
        if (away) ScreenFlow.hidden()
    }

    // Every sound the screens ask the kit for goes to the synthesiser.
    Connections {
        target: Kit
        function onSoundPlayed(name, level) { Audio.play(name, level) }
    }
    onClosing: ScreenFlow.hidden()

    Component.onCompleted: {
        x = Screen.virtualX + Math.max(0, Math.round((Screen.width - width) / 2))
        y = Screen.virtualY + Math.max(0, Math.round((Screen.height - height) / 2))
        layers.attach()
        Kit.window = win
        Kit.platform = Platform
        Kit.reducedMotion = Platform.reducedMotion
        ScreenFlow.boot()
    }

    // The scripted tour of the self-test and the screenshots: each step shows one screen or sheet
    // and says whether it is worth a picture.
    DayTour { id: dayTour }
    EveningTour { id: eveningTour }
    HubTour { id: hubTour }
    StoryTour { id: storyTour }
    PrepTour { id: prepTour }
    ShopTour { id: shopTour }
    RecordsTour { id: recordsTour }
    ArcadeTour { id: arcadeTour }
    readonly property var areaTours: [dayTour, eveningTour, hubTour, storyTour, prepTour, shopTour, recordsTour, arcadeTour]

    function tourSteps() {
        let steps = ["title", "effects", "name-entry", "confirm", "settings"]
        for (const t of areaTours) steps = steps.concat(t.steps)
        return steps
    }

    function tourShow(step) {
        Kit.removeAllModals()
        Kit.clearToasts()
        switch (step) {
        case "title":
            ScreenFlow.boot()
            return true
        case "effects":
            Kit.showToast(T.t("ui.continue"), "good", 800, "it_coin")
            Kit.floatText(Kit.currentScreen, "+1,000", "gold")
            Kit.flyIcons(Kit.currentScreen, Kit.currentScreen, "it_coin", 3)
            for (const kind of ["sparkle", "gold", "steam", "shell", "ice", "heart"]) Kit.burst(Kit.currentScreen, kind, 4)
            Kit.confetti(20)
            Kit.vibrate([40, 30, 40])
            return false
        case "name-entry":
            ScreenFlow.openNameEntry()
            return true
        case "confirm":
            Kit.confirm(T.t("ui.resetConfirm"), null, null)
            return false
        case "settings":
            ScreenFlow.openSettings()
            return true
        }
        for (const t of areaTours) {
            if (t.steps.indexOf(step) >= 0) return t.show(step)
        }
        return false
    }
}
