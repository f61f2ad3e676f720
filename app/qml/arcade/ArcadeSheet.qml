import QtQuick
import QtQuick.Layouts
import Pirel

// The Yard Arcade: the star total and today's rewarded plays, then all 28 games in table order; a
// game not yet open is greyed out as "???".
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Arcade.sheet()
    signal pick(string id)

    objectName: "arcade"
    property string tags: "arcade"
    spacing: 10

    SheetHead {
        Layout.fillWidth: true
        title: "🕹️ " + (sheet.v.head || "")
        sub: sheet.v.sub || ""
    }

    GridLayout {
        id: grid
        Layout.fillWidth: true
        columns: sheet.width >= 400 ? 4 : 3
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: sheet.v.games || []
            delegate: PressButton {
                id: tile
                required property var modelData
                tags: "arc-tile arc-" + modelData.id + (modelData.open ? "" : " locked") + (modelData.best >= 0 ? " played" : "")
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                implicitHeight: 112
                radius: 14
                enabled: modelData.open
                color: modelData.open ? Kit.cream : "#E8E2D6"
                onActivated: sheet.pick(modelData.id)
                Accessible.name: modelData.title + " " + modelData.stars

                Img {
                    id: pic
                    visible: tile.modelData.open
                    name: tile.modelData.icon
                    width: 40; height: 40
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                }
                Text {
                    visible: !tile.modelData.open
                    anchors.centerIn: pic
                    text: "🔒"
                    font.pixelSize: 24
                }
                Text {
                    id: name
                    anchors { left: parent.left; right: parent.right; top: pic.bottom; margins: 5; topMargin: 3 }
                    height: 34
                    text: tile.modelData.title
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 13
                    color: Kit.navy
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 9
                    lineHeight: 0.9
                }
                Text {
                    objectName: "arc-stars"
                    anchors { left: parent.left; right: parent.right; top: name.bottom; margins: 4; topMargin: 0 }
                    text: tile.modelData.stars
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: tile.modelData.open ? 15 : 11
                    color: tile.modelData.open ? Kit.amber : "#5a5a5a"
                    elide: Text.ElideRight
                }
            }
        }
    }
}
