import QtQuick
import QtQuick.Layouts
import Pirel

// A guest's review: face, name, stars and what they wrote. With `withReply`, a 1- or 2-star review
// offers "Write a heartfelt reply", which softens the stored review and wins a little trust.
Rectangle {
    id: card
    // { index, type, stars, gold, face, name, text, canReply, replied }
    property var review: ({})
    property bool withReply: false

    objectName: "review"
    property string tags: "review s" + (review.stars || 0) + (review.replied ? " replied" : "")
    implicitHeight: body.implicitHeight + 20
    radius: 14
    color: "#FFFDF7"
    border.color: review.gold ? Kit.amber : "#1F121a33"
    border.width: review.gold ? 2 : 1

    function reply() {
        const r = Evening.reply(card.review.index)
        if (!r.ok) {
            if (r.reason === "rev.replyMax") Kit.showToast(T.t("rev.replyMax"), "info")
            return
        }
        Kit.sound("coin", 3)
        Kit.vibrate(15)
        Kit.showToast(T.t("rev.replied"), "good", 2200, "it_heart")
        if (r.card) card.review = r.card
    }

    ColumnLayout {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Img { name: card.review.face || ""; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: card.review.name || ""
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.bold: true
                    color: Kit.navy
                }
                Text {
                    text: "★".repeat(card.review.stars || 0) + "☆".repeat(Math.max(0, 5 - (card.review.stars || 0)))
                    font.pixelSize: 14
                    color: Kit.amber
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: card.review.text || ""
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: Kit.ink
        }
        PressButton {
            visible: card.withReply && !!card.review.canReply
            tags: "rev-reply"
            Layout.fillWidth: true
            implicitHeight: 38
            fontSize: 15
            variant: "teal"
            text: T.t("rev.reply")
            onActivated: card.reply()
        }
        Text {
            objectName: "rev-done"
            visible: card.withReply && !!card.review.replied
            text: "✅ " + T.t("rev.done")
            font.pixelSize: 13
            color: Kit.teal
        }
    }
}
