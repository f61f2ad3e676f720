import QtQuick
import QtQuick.Layouts
import Pirel

// A day closed by order: which closed day it is, what it cost, and how many remain.
ColumnLayout {
    id: dlg
    // Enter and Space answer the dialog at once.
    readonly property Item initialFocus: okButton
    // What the closed day did: { k, m, charge, left }.
    property var result: ({ k: 1, m: 2, charge: 0, left: 0 })
    property Item modal: null
    signal done()

    objectName: "tv-news"
    property string tags: "tv-news closed"
    spacing: 12

    Text {
        Layout.fillWidth: true
        text: "🚫 " + T.t("hyg.closedHead", { n: dlg.result.k, m: dlg.result.m })
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.danger
    }
    Text {
        Layout.fillWidth: true
        text: T.t("hyg.closedBody")
        wrapMode: Text.Wrap
        font.pixelSize: 16
        lineHeight: 1.15
        color: Kit.navy
    }
    Text {
        objectName: "closed-cost"
        property string tags: "closed-cost bad"
        Layout.fillWidth: true
        text: T.t("hyg.closedCost", { m: T.money(dlg.result.charge) })
        wrapMode: Text.Wrap
        font.pixelSize: 16
        font.bold: true
        color: Kit.danger
    }
    Text {
        Layout.fillWidth: true
        text: dlg.result.left > 0 ? T.t("hyg.closedLeft", { n: dlg.result.left }) : T.t("hyg.closedEnd")
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: "#4a5270"
    }
    PressButton {
        id: okButton
        tags: "closed-ok"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        variant: "primary"
        text: T.t("ui.ok")
        onActivated: dlg.done()
    }
}
