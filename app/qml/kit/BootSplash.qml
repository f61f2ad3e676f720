import QtQuick
import Pirel

// The boot splash: steam over the game's short name while the program loads, gone once the title
// (or whichever first screen) is up. It never takes a press.
Rectangle {
    id: splash
    objectName: "boot"
    property string tags: "boot"
    anchors.fill: parent
    color: Kit.navy
    enabled: false
    readonly property bool done: Kit.screenName !== ""

    Column {
        anchors.centerIn: parent
        spacing: 8
        Item {
            width: 120
            height: 120
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: 3
                SteamWisp {
                    required property int index
                    x: 20 + index * 30
                    y: 10
                    rise: 60
                    period: 1800
                    delay: index * 300
                }
            }
            Text {
                anchors.centerIn: parent
                text: "♨"
                font.pixelSize: 64
                color: Kit.amber
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: T.t("app.short")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 36
            color: Kit.paleGold
        }
    }

    opacity: done ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: Kit.reducedMotion ? 0 : 350 } }
    visible: opacity > 0
}
