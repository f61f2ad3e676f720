import QtQuick
import Pirel

// The seven-day attendance gift: the cycle's cells (received, today's, the big final one) and the
// claim button.
Column {
    id: panel
    // Enter takes the gift at once.
    readonly property Item initialFocus: claimButton
    property var att: Hub.attendance()
    property bool claimed: false
    signal claim()
    objectName: "daily"
    property string tags: "daily" + (att.canClaim ? " can-claim" : "")
    spacing: 10

    function redraw() {
        claimed = true
        att = Hub.attendance()
    }

    Text {
        width: panel.width
        text: T.t("daily.title")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.navy
        wrapMode: Text.Wrap
    }
    Text {
        width: panel.width
        text: T.t("daily.sub")
        font.pixelSize: 15
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Flow {
        id: cells
        readonly property int cols: panel.width >= 400 ? 4 : 3
        readonly property real cellWidth: Math.floor((width - (cols - 1) * spacing) / cols)
        // The final cell fills what is left of its row.
        readonly property int finalSpan: cols - 6 % cols
        spacing: 8
        width: panel.width
        Repeater {
            model: panel.att.cells || []
            Rectangle {
                id: cell
                required property var modelData
                required property int index
                readonly property bool last: index === 6
                objectName: "daily-cell"
                property string tags: "daily-cell" + (modelData.received ? " received" : "") + (modelData.today ? " today" : "")
                                      + (last ? " final" : "")
                width: last ? cells.finalSpan * cells.cellWidth + (cells.finalSpan - 1) * cells.spacing : cells.cellWidth
                height: 104
                radius: 14
                color: modelData.received ? "#D7EDE7" : modelData.today ? "#FFE3A8" : last ? "#FFD9E4" : "white"
                border.width: modelData.today ? 3 : 1
                border.color: modelData.today ? Kit.amber : "#22121a33"
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 10
                    spacing: 2
                    Text {
                        width: parent.width
                        text: cell.last ? cell.modelData.label + " · " + T.t("daily.final") : cell.modelData.label
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 13
                        color: Kit.wood
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        elide: Text.ElideRight
                    }
                    Img {
                        name: cell.modelData.image
                        width: 34
                        height: 34
                        anchors.horizontalCenter: parent.horizontalCenter
                        opacity: cell.modelData.received ? 0.55 : 1
                    }
                    Text {
                        width: parent.width
                        text: cell.modelData.text
                        font.pixelSize: 12
                        color: Kit.navy
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        // Up to three lines, shrunk rather than cut where a gift has a long name.
                        height: 40
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 8
                        elide: Text.ElideRight
                    }
                }
                Text {
                    visible: cell.modelData.received
                    anchors { right: parent.right; top: parent.top; margins: 4 }
                    text: "✓"
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 18
                    color: Kit.teal
                }
            }
        }
    }
    PressButton {
        id: claimButton
        tags: "daily-claim" + (enabled ? " primary" : " claimed")
        width: panel.width
        big: true
        variant: "primary"
        enabled: panel.att.canClaim === true && !panel.claimed
        text: enabled ? T.t("ui.claim") : T.t("ui.claimed")
        onActivated: panel.claim()
    }
}
