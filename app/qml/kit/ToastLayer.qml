import QtQuick
import Pirel

// The toast column: under the top edge by default, above the bottom edge on the day screen, the
// title, the hub and over any sheet. At the bottom the oldest toast is lowest.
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

    ListView {
        id: column
        width: Math.min(440, layer.width * 0.92)
        height: contentHeight
        x: Math.round((layer.width - width) / 2)
        y: layer.placement === "top" ? 70
           : layer.height - (layer.placement === "day" ? 96 : 18) - height
        interactive: false
        spacing: 6
        verticalLayoutDirection: layer.placement === "top" ? ListView.TopToBottom : ListView.BottomToTop
        model: toasts
        delegate: ToastItem {
            width: column.width
        }
    }
}
