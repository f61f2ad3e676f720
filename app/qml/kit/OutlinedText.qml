import QtQuick
import Pirel

// Words with an outline (or a raised edge) that read over busy art. Qt 6.4 aborts on a real window
// when a colour emoji is drawn through a styled Text, so every styled text of the game is made here:
// on one line the words are outlined and the emoji beside them drawn plain; a wrapping text that
// holds an emoji is drawn plain as a whole.
Item {
    id: ot
    property string text
    property font font: Qt.font({ family: T.display, weight: T.displayWeight, pixelSize: 18 })
    property color color: Kit.cream
    property color styleColor: "#99121a33"
    // Text.Outline, Text.Raised or Text.Normal (a plain copy, e.g. for a shadow).
    property int edge: Text.Outline
    property bool wrap: false
    property int horizontalAlignment: Text.AlignHCenter
    property real lineHeight: 1
    // A single line wider than this is shrunk to fit (0: never).
    property real maxWidth: 0

    readonly property real fitScale: !wrap && maxWidth > 0 && line.implicitWidth > maxWidth ? maxWidth / line.implicitWidth : 1
    implicitWidth: wrap ? block.implicitWidth : line.implicitWidth * fitScale
    implicitHeight: wrap ? block.implicitHeight : line.implicitHeight * fitScale

    Row {
        id: line
        visible: !ot.wrap
        scale: ot.fitScale
        transformOrigin: Item.TopLeft
        x: ot.horizontalAlignment === Text.AlignLeft ? 0
           : ot.horizontalAlignment === Text.AlignRight ? ot.width - ot.implicitWidth
           : (ot.width - ot.implicitWidth) / 2
        Repeater {
            model: ot.wrap ? [] : T.emojiRuns(ot.text)
            Text {
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                // No-break spaces keep the gap between a word and the emoji that follows it.
                text: modelData.text.replace(/ /g, "\u00a0")
                font: ot.font
                color: ot.color
                style: modelData.emoji ? Text.Normal : ot.edge
                styleColor: ot.styleColor
            }
        }
    }

    Text {
        id: block
        visible: ot.wrap
        width: ot.width
        text: ot.wrap ? ot.text : ""
        wrapMode: Text.Wrap
        horizontalAlignment: ot.horizontalAlignment
        lineHeight: ot.lineHeight
        font: ot.font
        color: ot.color
        style: T.hasEmoji(ot.text) ? Text.Normal : ot.edge
        styleColor: ot.styleColor
    }
}
