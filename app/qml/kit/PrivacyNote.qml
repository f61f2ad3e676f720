import QtQuick
import Pirel

// What the game does with the player's data: nothing leaves the computer. Shown inside the game, as
// there is no web page to open and nothing to fetch.
Column {
    id: note
    objectName: "privacy-note"
    property string tags: "privacy-note"
    spacing: 10

    Text {
        width: note.width
        text: "🔒 " + T.t("ui.privacy")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.navy
        wrapMode: Text.Wrap
    }
    Text {
        width: note.width
        text: T.t("ui.privacyNote")
        font.pixelSize: 16
        color: Kit.ink
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
}
