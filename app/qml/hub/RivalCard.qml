import QtQuick
import Pirel

// The weekly sales showdown with the mall spa: days, wins and losses, the two shares and the sums.
HubCard {
    id: card
    property var rival: ({})
    tags: "rival"

    Row {
        width: parent.width
        spacing: 8
        Text {
            width: parent.width - side.width - 8
            text: T.t("rival.title")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 17
            color: Kit.cream
            wrapMode: Text.Wrap
        }
        Text {
            id: side
            text: (card.rival.days || "") + " · " + (card.rival.record || "")
            font.pixelSize: 13
            color: Kit.paleGold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        objectName: "rival-bar"
        width: parent.width
        height: 14
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: "#66E76F51"
        }
        Rectangle {
            objectName: "rival-mine"
            width: parent.width * Math.max(0, Math.min(100, card.rival.mine)) / 100
            height: parent.height
            radius: 7
            color: Kit.teal
        }
    }
    Item {
        width: parent.width
        height: Math.max(us.implicitHeight, them.implicitHeight)
        Text {
            id: us
            width: parent.width / 2 - 4
            text: card.rival.us || ""
            font.pixelSize: 13
            color: "#8EE8C8"
            wrapMode: Text.Wrap
        }
        Text {
            id: them
            x: parent.width / 2 + 4
            width: parent.width / 2 - 4
            text: card.rival.them || ""
            font.pixelSize: 13
            color: "#FA8C78"
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
        }
    }
}
