import QtQuick
import QtQuick.Layouts
import Pirel

// One card of the morning sheet: a rounded panel whose children stack in a column. `tone` tints it
// for the cards that warn ("warn": out of stock, pests) or celebrate ("hot": a hell day, a trend).
Rectangle {
    id: card
    property string tags: "card"
    property string tone: ""
    default property alias content: column.data
    property alias spacing: column.spacing

    objectName: tags.split(" ")[0]
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: tone === "warn" ? "#FDE3DC" : tone === "hot" ? "#FFE9C7" : "#FFFFFF"
    border.width: 1
    border.color: tone === "warn" ? "#E76F51" : tone === "hot" ? "#F2A541" : "#1F121a33"

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 6
    }
}
