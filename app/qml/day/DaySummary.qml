import QtQuick
import QtQuick.Layouts
import Pirel

// A plain account of the day just ended, until the evening report takes its place.
ColumnLayout {
    id: box
    property Item modal: null
    property var summary: ({})
    objectName: "day-summary"
    property string tags: "day-summary"
    signal done()
    spacing: 10

    Text { Layout.alignment: Qt.AlignHCenter; text: T.t("res.title"); font.family: "Jua"; font.pixelSize: 26; color: Kit.navy }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: "★".repeat(box.summary.stars || 0) + "☆".repeat(3 - (box.summary.stars || 0))
        font.pixelSize: 28
        color: Kit.amber
    }
    Repeater {
        model: [
            { k: "res.guests", v: T.number(box.summary.guests || 0) },
            { k: "res.left", v: T.number(box.summary.left || 0) },
            { k: "res.revenue", v: T.money(box.summary.revenue || 0) },
            { k: "res.best", v: T.number(box.summary.maxCombo || 0) }
        ]
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            Text { Layout.fillWidth: true; text: T.t(modelData.k); font.pixelSize: 16; color: Kit.ink }
            Text { objectName: "sum-" + modelData.k.split(".")[1]; text: modelData.v; font.family: "Jua"; font.pixelSize: 18; color: Kit.navy }
        }
    }
    PressButton {
        tags: "to-title"
        Layout.fillWidth: true
        variant: "primary"
        text: T.t("ui.toTitle")
        onActivated: box.done()
    }
}
