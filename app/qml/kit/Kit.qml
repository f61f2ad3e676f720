pragma Singleton
import QtQuick

// The presentation kit every screen is built on: the four layers, modals, toasts, the short
// feedback effects and the press guard. Timings and limits here are what make the game feel as it
// does; change them only together with the tests.
// The kit imports nothing of the game's own module (a singleton that did would depend on every other
// singleton of it); the window hands it the platform's services.
QtObject {
    id: kit

    // Palette.
    readonly property color navy: "#121a33"
    readonly property color navyLight: "#1f2a4f"
    readonly property color amber: "#F2A541"
    readonly property color paleGold: "#FFD58A"
    readonly property color cream: "#FFF4E0"
    readonly property color teal: "#2A9D8F"
    readonly property color coral: "#E76F51"
    readonly property color sky: "#9AD1D4"
    readonly property color ink: "#3a2a2a"
    readonly property color wood: "#7A4A2A"
    readonly property color danger: "#C8453A"
    // The keyboard focus ring only: no fill of the game uses it.
    readonly property color focusColour: "#5B8CFF"

    // Set once by Layers when the window is built.
    property var window: null
    property Item screenLayer: null
    property Item fxLayer: null
    // Effects of what happens inside a modal, drawn over the modals (both effects layers cover the
    // window alike, so a place in one is the same place in the other).
    property Item modalFxLayer: null
    // How long a game's result stands before its OK takes the keyboard.
    readonly property int resultFocusMs: 600
    property Item modalLayer: null
    property Item toastLayer: null

    // The screen now shown ("title", "hub", "day", ...), which also places the toasts.
    property string screenName: ""
    property Item currentScreen: null

    // The host's Platform services (pictures, vibration, reduced motion), set by the window.
    property QtObject platform: null
    property bool reducedMotion: false
    property bool vibeOn: true

    readonly property int guardMs: 350
    property real lastGuardedOpen: -1e15
    // Backdrops in the modal layer, counting one that is still fading out.
    property int modalCount: 0
    readonly property bool anyModalOpen: modalCount > 0

    readonly property int toastLimit: 3
    readonly property int toastQueueLimit: 8
    property int toastsOnScreen: 0
    property var toastTexts: ({})
    property var toastQueue: []
    property int toastSerial: 0
    // Over a sheet or dialog the toasts stand in the free band above its panel, never on its controls.
    readonly property string toastPlacement: anyModalOpen ? "modal"
        : screenName === "day" ? "day"
        : (screenName === "title" || screenName === "hub") ? "low" : "top"
    // The top modal's panel (updated as modals open and close).
    property Item topPanel: null

    // Made on first use: the kit's own pieces use the kit, so they cannot be part of its type.
    property var made: ({})
    function part(file) {
        if (!made[file]) {
            made[file] = Qt.createComponent(file)
            // A part that does not load says why once, instead of failing silently where it is used.
            if (made[file].status === Component.Error) console.warn(made[file].errorString())
        }
        return made[file]
    }
    property var bumps: []

    // Rich text for a label in the display face: Jua's capital J carries a wide right side that opens
    // a gap before a small letter ("K-J jimjilbang"), so such a J is drawn a little tighter.
    function displayText(text, pixelSize) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/J(?=[a-z])/g, '<span style="letter-spacing:' + Math.round(-0.23 * pixelSize) + 'px">J</span>')
    }

    // A transition's duration, or none when the player asked for reduced motion.
    function dur(ms) { return reducedMotion ? 0 : ms }

    function setScreen(component, props, name) {
        if (currentScreen) currentScreen.destroy()
        screenName = name || ""
        currentScreen = component.createObject(screenLayer, props || {})
        return currentScreen
    }

    // ---- press ----------------------------------------------------------------------------------

    function insideModal(item) {
        for (let p = item; p; p = p.parent) {
            if (p === modalLayer) return true
        }
        return false
    }

    function pressAllowed(item) {
        if (!item || !item.enabled) return false
        if (insideModal(item) && Date.now() - lastGuardedOpen < guardMs) return false
        return true
    }

    // ---- modals ---------------------------------------------------------------------------------

    // options: sheet, guard, cls, dismiss, quit, quitLabel, escape, onClose. `escape` is what Escape
    // does in a modal that has its own way out (a game's Quit, then its OK), with no close button
    // added. Returns the backdrop; its close() is the closer.
    function openModal(content, options, props) {
        const o = options || {}
        const sheet = !!o.sheet
        if (sheet && o.guard !== false) lastGuardedOpen = Date.now()
        const b = part("Backdrop.qml").createObject(modalLayer, {
            sheet: sheet,
            dismiss: o.dismiss !== false,
            quitAction: o.quit || null,
            quitLabel: o.quitLabel || "",
            escapeOnly: o.escape || null,
            cls: o.cls || "",
            onCloseAction: o.onClose || null,
            previousFocus: window ? window.activeFocusItem : null
        })
        b.setContent(content, props || {})
        return b
    }

    function topModal() {
        if (!modalLayer) return null
        const kids = modalLayer.children
        for (let i = kids.length - 1; i >= 0; --i) {
            if (kids[i] && !kids[i].closing) return kids[i]
        }
        return null
    }

    // Tab and Shift+Tab go round the top modal's own buttons and fields, never out of it. Qt's focus
    // chain runs through the whole window, so a step that leaves the modal is turned back in: past the
    // last element to the first, before the first to the last.
    property Item lastModalFocus: null
    function keepFocusInModal() {
        const b = topModal()
        const f = window ? window.activeFocusItem : null
        if (!b || !f) return
        if (b.holds(f)) {
            lastModalFocus = f
            return
        }
        // Focus that never was inside this modal (taken away while it opened) goes to its first place.
        const items = b.focusables()
        if (items.length === 0 || !b.holds(lastModalFocus)) {
            Qt.callLater(b.focusPanel)
            return
        }
        const target = items.length > 1 && lastModalFocus === items[0] ? items[items.length - 1] : items[0]
        Qt.callLater(() => target.forceActiveFocus(Qt.TabFocusReason))
    }

    // The panel that scrolls under an item: the nearest Flickable around it with more content than
    // room; none when nothing around it can scroll.
    function scrollerOf(item) {
        for (let p = item ? item.parent : null; p; p = p.parent) {
            const flick = p.parent
            if (flick && flick.contentItem === p && flick.contentY !== undefined && flick.interactive
                    && flick.contentHeight > flick.height + 1) return flick
        }
        return null
    }

    // A control that takes the keyboard focus inside a scrolling panel is scrolled into view, with a
    // little room around it, in every panel it sits in.
    function revealFocus() {
        const f = window ? window.activeFocusItem : null
        if (!f) return
        for (let p = f.parent; p; p = p.parent) {
            const flick = p.parent
            if (!flick || flick.contentItem !== p || flick.contentY === undefined || !flick.interactive) continue
            const r = f.mapToItem(p, 0, 0, f.width, f.height)
            const room = 12
            if (r.y < flick.contentY + room) flick.contentY = Math.max(0, r.y - room)
            else if (r.y + r.height > flick.contentY + flick.height - room)
                flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, r.y + r.height - flick.height + room))
        }
    }

    // The game's one Escape handler: the top backdrop not already closing runs its Escape action.
    function escapePressed() {
        const b = topModal()
        if (!b || !b.escapeAction) return false
        b.escapeAction()
        return true
    }

    // Yes/no question; closing it any other way counts as no.
    function confirm(message, onYes, onNo) {
        let answered = false
        const b = openModal(part("ConfirmDialog.qml"), {
            onClose: function() { if (!answered && onNo) onNo() }
        }, { message: message })
        b.content.answered.connect(function(yes) {
            answered = true
            b.close()
            if (yes && onYes) onYes()
            else if (!yes && onNo) onNo()
        })
        return b
    }

    function retopPanel() {
        const b = topModal()
        topPanel = b ? b.panelItem : null
    }

    function removeAllModals() {
        if (!modalLayer) return
        const kids = modalLayer.children
        for (let i = kids.length - 1; i >= 0; --i) kids[i].removeNow()
    }

    // ---- toasts ---------------------------------------------------------------------------------

    function showToast(text, kind, duration, icon) {
        if (toastTexts[text] || toastQueue.some(q => q.text === text)) return
        const t = { text: text, kind: kind || "info", duration: duration || 2200, icon: icon || "" }
        if (toastsOnScreen < toastLimit) presentToast(t)
        else if (toastQueue.length < toastQueueLimit) toastQueue = toastQueue.concat([t])
    }

    function presentToast(t) {
        toastsOnScreen += 1
        toastTexts[t.text] = true
        toastLayer.add(Object.assign({ tid: ++toastSerial }, t))
    }

    // Called by a toast once it has faded out.
    function toastGone(tid, text) {
        if (!toastLayer.remove(tid)) return
        toastsOnScreen = Math.max(0, toastsOnScreen - 1)
        delete toastTexts[text]
        if (toastQueue.length > 0) {
            const next = toastQueue[0]
            toastQueue = toastQueue.slice(1)
            presentToast(next)
        }
    }

    function clearToasts() {
        toastQueue = []
        if (toastLayer) toastLayer.clear()
        toastTexts = {}
        toastsOnScreen = 0
    }

    // ---- effects --------------------------------------------------------------------------------

    function rectOf(anchor) {
        if (anchor && anchor.mapToItem) return anchor.mapToItem(fxLayer, 0, 0, anchor.width, anchor.height)
        return anchor
    }

    // The effects layer for what happens at `anchor`: over the modals when it lies in one.
    function fxFor(anchor) {
        return anchor && anchor.mapToItem && modalFxLayer && insideModal(anchor) ? modalFxLayer : fxLayer
    }

    function floatText(anchor, text, kind) {
        const r = rectOf(anchor)
        if (!r) return null
        const w = fxLayer.width
        const h = Math.min(w / 2 - 8, 8 + 4.5 * String(text).length)
        const cx = Math.max(h + 8, Math.min(w - h - 8, r.x + r.width / 2))
        return fxFor(anchor).floatText(String(text), kind || "", cx, r.y)
    }

    // Texts float, coins fly and bursts burst in the effects layer itself: a busy day makes them by
    // the dozen, too many to build each from a component.
    function flyIcons(source, target, image, count) {
        if (!target) return
        const s = rectOf(source), t = rectOf(target)
        const n = count === undefined ? 1 : count
        const picture = platform ? platform.image(image || "it_coin") : ""
        const sx = s.x + s.width / 2, sy = s.y + s.height / 2
        const layer = fxFor(source)
        for (let i = 0; i < n; ++i) {
            layer.fly(picture, sx, sy, t.x + t.width / 2 - sx, t.y + t.height / 2 - sy,
                        Math.random() * 60 - 30, 40 + Math.random() * 30, 650 + 70 * i, target)
        }
    }

    // The target's bump: up to 118 % at 40 % of 0.35 s and back; an arrival restarts it.
    function bump(target) {
        bumps = bumps.filter(b => b && b.target)
        for (let i = 0; i < bumps.length; ++i) {
            if (bumps[i].target === target) {
                bumps[i].restart()
                return bumps[i]
            }
        }
        const b = part("Bump.qml").createObject(fxLayer, { target: target })
        bumps = bumps.concat([b])
        b.start()
        return b
    }

    function burst(element, kind, count) {
        const r = rectOf(element)
        if (!r) return null
        const n = Math.min(24, count === undefined ? 8 : count)
        const angles = [], distances = []
        for (let i = 0; i < n; ++i) {
            angles.push(2 * Math.PI * i / n + Math.random() * 0.5)
            distances.push(28 + Math.random() * 30)
        }
        return fxFor(element).burst(kind || "sparkle", r.x + r.width / 2, r.y + r.height / 2, angles, distances, 520 + Math.random() * 200)
    }

    readonly property var confettiColours: ["#F2A541", "#FFD58A", "#2A9D8F", "#E76F51", "#FFF4E0", "#9AD1D4"]

    function confetti(count) {
        const n = count === undefined ? 60 : count
        for (let i = 0; i < n; ++i) {
            part("ConfettiPiece.qml").createObject(fxLayer, {
                color: confettiColours[i % 6],
                x: Math.random() * fxLayer.width,
                spin: 360 + Math.random() * 720,
                duration: 1600 + Math.random() * 1400,
                delay: Math.random() * 400
            })
        }
    }

    function clearEffects() {
        if (!fxLayer) return
        fxLayer.clear()
        if (modalFxLayer) modalFxLayer.clear()
        const kids = fxLayer.children
        for (let i = kids.length - 1; i >= 0; --i) kids[i].destroy()
        bumps = []
    }

    // Every sound of the game goes through here by name (with an optional level or step, e.g. the
    // combo count for `coin` or the star index for `star`). The audio facility fills it in; until
    // then it plays nothing, so screens can already say what they would play.
    signal soundPlayed(string name, int level)
    function sound(name, level) { soundPlayed(name, level === undefined ? 0 : level) }

    // pattern: one duration in ms or a list of on/off durations.
    function vibrate(pattern) {
        if (!vibeOn) return false
        try {
            return platform ? platform.vibrate(pattern) : false
        } catch (e) {
            return false
        }
    }

    // Back to an empty stage, as a restart from boot needs it.
    function reset() {
        removeAllModals()
        clearToasts()
        clearEffects()
    }
}
