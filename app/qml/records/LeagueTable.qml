import QtQuick
import QtQuick.Layouts
import Pirel

// The season's table: the tier's emblem, season and day, seven rows in ranking order (the player's
// marked, the promotion and relegation places shaded), the rule and how points are earned.
ColumnLayout {
    id: box
    property Item modal: null
    readonly property var v: Records.league()

    objectName: "lg-info"
    property string tags: "lg-info"
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.rightMargin: 40
        spacing: 10
        Img { name: box.v.emblem || ""; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: box.v.head || ""
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 21
                color: Kit.navy
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "lg-info-status"
                Layout.fillWidth: true
                text: box.v.status || ""
                font.pixelSize: 14
                color: "#4a5270"
                wrapMode: Text.Wrap
            }
        }
    }

    Repeater {
        model: box.v.rows || []
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "lg-row"
            property string tags: "lg-row" + (modelData.me ? " me" : "") + (modelData.up ? " up" : "") + (modelData.down ? " down" : "")
            Layout.fillWidth: true
            implicitHeight: Math.max(name.implicitHeight, 22) + 14
            radius: 10
            color: modelData.me ? "#FFE3A8" : modelData.up ? "#D7EDE7" : modelData.down ? "#F8DAD3" : "#FFFDF7"
            border.width: modelData.me ? 2 : 1
            border.color: modelData.me ? Kit.amber : "#1F121a33"
            Text {
                id: rank
                x: 10
                width: 34
                anchors.verticalCenter: parent.verticalCenter
                text: (row.modelData.up ? "▲" : row.modelData.down ? "▼" : "") + row.modelData.rank
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 16
                color: row.modelData.up ? Kit.teal : row.modelData.down ? Kit.danger : Kit.navy
            }
            Text {
                id: name
                anchors { left: rank.right; leftMargin: 6; right: pts.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: row.modelData.name
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.bold: row.modelData.me === true
                color: Kit.ink
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                id: pts
                objectName: "lg-pts"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                text: row.modelData.pts
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 15
                color: Kit.wood
            }
        }
    }

    Text {
        objectName: "lg-rule"
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: box.v.rule || ""
        font.pixelSize: 13
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "lg-how"
        Layout.fillWidth: true
        text: "💡 " + (box.v.how || "")
        font.pixelSize: 13
        color: "#4a5270"
        wrapMode: Text.Wrap
    }
}
