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
    // Without the word joiners that keep Japanese words whole on screen: a title bar needs none.
    title: T.lang !== "" ? T.t("app.title").replace(/\u2060/g, "") : ""
    readonly property string langCode: T.lang
    // For the tests and the tour, which drive the game from outside QML.
    readonly property QtObject kit: Kit
    readonly property QtObject screenFlow: ScreenFlow
    // The largest UI size whose layout still fits the window: the stage never narrower than 360 or
    // lower than 640 logical pixels. The player's own choice is kept and used as far as this allows,
    // so it comes back when the window grows again.
    readonly property real uiScaleFit: Math.max(0.75, Math.min(2, Math.floor(Math.min(width / 360, height / 640) * 4 + 1e-9) / 4))
    readonly property real uiScale: Math.min(Platform.uiScale, uiScaleFit)
    // Qt 6.4's collector also runs whenever the text made since the last collection outgrows the text
    // still alive (with a floor of 128 KB). The game keeps little text alive and makes a steady stream
    // of short-lived strings (labels, tags, each frame's events), so a busy day collected every two
    // to three seconds, a pause of 5 ms and more each time. A megabyte of text kept alive here moves
    // that line: collections come when the objects call for them, about half as often.
    readonly property string collectorBallast: "x".repeat(1 << 19)

    // A calm night behind the game where the window is wider than the portrait game (fullscreen on
    // a landscape screen): the game itself is never stretched.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0c1226" }
            GradientStop { position: 0.6; color: Kit.navy }
            GradientStop { position: 1; color: "#22305a" }
        }
    }

    // The game at the player's UI scale: laid out for the window's size divided by the scale, then
    // drawn scaled up (or down), so text and buttons grow without the layout running out of room.
    Item {
        id: stage
        objectName: "stage"
        property string tags: "stage"
        scale: win.uiScale
        transformOrigin: Item.TopLeft
        width: win.width / scale
        height: win.height / scale
        Layers {
            id: layers
        }
    }

    BootSplash {}

    function toggleFullscreen() {
        Platform.fullscreen = win.visibility !== Window.FullScreen
        win.visibility = Platform.fullscreen ? Window.FullScreen : Window.Windowed
    }
    function stepScale(step) {
        Platform.uiScale = step === 0 ? 1 : Math.min(uiScaleFit, uiScale + step * 0.25)
    }
    Shortcut {
        sequences: ["F11"]
        context: Qt.ApplicationShortcut
        onActivated: win.toggleFullscreen()
    }
    Shortcut {
        sequences: ["Ctrl+=", "Ctrl++", "Ctrl+Shift+="]
        context: Qt.ApplicationShortcut
        onActivated: win.stepScale(1)
    }
    Shortcut {
        sequences: ["Ctrl+-"]
        context: Qt.ApplicationShortcut
        onActivated: win.stepScale(-1)
    }
    Shortcut {
        sequences: ["Ctrl+0"]
        context: Qt.ApplicationShortcut
        onActivated: win.stepScale(0)
    }

    // The normal frame is remembered a moment after it settles (not while fullscreen or minimised).
    Timer {
        id: rememberFrame
        interval: 400
        onTriggered: if (win.visibility === Window.Windowed) Platform.rememberGeometry(win.x, win.y, win.width, win.height)
    }
    onXChanged: rememberFrame.restart()
    onYChanged: rememberFrame.restart()
    onWidthChanged: rememberFrame.restart()
    onHeightChanged: rememberFrame.restart()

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
    onClosing: {
        if (win.visibility === Window.Windowed) Platform.rememberGeometry(win.x, win.y, win.width, win.height)
        ScreenFlow.hidden()
    }

    Component.onCompleted: {
        const frame = Platform.startGeometry()
        x = frame.x
        y = frame.y
        width = frame.width
        height = frame.height
        if (Platform.fullscreen) visibility = Window.FullScreen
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
