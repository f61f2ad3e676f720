import QtQuick
import QtQuick.Layouts
import Pirel

// One line of the day report: label on the left, value on the right, coloured by its style
// (good, bad, sub for the cost breakdown, best for a record revenue).
RowLayout {
    id: row
    // { key, label, value, style, best }
    property var entry: ({})
    readonly property string style: entry.style || ""

    objectName: "res-row"
    property string tags: "res-row" + (style ? " " + style : "") + " k-" + (entry.key || "")
    spacing: 8

    // The label takes what the value leaves.
    Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 10
        Layout.leftMargin: row.style === "sub" ? 10 : 0
        text: row.entry.label || ""
        wrapMode: Text.Wrap
        font.pixelSize: row.style === "sub" ? 13 : 15
        color: row.style === "sub" ? "#6b6f82" : Kit.ink
    }
    Rectangle {
        visible: row.style === "best"
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: bestLabel.implicitWidth + 12
        implicitHeight: bestLabel.implicitHeight + 4
        radius: height / 2
        color: Kit.amber
        Text { id: bestLabel; anchors.centerIn: parent; text: row.entry.best || ""; font.pixelSize: 11; font.bold: true; color: Kit.navy }
    }
    Text {
        objectName: "res-value"
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        Layout.preferredWidth: Math.min(implicitWidth, row.width * 0.6)
        text: row.entry.value || ""
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        font.family: "Jua"
        font.pixelSize: row.style === "sub" ? 14 : 17
        color: row.style === "good" ? Kit.teal
             : row.style === "bad" ? Kit.danger
             : row.style === "best" ? "#C77A12"
             : row.style === "sub" ? "#6b6f82" : Kit.navy
    }
}
