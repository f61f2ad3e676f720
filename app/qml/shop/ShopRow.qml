import QtQuick
import QtQuick.Layouts
import Pirel

// One row of a shop sheet: its picture (or icon), name and caption, and under them what can be done
// with it: a buy button, or a plain note ("Max Level", "✓", "🔒"), and for an open room its interior
// button. The row's data comes finished from the bridge (`Shop`); the sheet decides what a tap does.
Rectangle {
    id: row
    required property var r
    signal act()
    signal style()

    objectName: "shop-row"
    property string tags: "shop-row" + (r.tags ? " " + r.tags : "")
    readonly property bool locked: tags.indexOf(" locked") >= 0
    Layout.fillWidth: true
    implicitHeight: body.implicitHeight + 20
    radius: 16
    color: locked ? "#EDE6DA" : r.noteOn || tags.indexOf(" season") >= 0 ? "#FFF1D6" : "#FFFFFF"
    border.width: 1
    border.color: "#1F121a33"

    RowLayout {
        id: body
        x: 10
        y: 10
        width: row.width - 20
        spacing: 10

        Item {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Img {
                anchors.fill: parent
                visible: !!row.r.img
                name: row.r.img || ""
                opacity: row.locked ? 0.5 : 1
            }
            Text {
                anchors.centerIn: parent
                visible: !row.r.img
                text: row.r.icon || ""
                font.pixelSize: 30
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 3
            Text {
                objectName: "row-title"
                Layout.fillWidth: true
                text: Kit.displayText(row.r.title || "", 16)
                textFormat: Text.StyledText
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 16
                color: Kit.navy
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "row-caption"
                Layout.fillWidth: true
                visible: text !== ""
                text: row.r.caption || ""
                font.pixelSize: 12
                color: row.locked ? "#7a5a4a" : "#5a5f75"
                wrapMode: Text.Wrap
            }
            // What can be done: the interior button of an open room, then the action or its note,
            // wrapping under each other when the row is narrow.
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 2
                spacing: 6
                layoutDirection: Qt.RightToLeft
                PressButton {
                    objectName: "buy"
                    visible: !!row.r.btn
                    tags: "buy " + row.tags
                    enabled: !!row.r.enabled
                    variant: row.r.variant || "primary"
                    implicitHeight: 36
                    width: Math.min(implicitWidth, parent.width)
                    fontSize: 14
                    text: row.r.btn || ""
                    onActivated: row.act()
                }
                Rectangle {
                    objectName: "row-note"
                    visible: !row.r.btn && !!row.r.note
                    width: noteText.implicitWidth + 20
                    height: 30
                    radius: 15
                    color: row.r.noteOn ? Kit.teal : "#1A121a33"
                    Text {
                        id: noteText
                        anchors.centerIn: parent
                        text: row.r.note || ""
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 14
                        color: row.r.noteOn ? Kit.cream : Kit.navy
                    }
                }
                PressButton {
                    objectName: "style-btn"
                    visible: !!row.r.style
                    tags: "style-btn " + row.tags
                    variant: "plain"
                    implicitHeight: 36
                    width: Math.min(implicitWidth, parent.width)
                    fontSize: 13
                    text: row.r.style ? row.r.style.icon + " " + row.r.style.label : ""
                    onActivated: row.style()
                }
            }
        }
    }
}
