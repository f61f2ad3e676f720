import QtQuick
import Pirel

// One modal: a dimmed backdrop over the whole window holding a panel (a centred dialog or a bottom
// sheet) that holds the content. Made by Kit.openModal.
Rectangle {
    id: bd

    property bool sheet: false
    property bool dismiss: true
    property var quitAction: null
    property string quitLabel: ""
    property var escapeOnly: null
    property string cls: ""
    property var onCloseAction: null
    property Item previousFocus: null
    property bool closing: false
    property Item content: null

    // What Escape and the close button do: quit then close, or close, or nothing at all; a modal
    // with its own way out takes Escape there (the close button stays away).
    readonly property var escapeAction: quitAction ? function() { bd.quit() }
                                      : escapeOnly ? function() { if (!bd.closing) bd.escapeOnly() }
                                      : dismiss ? function() { bd.close() } : null

    objectName: "modal-backdrop"
    property string tags: "modal-backdrop" + (sheet ? " sheet" : " dialog") + (cls ? " " + cls : "") + (closing ? " closing" : "")
    anchors.fill: parent
    color: "#a60b1020"
    opacity: 0

    function setContent(component, props) {
        content = component.createObject(holder, Object.assign({ width: holder.width }, props))
        if ("modal" in content) content.modal = bd
        content.width = Qt.binding(() => holder.width)
    }

    function quit() {
        if (closing) return
        if (quitAction) quitAction()
        close()
    }

    // Runs once: the backdrop fades and is removed 220 ms later; onClose is told at once.
    function close() {
        if (closing) return
        closing = true
        Kit.retopPanel()
        if (onCloseAction) onCloseAction()
        enterAnim.stop()
        exitAnim.start()
        removeTimer.start()
        if (previousFocus && previousFocus.visible) previousFocus.forceActiveFocus()
    }

    function removeNow() {
        closing = true
        destroy()
    }

    function focusables() {
        const out = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (!c.visible || !c.enabled) continue
                if (c.activeFocusOnTab) out.push(c)
                walk(c)
            }
        }
        walk(panel)
        return out
    }

    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === panel) return true
        }
        return false
    }

    // Content that names an `initialFocus` (its forward action: Next, OK, the first choice) gets the
    // keyboard there, so Enter and Space act at once; other content keeps the focus on the panel.
    function focusPanel() {
        const first = content && content.initialFocus ? content.initialFocus : null
        if (first && first.visible && first.enabled) first.forceActiveFocus()
        else panel.forceActiveFocus()
    }

    // The toasts keep clear of the top panel.
    readonly property Item panelItem: panel

    Component.onCompleted: {
        Kit.modalCount += 1
        Kit.retopPanel()
        Qt.callLater(() => { if (!bd.closing) enterAnim.start() })
    }
    Component.onDestruction: {
        Kit.modalCount = Math.max(0, Kit.modalCount - 1)
        if (Kit.topPanel === panel) Kit.topPanel = null
        Qt.callLater(Kit.retopPanel)
    }

    // A press on the backdrop itself closes; nothing behind it is reached either way.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: (mouse) => {
            mouse.accepted = true
            if (bd.dismiss && mouse.button === Qt.LeftButton) bd.close()
        }
        onWheel: (wheel) => { wheel.accepted = true }
    }

    FocusScope {
        id: panel
        objectName: "modal-panel"
        property string tags: "modal-panel" + (bd.cls ? " " + bd.cls : "")
        // 0 before the entry, 1 in place. The offset follows the panel's height only while it enters:
        // a sheet whose content grows or shrinks later must stay where it is, not slide away.
        property real entry: 0
        readonly property real offset: (1 - entry) * (bd.sheet ? height : 14)
        readonly property int pad: 22
        width: bd.sheet ? Math.min(520, bd.width) : Math.min(460, bd.width - 24)
        height: Math.min(holder.height + 2 * pad + (closeButton.visible ? 26 : 0),
                         bd.sheet ? bd.height * 0.86 : bd.height - 20)
        x: Math.round((bd.width - width) / 2)
        y: (bd.sheet ? bd.height - height : Math.round((bd.height - height) / 2)) + offset
        scale: bd.sheet ? 1 : 0.98
        transformOrigin: Item.Center

        Rectangle {
            anchors.fill: parent
            radius: 24
            color: Kit.cream
            border.color: "#22000000"
            // A sheet is rounded at its top corners only.
            Rectangle {
                visible: bd.sheet
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: parent.radius
                color: parent.color
            }
        }
        // Presses on the panel stay with the panel.
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => { mouse.accepted = true }
            onWheel: (wheel) => { wheel.accepted = false }
        }

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: panel.pad
            anchors.topMargin: panel.pad + (closeButton.visible ? 26 : 0)
            contentWidth: width
            contentHeight: holder.height
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Item {
                id: holder
                width: flick.width
                height: bd.content ? bd.content.implicitHeight : 0
            }
        }

        Rectangle {
            id: closeButton
            objectName: "modal-close"
            property string tags: "modal-close"
            visible: bd.quitAction !== null || bd.dismiss
            anchors { right: parent.right; top: parent.top; margins: 10 }
            height: 38
            width: Math.max(38, closeLabel.implicitWidth + 22)
            radius: 19
            color: closeMouse.containsMouse ? "#1A121a33" : "transparent"
            activeFocusOnTab: visible
            FocusRing {}
            Text {
                id: closeLabel
                anchors.centerIn: parent
                textFormat: Text.StyledText
                text: "✕" + (bd.quitAction && bd.quitLabel ? " <b>" + bd.quitLabel + "</b>" : "")
                font.pixelSize: 18
                color: Kit.navy
            }
            // The close button acts on a completed click, unlike the game's other buttons.
            MouseArea {
                id: closeMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (bd.escapeAction) bd.escapeAction()
            }
            Keys.onPressed: (event) => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
                    event.accepted = true
                    if (bd.escapeAction) bd.escapeAction()
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: bd.quitLabel || "✕"
        }

    }

    ParallelAnimation {
        id: enterAnim
        NumberAnimation { target: bd; property: "opacity"; to: 1; duration: Kit.dur(200); easing.type: Easing.OutQuad }
        NumberAnimation { target: panel; property: "entry"; to: 1; duration: Kit.dur(220); easing.type: Easing.OutBack; easing.overshoot: 1.1 }
        NumberAnimation { target: panel; property: "scale"; to: 1; duration: Kit.dur(220); easing.type: Easing.OutBack; easing.overshoot: 1.1 }
        onFinished: {
            if (!bd.closing && !bd.holds(Kit.window ? Kit.window.activeFocusItem : null)) bd.focusPanel()
        }
    }
    NumberAnimation { id: exitAnim; target: bd; property: "opacity"; to: 0; duration: Kit.dur(200) }
    Timer { id: removeTimer; interval: 220; onTriggered: bd.destroy() }
}
