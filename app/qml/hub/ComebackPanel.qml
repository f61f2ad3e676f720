import QtQuick
import Pirel

// The welcome-back gift after three days or more away: aunt Yeonhwa, what the gift holds, one button.
Column {
    id: panel
    // Enter takes the gift at once.
    readonly property Item initialFocus: claimButton
    property var gift: ({})
    signal claim()
    objectName: "comeback"
    property string tags: "comeback"
    spacing: 10

    Img {
        name: "ch_yeonhwa"
        width: 96
        height: 96
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        width: panel.width
        text: panel.gift.title || ""
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.navy
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Text {
        width: panel.width
        text: T.t("back.body")
        font.pixelSize: 15
        color: Kit.ink
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Rectangle {
        width: panel.width
        height: lines.implicitHeight + 20
        radius: 14
        color: "#FFE9C7"
        Column {
            id: lines
            x: 14
            y: 10
            width: parent.width - 28
            spacing: 4
            Repeater {
                model: [panel.gift.money || "", panel.gift.spins || "", T.t("back.stock")]
                Text {
                    required property var modelData
                    width: lines.width
                    text: modelData
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 17
                    color: Kit.wood
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    PressButton {
        id: claimButton
        tags: "back-claim primary"
        width: panel.width
        big: true
        variant: "primary"
        text: T.t("back.claim")
        onActivated: panel.claim()
    }
}
