import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Pirel

// The new owner's name: portrait, heading, one field and Start. Starts the game once only.
ColumnLayout {
    id: entry
    property Item modal: null
    property bool started: false

    objectName: "name-entry"
    property string tags: "name-entry"
    spacing: 14

    function start() {
        if (started) return
        started = true
        ScreenFlow.startNewGame(field.text, modal)
    }

    Img {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 112
        Layout.preferredHeight: 112
        name: "ch_player"
    }
    Text {
        Layout.fillWidth: true
        text: T.t("ui.nameTitle")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Kit.navy
    }
    TextField {
        id: field
        objectName: "name-field"
        property string tags: "name-field"
        Layout.fillWidth: true
        Layout.maximumWidth: 360
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: 52
        maximumLength: 12
        placeholderText: T.t("ui.namePlaceholder")
        placeholderTextColor: "#8a8fa3"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        EnterKey.type: Qt.EnterKeyDone
        font.pixelSize: 20
        leftPadding: 18
        rightPadding: 18
        color: Kit.navy
        background: Rectangle {
            radius: 16
            color: "#FFFFFF"
            border.width: 2
            border.color: "#33121a33"
            FocusRing { target: field }
        }
        onAccepted: entry.start()
    }
    PressButton {
        tags: "btn-start primary big"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 260
        Layout.bottomMargin: 8
        variant: "primary"
        big: true
        text: T.t("ui.start")
        onActivated: entry.start()
    }

    // The field takes the keyboard once the sheet has slid in.
    Timer {
        interval: 250
        running: true
        onTriggered: field.forceActiveFocus()
    }
}
