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
    // Under its parent, or, with `follow` (a function giving the item to point at now), under that
    // item wherever it is redrawn. While the item is being drawn anew the hand stays where it was;
    // it hides once the item has been gone for a moment.
    property var follow: null
    property Item aim: follow ? null : parent
    property rect aimRect: Qt.rect(0, 0, parent ? parent.width : 0, parent ? parent.height : 0)
    property int missed: 0
    visible: !follow || missed < 4
    x: aimRect.x + (aimRect.width - width) / 2
    y: aimRect.y + aimRect.height + 2 + bob
    property real bob: 0
    Timer {
        running: !!hand.follow
        interval: 100
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            const a = hand.follow()
            hand.missed = a ? 0 : hand.missed + 1
            if (!a) return
            hand.aim = a
            hand.aimRect = a.mapToItem(hand.parent, 0, 0, a.width, a.height)
        }
    }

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
            Text { id: label; anchors.centerIn: parent; text: hand.text; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 14; color: Kit.navy }
        }
    }
}
