import QtQuick
import Pirel

// The grade button: the grade's marks and name, the bar towards the next grade and its caption; with
// spins held it carries the roulette badge and opens the roulette.
Rectangle {
    id: btn
    property var grade: ({})
    property int spins: 0
    signal activated()

    objectName: "grade-btn"
    property string tags: "grade-btn g" + (grade.g || 1) + (spins > 0 ? " has-spins" : "")
    implicitHeight: col.implicitHeight + 24
    radius: 18
    gradient: Gradient {
        GradientStop { position: 0; color: "#F23a2a5a" }
        GradientStop { position: 1; color: "#F21f2a4f" }
    }
    border.width: 1
    border.color: "#66F2A541"
    activeFocusOnTab: spins > 0
    FocusRing {}

    Column {
        id: col
        x: 14
        y: 12
        width: parent.width - 28
        spacing: 6
        Row {
            spacing: 8
            width: parent.width - (badge.visible ? badge.width + 8 : 0)
            Text {
                text: btn.grade.marks || ""
                font.pixelSize: 18
                color: Kit.amber
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "grade-name"
                width: parent.width - x
                textFormat: Text.RichText
                text: Kit.displayText(btn.grade.name || "", font.pixelSize)
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 20
                color: Kit.cream
                // Rich text cannot elide: a long name takes a second line instead of running under
                // the roulette badge.
                wrapMode: Text.Wrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        HubBar {
            tags: "grade-bar" + (btn.grade.max ? " full" : "")
            width: parent.width
            pct: btn.grade.pct || 0
            fill: Kit.amber
        }
        Text {
            objectName: "grade-caption"
            property string tags: "grade-caption" + (btn.grade.max ? " max" : "")
            width: parent.width
            text: btn.grade.caption || ""
            font.pixelSize: 14
            color: Kit.paleGold
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        id: badge
        objectName: "spin-badge"
        property string tags: "spin-badge"
        visible: btn.spins > 0
        anchors { right: parent.right; top: parent.top; margins: 10 }
        height: 30
        width: badgeText.implicitWidth + 20
        radius: 15
        color: "#ff5d8f"
        border.width: 2
        border.color: Kit.cream
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: "🎰 " + btn.spins
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 16
            color: "white"
        }
        SequentialAnimation on scale {
            running: badge.visible && !Kit.reducedMotion
            loops: Animation.Infinite
            NumberAnimation { to: 1.08; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutQuad }
        }
    }

    function press() {
        if (!Kit.pressAllowed(btn)) return false
        activated()
        return true
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: btn.spins > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: (m) => { m.accepted = true; btn.press() }
    }
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
            event.accepted = true
            btn.press()
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: (grade.name || "") + " " + (grade.caption || "")
}
