import QtQuick
import Pirel

// The toast column: under the top edge by default, above the bottom edge on the day screen, the
// title and the hub, and beside the panel of an open sheet or dialog. At the bottom the oldest toast
// is lowest.
Item {
    id: layer
    objectName: "layer-toast"
    property string tags: "layer-toast " + placement
    readonly property string placement: Kit.toastPlacement
    readonly property alias count: toasts.count
    anchors.fill: parent
    Accessible.role: Accessible.StatusBar

    function add(t) { toasts.append(t) }

    function remove(tid) {
        for (let i = 0; i < toasts.count; ++i) {
            if (toasts.get(i).tid === tid) {
                toasts.remove(i)
                return true
            }
        }
        return false
    }

    function clear() { toasts.clear() }

    // The texts shown now, oldest first.
    function texts() {
        const out = []
        for (let i = 0; i < toasts.count; ++i) out.push(toasts.get(i).text)
        return out
    }

    ListModel { id: toasts }

    // Over a modal: the larger free band above or below its panel; what does not fit there is not
    // drawn rather than laid over the panel's buttons.
    readonly property Item panel: placement === "modal" ? Kit.topPanel : null
    readonly property real bandAbove: panel ? panel.y - 8 : 0
    readonly property real bandBelow: panel ? layer.height - panel.y - panel.height - 8 : 0
    // A panel that leaves no band for even one toast (a tall sheet): the toast then shows over the
    // panel's top edge rather than not at all.
    readonly property bool roomless: placement === "modal" && Math.max(bandAbove, bandBelow) < 56
    readonly property bool hangs: placement === "top" || (placement === "modal" && (roomless || bandAbove >= bandBelow))

    ListView {
        id: column
        width: Math.min(440, layer.width * 0.92)
        // Delayed: a bottom-to-top list lays its content out again when its height changes, and that
        // would feed back into this height within one evaluation.
        Binding on height {
            delayed: true
            value: layer.placement === "modal" && !layer.roomless
                   ? Math.max(0, Math.min(column.contentHeight, Math.max(layer.bandAbove, layer.bandBelow) - 8))
                   : column.contentHeight
        }
        clip: layer.placement === "modal" && !layer.roomless
        x: Math.round((layer.width - width) / 2)
        y: layer.placement === "top" ? 70
           // Above a panel the toasts sit just over its edge, where the player is looking, not at the
           // window's top over the money chip; below it, at the window's foot.
           : layer.placement === "modal" ? (layer.roomless ? 8 : layer.hangs ? Math.max(8, layer.bandAbove - height) : layer.height - 8 - height)
           : layer.height - (layer.placement === "day" ? 96 : 18) - height
        interactive: false
        spacing: 6
        verticalLayoutDirection: layer.hangs ? ListView.TopToBottom : ListView.BottomToTop
        model: toasts
        delegate: ToastItem {
            width: column.width
        }
    }
}
