import QtQuick
import Pirel

// The coming day: weather, goal, chapter, the market and extreme-day chips, and the button that
// starts the morning.
Rectangle {
    id: card
    property var next: ({})
    signal start()

    objectName: "hub-next"
    property string tags: "hub-next"
    implicitHeight: col.implicitHeight + 28
    radius: 20
    color: Kit.cream
    border.width: 2
    border.color: Kit.amber

    Column {
        id: col
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8

        Flow {
            width: parent.width
            spacing: 6
            Rectangle {
                objectName: "wx"
                property string tags: "wx w-" + (card.next.weather || "mild")
                height: 28
                width: wxText.implicitWidth + 18
                radius: 14
                color: card.next.weather === "hot" ? "#F9C7A8" : card.next.weather === "cold" || card.next.weather === "snow" ? "#CDE6F5"
                     : card.next.weather === "rain" ? "#C9D6E8" : "#FCE7B2"
                Text {
                    id: wxText
                    anchors.centerIn: parent
                    text: card.next.weatherText || ""
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 14
                    color: Kit.navy
                }
            }
            Rectangle {
                height: 28
                width: chapterText.implicitWidth + 18
                radius: 14
                color: "#1A121a33"
                Text {
                    id: chapterText
                    objectName: "next-chapter"
                    anchors.centerIn: parent
                    text: card.next.chapter || ""
                    font.pixelSize: 13
                    color: Kit.navy
                }
            }
        }
        Text {
            width: parent.width
            text: "🎯 " + T.t("ui.goal")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 15
            color: Kit.wood
        }
        Text {
            objectName: "next-goal"
            width: parent.width
            text: card.next.goal || ""
            font.pixelSize: 16
            color: Kit.navy
            wrapMode: Text.Wrap
        }
        Rectangle {
            objectName: "market-chip"
            property string tags: "market-chip"
            visible: card.next.market === true
            width: Math.min(parent.width, marketText.implicitWidth + 20)
            height: marketText.implicitHeight + 10
            radius: 12
            color: "#FFE3B8"
            Text {
                id: marketText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, col.width - 20)
                text: "🏮 " + T.t("market.tomorrow")
                font.pixelSize: 14
                color: Kit.wood
                wrapMode: Text.Wrap
            }
        }
        Rectangle {
            objectName: "market-chip"
            property string tags: "market-chip hell-chip"
            visible: !!card.next.hell
            width: Math.min(parent.width, hellText.implicitWidth + 20)
            height: hellText.implicitHeight + 10
            radius: 12
            color: "#FAD1C8"
            Text {
                id: hellText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, col.width - 20)
                text: "🔥 " + (card.next.hell || "")
                font.pixelSize: 14
                color: Kit.danger
                wrapMode: Text.Wrap
            }
        }
        PressButton {
            tags: "next-day primary"
            width: parent.width
            big: true
            variant: "primary"
            text: T.t("eve.nextDay")
            onActivated: card.start()
        }
    }
}
