import QtQuick
import Pirel

// The vending machine's earnings while the player was away, and the button that takes them.
Column {
    id: panel
    // Enter takes the gift at once.
    readonly property Item initialFocus: claimButton
    property string body
    signal claim()
    objectName: "vending"
    property string tags: "vending"
    spacing: 10

    Img {
        name: "it_vending"
        width: 80
        height: 80
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        width: panel.width
        text: T.t("vend.title")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.navy
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Text {
        width: panel.width
        text: panel.body
        font.pixelSize: 16
        color: Kit.ink
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    PressButton {
        id: claimButton
        tags: "vend-claim primary"
        width: panel.width
        variant: "primary"
        text: T.t("ui.claim")
        onActivated: panel.claim()
    }
}
