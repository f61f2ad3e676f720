import QtQuick
import Pirel

// A moment of the day announced across the scene (the rush, a phase, a flash mission, a group):
// icon and bold text, gone after 2.6 s.
Rectangle {
    id: banner
    property string text
    property string icon
    objectName: "phase-banner"
    property string tags: "phase-banner"
    enabled: false
    z: 2000
    width: Math.min(parent ? parent.width - 24 : 360, row.implicitWidth + 32)
    height: row.implicitHeight + 18
    radius: 16
    color: "#F2121a33"
    border.width: 2
    border.color: Kit.amber
    x: parent ? (parent.width - width) / 2 : 0
    // Below the lobby, where the group cards and the door are what the player needs at that moment.
    y: parent ? parent.height * 0.5 : 0
    opacity: 0

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Text { text: banner.icon; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
        Text {
            width: Math.min(implicitWidth, (banner.parent ? banner.parent.width - 24 : 360) - 32 - 34)
            anchors.verticalCenter: parent.verticalCenter
            text: banner.text
            wrapMode: Text.Wrap
            font.family: T.display; font.weight: T.displayWeight
            font.bold: true
            font.pixelSize: 18
            color: Kit.paleGold
        }
    }

    SequentialAnimation {
        running: true
        NumberAnimation { target: banner; property: "opacity"; to: 1; duration: Kit.dur(200) }
        PauseAnimation { duration: 2600 - Kit.dur(200) - Kit.dur(300) }
        NumberAnimation { target: banner; property: "opacity"; to: 0; duration: Kit.dur(300) }
        ScriptAction { script: banner.destroy() }
    }
}
