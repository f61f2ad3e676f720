import QtQuick
import Pirel

// One line of the day report: label on the left, value on the right, coloured by its style
// (good, bad, sub for the cost breakdown, best for a record revenue).
Item {
    id: row
    // { key, label, value, style, best }
    property var entry: ({})
    readonly property string style: entry.style || ""
    readonly property color valueColour: style === "good" ? Kit.teal
                                       : style === "bad" ? Kit.danger
                                       : style === "best" ? "#C77A12"
                                       : style === "sub" ? "#6b6f82" : Kit.navy

    objectName: "res-row"
    property string tags: "res-row" + (style ? " " + style : "") + " k-" + (entry.key || "")
    implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)

    // The value's own width on one line, up to 60 % of the row; longer values wrap.
    Text {
        id: measure
        visible: false
        text: value.text
        font: value.font
    }
    Text {
        id: value
        objectName: "res-value"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.min(Math.ceil(measure.implicitWidth) + 1, row.width * 0.6)
        text: row.entry.value || ""
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: row.style === "sub" ? 14 : 17
        color: row.valueColour
    }
    Rectangle {
        id: badge
        visible: row.style === "best"
        anchors { right: value.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
        width: visible ? bestLabel.implicitWidth + 12 : 0
        height: bestLabel.implicitHeight + 4
        radius: height / 2
        color: Kit.amber
        Text { id: bestLabel; anchors.centerIn: parent; text: row.entry.best || ""; font.pixelSize: 11; font.bold: true; color: Kit.navy }
    }
    // The label takes what the value leaves.
    Text {
        id: label
        anchors { left: parent.left; leftMargin: row.style === "sub" ? 10 : 0; verticalCenter: parent.verticalCenter }
        width: Math.max(40, (badge.visible ? badge.x : value.x) - anchors.leftMargin - 8)
        text: row.entry.label || ""
        wrapMode: Text.Wrap
        font.pixelSize: row.style === "sub" ? 13 : 15
        color: row.style === "sub" ? "#6b6f82" : Kit.ink
    }
}
