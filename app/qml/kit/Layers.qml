import QtQuick
import Pirel

// The window's layers, built once: the screen, effects above it, modals above those, the effects of
// what happens inside a modal (a game's "Perfect!" belongs over its own panel), and the toasts on top.
Item {
    id: layers
    anchors.fill: parent

    Item {
        id: screenLayer
        objectName: "layer-screen"
        property string tags: "layer-screen"
        width: Math.min(520, layers.width)
        height: layers.height
        x: Math.round((layers.width - width) / 2)
    }

    FxLayer {
        id: fxLayer
        objectName: "layer-fx"
        property string tags: "layer-fx"
        anchors.fill: parent
        enabled: false
        Accessible.ignored: true
        textFont: Qt.font({ family: T.display, weight: T.displayWeight })
        reducedMotion: Kit.reducedMotion
        onLanded: (target) => Kit.bump(target)
    }

    Item {
        id: modalLayer
        objectName: "layer-modal"
        property string tags: "layer-modal"
        anchors.fill: parent
    }

    FxLayer {
        id: modalFxLayer
        objectName: "layer-fx-modal"
        property string tags: "layer-fx-modal"
        anchors.fill: parent
        enabled: false
        Accessible.ignored: true
        textFont: Qt.font({ family: T.display, weight: T.displayWeight })
        reducedMotion: Kit.reducedMotion
        onLanded: (target) => Kit.bump(target)
    }

    ToastLayer {
        id: toastLayer
    }

    // Hands the layers to the kit; the window calls this before anything is shown.
    function attach() {
        Kit.screenLayer = screenLayer
        Kit.fxLayer = fxLayer
        Kit.modalFxLayer = modalFxLayer
        Kit.modalLayer = modalLayer
        Kit.toastLayer = toastLayer
    }
}
