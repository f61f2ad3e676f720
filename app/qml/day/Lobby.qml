import QtQuick
import Pirel

// The lobby at the top of the scene: the counter, the sign, the snack shelf of the contracted
// suppliers and a festival's garland. Guests come in on its left and leave on its right.
Rectangle {
    id: lobby
    readonly property var look: Day.look
    // The snack shelf, where the delivered goods burst.
    readonly property Item shelfItem: shelf
    objectName: "lobby"
    property string tags: "lobby" + (look.market ? " market" : "")
    height: 150
    radius: 14
    color: "#e9cfa6"
    clip: true
    Img { anchors.fill: parent; name: "lobby_counter"; fillMode: Image.PreserveAspectCrop }
    Rectangle {
        id: signBox
        objectName: "lobby-sign"
        property string tags: "lobby-sign"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 6 }
        width: signText.implicitWidth + 20
        height: 28
        radius: 10
        color: Kit.navy
        Text {
            id: signText
            anchors.centerIn: parent
            text: "♨ " + T.t("app.short") + " · " + T.t("room.lobby")
            color: Kit.paleGold
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 15
        }
    }
    Item { objectName: "lobby-in"; property string tags: "lobby-in"; x: 0; width: parent.width * 0.3; height: parent.height }
    Item { objectName: "lobby-door"; property string tags: "lobby-door"; x: parent.width * 0.3; width: parent.width * 0.4; height: parent.height }
    Item { objectName: "lobby-out"; property string tags: "lobby-out"; x: parent.width * 0.7; width: parent.width * 0.3; height: parent.height }
    // The snack shelf fills the corner left of the sign and wraps there, never
    // running across it.
    Flow {
        id: shelf
        objectName: "shelf"
        property string tags: "shelf"
        visible: Day.shelf.count > 0
        anchors { left: parent.left; top: parent.top; margins: 8 }
        width: Math.max(48, (parent.width - signBox.width) / 2 - 14)
        spacing: 4
        Accessible.name: T.t("shelf.title")
        Repeater {
            model: Day.shelf
            Row {
                required property var modelData
                objectName: "shelf-it"
                property string tags: "shelf-it" + (modelData.n <= 0 ? " empty" : "")
                Img { name: "it_" + modelData.id; width: 20; height: 20 }
                Text { text: modelData.n; font.pixelSize: 12; color: Kit.navy }
            }
        }
    }
    Row {
        objectName: "season-garland"
        property string tags: "season-garland sg-" + look.festival.split("|")[0]
        visible: look.festival !== ""
        anchors { right: parent.right; top: parent.top; margins: 8 }
        Repeater {
            model: look.festival !== "" ? 7 : 0
            Text { text: look.festival.split("|")[1]; font.pixelSize: 14 }
        }
    }
}
