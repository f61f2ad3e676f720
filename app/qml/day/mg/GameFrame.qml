import QtQuick
import QtQuick.Layouts
import Pirel

// The frame every service mini-game shares: head with picture, title and help; a status line; the
// game's body; Quit while it runs; the result with OK once it is over.
ColumnLayout {
    id: frame
    property string icon
    property string title
    property string help
    property string status
    property bool over: false
    property string grade
    property string reward
    default property alias body: bodyBox.data
    signal ok()
    signal quit()
    objectName: "mg"
    spacing: 10

    RowLayout {
        objectName: "mg-head"
        spacing: 10
        Img { objectName: "mg-ic"; name: frame.icon; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
        ColumnLayout {
            Layout.fillWidth: true
            Text { Layout.fillWidth: true; text: frame.title; wrapMode: Text.Wrap; font.family: "Jua"; font.pixelSize: 22; color: Kit.navy }
            Text { objectName: "mg-help"; Layout.fillWidth: true; text: frame.help; wrapMode: Text.Wrap; font.pixelSize: 13; color: Kit.ink }
        }
    }
    Text { objectName: "mg-status"; Layout.alignment: Qt.AlignHCenter; text: frame.status; font.family: "Jua"; font.pixelSize: 18; color: Kit.navy }
    Item {
        id: bodyBox
        objectName: "mg-body"
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
    PressButton {
        tags: "mg-quit"
        visible: !frame.over
        Layout.alignment: Qt.AlignHCenter
        text: T.t("mg.quit")
        onActivated: frame.quit()
    }
    ColumnLayout {
        objectName: "mg-result"
        visible: frame.over
        Layout.alignment: Qt.AlignHCenter
        Text { objectName: "mg-grade"; Layout.alignment: Qt.AlignHCenter; text: frame.grade; font.family: "Jua"; font.pixelSize: 26; color: Kit.navy }
        Text { objectName: "mg-reward"; Layout.alignment: Qt.AlignHCenter; text: T.t("mg.reward", { r: frame.reward }); font.pixelSize: 16; color: Kit.ink }
        PressButton {
            id: okBtn
            tags: "mg-ok"
            Layout.alignment: Qt.AlignHCenter
            variant: "primary"
            text: T.t("ui.ok")
            onActivated: frame.ok()
        }
    }
    onOverChanged: if (over) focusTimer.start()
    Timer { id: focusTimer; interval: 50; onTriggered: okBtn.forceActiveFocus() }
}
