import QtQuick
import Pirel

// A card of the hub: a rounded dark-glass panel that stacks what it holds.
Rectangle {
    id: card
    property string tags: "card"
    default property alias content: col.data
    property alias spacing: col.spacing
    property int pad: 12

    objectName: tags.split(" ")[0]
    implicitHeight: col.implicitHeight + 2 * pad
    radius: 18
    color: "#E01a2344"
    border.width: 1
    border.color: "#40FFD58A"

    Column {
        id: col
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: 6
    }
}
