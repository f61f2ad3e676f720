import QtQuick
import QtQuick.Layouts
import Pirel

// One guest type in full: picture, name, who they are, visits and best mood, their favourite rooms and
// snacks (from the fifth visit) and the next milestone's reward.
ColumnLayout {
    id: box
    property Item modal: null
    property string type: ""
    readonly property var v: Records.dexEntry(type)

    objectName: "dex-entry"
    property string tags: "dex-entry dex-" + type
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.rightMargin: 40
        spacing: 12
        Img { name: box.v.face || ""; Layout.preferredWidth: 84; Layout.preferredHeight: 84 }
        Text {
            Layout.fillWidth: true
            text: (box.v.golden ? "✨ " : "") + (box.v.name || "")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 24
            color: Kit.navy
            wrapMode: Text.Wrap
        }
    }
    Text {
        Layout.fillWidth: true
        text: box.v.desc || ""
        font.pixelSize: 14
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Repeater {
        model: box.v.rows || []
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "dex-row"
            Layout.fillWidth: true
            implicitHeight: Math.max(label.implicitHeight, value.implicitHeight) + 14
            radius: 10
            color: "#FFFDF7"
            border.width: 1
            border.color: "#1F121a33"
            Text {
                id: label
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.38
                text: row.modelData.label
                font.pixelSize: 13
                color: "#4a5270"
                wrapMode: Text.Wrap
            }
            Text {
                id: value
                objectName: "dex-value"
                anchors { left: label.right; leftMargin: 8; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                text: row.modelData.value
                font.pixelSize: 14
                font.bold: true
                color: Kit.navy
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
        }
    }
    Text {
        objectName: "dex-next"
        visible: !!box.v.next
        Layout.fillWidth: true
        text: "🎁 " + (box.v.next || "")
        font.pixelSize: 14
        color: Kit.wood
        wrapMode: Text.Wrap
    }
}
