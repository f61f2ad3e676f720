import QtQuick
import QtQuick.Layouts
import Pirel

// The guest encyclopedia: the 13 guest types in table order. A registered type shows its picture,
// name and visits (✨ when met golden too) and opens in full; one not met is a shadow and "???".
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Records.dex()
    readonly property int columns: width >= 400 ? 4 : 3
    // Whole pixels: the grid rounds each cell up, and fractions would push the last column out.
    readonly property real cellWidth: Math.floor((width - (columns - 1) * grid.columnSpacing) / columns)

    objectName: "dex"
    property string tags: "dex"
    spacing: 10

    SheetHead {
        Layout.fillWidth: true
        title: "📚 " + T.t("dex.title")
        sub: sheet.v.sub || ""
    }

    GridLayout {
        id: grid
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        columns: sheet.columns
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: sheet.v.cells || []
            delegate: Rectangle {
                id: cell
                required property var modelData
                readonly property bool seen: modelData.registered === true
                objectName: "dex-cell"
                property string tags: "dex-cell dex-" + modelData.type + (seen ? " seen" : " unseen") + (modelData.golden ? " golden" : "")
                Layout.preferredWidth: sheet.cellWidth
                Layout.preferredHeight: sheet.cellWidth * 0.62 + 48
                radius: 12
                color: seen ? "#FFFFFF" : "#EADFCB"
                border.width: modelData.golden ? 2 : 1
                border.color: modelData.golden ? Kit.amber : "#33121a33"
                activeFocusOnTab: seen
                FocusRing {}

                function press() { if (seen && Kit.pressAllowed(cell)) ScreenFlow.records().openDexEntry(modelData.type) }

                Img {
                    id: pic
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                    width: sheet.cellWidth * 0.62
                    height: width
                    name: cell.modelData.face
                    // An unseen guest is only a silhouette.
                    opacity: cell.seen ? 1 : 0.18
                }
                Text {
                    visible: cell.modelData.golden === true
                    anchors { right: parent.right; top: parent.top; margins: 4 }
                    text: "✨"
                    font.pixelSize: 16
                }
                Column {
                    anchors { left: parent.left; right: parent.right; top: pic.bottom; topMargin: 2; margins: 4 }
                    Text {
                        width: parent.width
                        text: cell.modelData.name
                        font.pixelSize: 13
                        font.bold: cell.seen
                        color: Kit.navy
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: cell.modelData.count
                        font.pixelSize: 12
                        color: "#4a5270"
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.seen
                    cursorShape: cell.seen ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onPressed: (m) => { m.accepted = true; cell.press() }
                }
                Keys.onPressed: (event) => {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
                        event.accepted = true
                        cell.press()
                    }
                }
                Accessible.role: seen ? Accessible.Button : Accessible.StaticText
                Accessible.name: modelData.name
            }
        }
    }
}
