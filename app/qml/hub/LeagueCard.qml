import QtQuick
import Pirel

// The league card: the tier's emblem and name, the season day and rank, the crowns won.
HubCard {
    id: card
    property var league: ({})
    signal activated()
    tags: "lg-card lg-" + (league.tier || "alley")

    Row {
        width: parent.width
        spacing: 10
        Img {
            name: "lg_" + (card.league.tier || "alley")
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - 54
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: (card.league.name || "") + (card.league.crowns ? "  " + card.league.crowns : "")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 18
                color: Kit.cream
                elide: Text.ElideRight
            }
            Text {
                objectName: "lg-status"
                width: parent.width
                text: card.league.status || ""
                font.pixelSize: 14
                color: Kit.paleGold
                elide: Text.ElideRight
            }
        }
    }
    activeFocusOnTab: true
    FocusRing { parent: card }
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
            event.accepted = true
            if (Kit.pressAllowed(card)) card.activated()
        }
    }
    MouseArea {
        parent: card
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: (m) => { m.accepted = true; if (Kit.pressAllowed(card)) card.activated() }
    }
}
