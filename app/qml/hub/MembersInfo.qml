import QtQuick
import Pirel

// What regular membership is: the members now and the cap, how joining and leaving pay, and what
// raises the cap.
Column {
    id: box
    property var info: ({})
    objectName: "members-info"
    property string tags: "members-info"
    spacing: 10

    Text {
        width: box.width
        text: "🎫 " + T.t("mem.title")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.navy
        wrapMode: Text.Wrap
    }
    Repeater {
        model: [box.info.now || "", box.info.how || "", T.t("mem.cap")]
        Text {
            required property var modelData
            width: box.width
            text: modelData
            font.pixelSize: 16
            color: Kit.ink
            wrapMode: Text.Wrap
        }
    }
}
