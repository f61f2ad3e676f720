import QtQuick
import Pirel

// A sheet's heading and its muted line under it, clear of the panel's close button.
Column {
    id: head
    property string title
    property string sub
    property color titleColour: Kit.navy
    spacing: 4

    Text {
        objectName: "sheet-title"
        width: head.width - 44
        text: head.title
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: head.titleColour
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "sheet-sub"
        visible: head.sub !== ""
        width: head.width - 44
        text: head.sub
        font.pixelSize: 15
        color: "#4a5270"
        wrapMode: Text.Wrap
    }
}
