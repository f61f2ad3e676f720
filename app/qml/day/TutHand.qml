import QtQuick
import Pirel

// The tutorial hand: a pointing finger and a word under whatever the player should press next. It
// lives inside its target (so it follows it) and lets presses through; it goes by itself after 6 s.
Item {
    id: hand
    property string text
    objectName: "tut-hand"
    property string tags: "tut-hand"
    enabled: false
    z: 3000
    width: row.implicitWidth
    height: row.implicitHeight
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height + 2 + bob : 0
    property real bob: 0

    SequentialAnimation on bob {
        running: !Kit.reducedMotion
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: -6; duration: 380; easing.type: Easing.InOutQuad }
        NumberAnimation { from: -6; to: 0; duration: 380; easing.type: Easing.InOutQuad }
    }
    Timer { interval: 6000; running: true; onTriggered: hand.destroy() }

    Row {
        id: row
        spacing: 2
        Text { text: "👆"; font.pixelSize: 24 }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: label.implicitWidth + 14
            height: label.implicitHeight + 6
            radius: height / 2
            color: Kit.amber
            Text { id: label; anchors.centerIn: parent; text: hand.text; font.family: "Jua"; font.pixelSize: 14; color: Kit.navy }
        }
    }
}
