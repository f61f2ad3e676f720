import QtQuick
import QtQuick.Layouts
import Pirel

// Guest reviews: the rating with its stars and what it does to the next days' guests, then the saved
// reviews newest first (replies are the day report's).
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Records.reviews()
    readonly property var cards: v.cards || []

    objectName: "reviews"
    property string tags: "reviews"
    spacing: 10

    SheetHead {
        Layout.fillWidth: true
        title: "💬 " + T.t("rev.title")
    }
    Rectangle {
        objectName: "rev-rating"
        property string tags: "rev-rating"
        Layout.fillWidth: true
        implicitHeight: ratingCol.implicitHeight + 20
        radius: 14
        color: "#FFF1D6"
        ColumnLayout {
            id: ratingCol
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 2
            RowLayout {
                spacing: 10
                Text {
                    objectName: "rev-score"
                    text: sheet.v.rating || ""
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 34
                    color: Kit.navy
                }
                Text {
                    text: sheet.v.stars || ""
                    font.pixelSize: 22
                    color: Kit.amber
                }
            }
            Text {
                objectName: "rev-effect"
                Layout.fillWidth: true
                text: sheet.v.effect || ""
                font.pixelSize: 14
                color: Kit.ink
                wrapMode: Text.Wrap
            }
        }
    }
    Text {
        objectName: "rev-empty"
        visible: sheet.cards.length === 0
        Layout.fillWidth: true
        text: T.t("rev.empty")
        font.pixelSize: 15
        color: "#4a5270"
        wrapMode: Text.Wrap
    }
    Repeater {
        model: sheet.cards
        delegate: ReviewCard {
            required property var modelData
            Layout.fillWidth: true
            review: modelData
        }
    }
}
