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

    // One line without emoji, the usual case (every floating number of a busy day), is one styled
    // Text; a line with emoji is a row of runs, a wrapping text one Text. Only the one in use is made.
    readonly property bool emoji: T.hasEmoji(text)
    readonly property bool oneText: !wrap && !emoji
    readonly property real oneLineWidth: oneText ? single.implicitWidth : runs.item ? runs.item.implicitWidth : 0
    readonly property real oneLineHeight: oneText ? single.implicitHeight : runs.item ? runs.item.implicitHeight : 0
    readonly property real fitScale: !wrap && maxWidth > 0 && oneLineWidth > maxWidth ? maxWidth / oneLineWidth : 1
    implicitWidth: wrap ? (block.item ? block.item.implicitWidth : 0) : oneLineWidth * fitScale
    implicitHeight: wrap ? (block.item ? block.item.implicitHeight : 0) : oneLineHeight * fitScale
    readonly property real lineX: horizontalAlignment === Text.AlignLeft ? 0
                                  : horizontalAlignment === Text.AlignRight ? width - implicitWidth
                                  : (width - implicitWidth) / 2

    Text {
        id: single
        visible: ot.oneText
        text: ot.oneText ? ot.text : ""
        font: ot.font
        color: ot.color
        style: ot.edge
        styleColor: ot.styleColor
        scale: ot.fitScale
        transformOrigin: Item.TopLeft
        x: ot.lineX
    }

    Loader {
        id: runs
        active: !ot.wrap && ot.emoji
        visible: active
        x: ot.lineX
        scale: ot.fitScale
        transformOrigin: Item.TopLeft
        sourceComponent: Row {
            Repeater {
                model: T.emojiRuns(ot.text)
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
    }

    Loader {
        id: block
        active: ot.wrap
        visible: active
        width: ot.width
        sourceComponent: Text {
            text: ot.text
            wrapMode: Text.Wrap
            horizontalAlignment: ot.horizontalAlignment
            lineHeight: ot.lineHeight
            font: ot.font
            color: ot.color
            style: ot.emoji ? Text.Normal : ot.edge
            styleColor: ot.styleColor
        }
    }
}
