import QtQuick
import QtQuick.Layouts
import Pirel

// Hygiene: the score and its bar, what the stage means, how it moves, and the paid pest control
// (once a day, only below 90).
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Records.hygiene()
    readonly property Item initialFocus: fum

    objectName: "hygiene"
    property string tags: "hygiene st-" + (v.stage || "ok")
    spacing: 10

    SheetHead {
        Layout.fillWidth: true
        title: sheet.v.head || ""
    }
    Bar {
        objectName: "hyg-bar"
        Layout.fillWidth: true
        implicitHeight: 14
        pct: sheet.v.pct || 0
        fill: sheet.v.stage === "crit" ? Kit.danger : sheet.v.stage === "pest" ? Kit.coral : Kit.teal
    }
    Text {
        objectName: "hyg-stage"
        Layout.fillWidth: true
        text: sheet.v.stageText || ""
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 17
        color: sheet.v.stage === "crit" || sheet.v.stage === "pest" ? Kit.danger : Kit.navy
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: T.t("hyg.how")
        font.pixelSize: 14
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: T.t("hyg.fumD")
        font.pixelSize: 14
        color: "#4a5270"
        wrapMode: Text.Wrap
    }
    PressButton {
        id: fum
        tags: "hyg-fum" + (enabled ? "" : " off")
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: 50
        fontSize: 17
        variant: "teal"
        enabled: sheet.v.allowed === true
        text: sheet.v.button || ""
        onActivated: ScreenFlow.records().pestControl(sheet.modal)
    }
}
