import QtQuick
import QtQuick.Layouts
import Pirel

// The world passport: the 28 nations (stamped with flag, name and count; seen only as a flag; or
// locked above the grade now), then the group album, one row per kind of group visit.
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Records.passport()
    readonly property int columns: width >= 400 ? 4 : 3
    // Whole pixels: the grid rounds each cell up, and fractions would push the last column out.
    readonly property real cellWidth: Math.floor((width - (columns - 1) * grid.columnSpacing) / columns)

    // Where the group album begins, for scrolling to it.
    readonly property real albumY: albumHead.y

    objectName: "passport"
    property string tags: "passport"
    spacing: 10

    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(44, head.implicitHeight)
        Img { name: "it_passport"; width: 44; height: 44 }
        SheetHead {
            id: head
            x: 54
            width: parent.width - 54
            title: T.t("pass.title")
            sub: sheet.v.sub || ""
        }
    }

    GridLayout {
        id: grid
        Layout.fillWidth: true
        columns: sheet.columns
        columnSpacing: 6
        rowSpacing: 6
        Repeater {
            model: sheet.v.nations || []
            delegate: Rectangle {
                id: cell
                required property var modelData
                objectName: "pass-cell"
                property string tags: "pass-cell nat-" + modelData.id + " " + modelData.state
                Layout.preferredWidth: sheet.cellWidth
                Layout.preferredHeight: 74
                radius: 10
                color: modelData.state === "stamped" ? "#FFFFFF" : modelData.state === "locked" ? "#D9D2C4" : "#EADFCB"
                border.width: modelData.state === "stamped" ? 2 : 1
                border.color: modelData.state === "stamped" ? Kit.teal : "#33121a33"
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 0
                    Text {
                        width: parent.width
                        text: cell.modelData.flag
                        font.pixelSize: 24
                        horizontalAlignment: Text.AlignHCenter
                        opacity: cell.modelData.state === "hidden" ? 0.5 : 1
                    }
                    Text {
                        width: parent.width
                        text: cell.modelData.name
                        font.pixelSize: 12
                        // Shrinks before it cuts, so a locked stamp still names the grade it waits for.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        color: Kit.navy
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: !!cell.modelData.count
                        width: parent.width
                        text: cell.modelData.count || ""
                        font.pixelSize: 11
                        color: "#4a5270"
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    SheetHead {
        id: albumHead
        objectName: "grp-album"
        Layout.fillWidth: true
        Layout.topMargin: 8
        title: "🚌 " + T.t("grp.album")
        sub: T.t("grp.hint")
    }
    Repeater {
        model: sheet.v.groups || []
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "grp-row"
            property string tags: "grp-row grp-" + modelData.id + (modelData.locked ? " locked" : "")
            Layout.fillWidth: true
            implicitHeight: Math.max(info.implicitHeight, 40) + 14
            radius: 12
            color: modelData.locked ? "#EADFCB" : "#FFFDF7"
            border.width: 1
            border.color: "#1F121a33"
            Text {
                id: icon
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.icon
                font.pixelSize: 26
                opacity: row.modelData.locked ? 0.5 : 1
            }
            Column {
                id: info
                anchors { left: icon.right; leftMargin: 10; right: record.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                spacing: 2
                Flow {
                    width: parent.width
                    spacing: 6
                    Text {
                        text: row.modelData.name
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 15
                        color: Kit.navy
                    }
                    Rectangle {
                        width: scope.implicitWidth + 12
                        height: scope.implicitHeight + 4
                        radius: height / 2
                        color: "#1F2A9D8F"
                        Text {
                            id: scope
                            anchors.centerIn: parent
                            text: row.modelData.scope
                            font.pixelSize: 11
                            color: Kit.teal
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: row.modelData.caption
                    font.pixelSize: 12
                    color: "#4a5270"
                    wrapMode: Text.Wrap
                }
            }
            Text {
                id: record
                objectName: "grp-record"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, row.width * 0.34)
                text: row.modelData.record
                font.pixelSize: 12
                color: Kit.wood
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
        }
    }
    Item { Layout.preferredHeight: 4 }
}
