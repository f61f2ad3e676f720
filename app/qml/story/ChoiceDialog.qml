import QtQuick
import QtQuick.Layouts
import Pirel

// A question the player must answer: the title, then one button per option (picture, label in
// bold, description in small type). There is no way out but an answer.
ColumnLayout {
    id: dlg
    // The first choice holds the keyboard; Tab moves on, Enter or Space picks.
    readonly property Item initialFocus: choices.count > 0 ? choices.itemAt(0) : null
    property string title
    // { id, label, desc, image }
    property var options: []
    property Item modal: null
    property bool answered: false
    signal chosen(string id)

    objectName: "choice"
    property string tags: "choice"
    spacing: 12

    function pick(id) {
        if (answered) return
        answered = true
        Kit.sound("goal")
        chosen(id)
    }

    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        text: dlg.title
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 22
        lineHeight: 1.1
        color: Kit.navy
    }

    Repeater {
        id: choices
        model: dlg.options
        delegate: Rectangle {
            id: opt
            required property var modelData
            // The option's own tag first, so each can be found by it.
            objectName: "opt-" + modelData.id
            property string tags: "opt-" + modelData.id + " choice-opt"
            Layout.fillWidth: true
            implicitHeight: Math.max(76, texts.implicitHeight + 20)
            radius: 16
            color: mouse.containsMouse || activeFocus ? "#FFFFFF" : "#FFF9EE"
            border.width: 2
            border.color: "#33121a33"
            activeFocusOnTab: true
            FocusRing {}

            function press() { if (Kit.pressAllowed(opt)) dlg.pick(modelData.id) }

            Img {
                id: pic
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: dlg.width < 340 ? 66 : 84
                height: width * 2 / 3
                name: opt.modelData.image
            }
            Column {
                id: texts
                anchors { left: pic.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 3
                Text {
                    width: parent.width
                    text: opt.modelData.label
                    wrapMode: Text.Wrap
                    font.pixelSize: 17
                    font.bold: true
                    color: Kit.navy
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: opt.modelData.desc || ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: "#4a5270"
                }
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.PointingHandCursor
                onPressed: (m) => { m.accepted = true; opt.press() }
            }
            Keys.onPressed: (event) => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
                    event.accepted = true
                    opt.press()
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
        }
    }
}
