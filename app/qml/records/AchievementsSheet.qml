import QtQuick
import QtQuick.Layouts
import Pirel

// Every achievement in table order: trophy, title, what earns it, the progress of a countable one
// still to come, and on the right "✓" or its reward. The easter eggs found head the list.
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Records.achievements()

    objectName: "achievements"
    property string tags: "achievements"
    spacing: 8

    SheetHead {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        title: "🏆 " + T.t("ach.title")
        sub: sheet.v.found || ""
    }

    Repeater {
        model: sheet.v.rows || []
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "ach-row"
            property string tags: "ach-row ach-" + modelData.id + (modelData.got ? " got" : "")
            Layout.fillWidth: true
            implicitHeight: Math.max(body.implicitHeight, 40) + 18
            radius: 12
            color: modelData.got ? "#FFF1D6" : "#FFFDF7"
            border.width: 1
            border.color: modelData.got ? Kit.amber : "#1F121a33"

            Img {
                id: trophy
                name: "it_trophy"
                width: 36
                height: 36
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                opacity: row.modelData.got ? 1 : 0.45
            }
            Column {
                id: body
                anchors { left: trophy.right; leftMargin: 10; right: side.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    width: parent.width
                    text: row.modelData.title
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 16
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: row.modelData.desc
                    font.pixelSize: 13
                    color: "#4a5270"
                    wrapMode: Text.Wrap
                }
                Item {
                    visible: row.modelData.progress === true
                    width: parent.width
                    height: visible ? 18 : 0
                    Bar {
                        objectName: "ach-bar"
                        anchors { left: parent.left; right: count.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        height: 8
                        pct: row.modelData.pct || 0
                    }
                    Text {
                        id: count
                        objectName: "ach-count"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: row.modelData.count || ""
                        font.pixelSize: 12
                        color: "#4a5270"
                    }
                }
            }
            Text {
                id: side
                objectName: "ach-side"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, row.width * 0.3)
                text: row.modelData.got ? "✓" : row.modelData.reward
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: row.modelData.got ? 22 : 14
                color: row.modelData.got ? Kit.teal : Kit.wood
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
        }
    }
}
