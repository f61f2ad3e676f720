import QtQuick
import QtQuick.Layouts
import Pirel

// The bathhouse reached a new grade: its name, its perks and the bonus just paid.
ColumnLayout {
    id: dlg
    // Enter and Space answer the dialog at once.
    readonly property Item initialFocus: okButton
    // What Evening.gradeUp returned: { g, glyphs, up, name, perk }.
    property var info: ({})
    property Item modal: null
    signal done()

    objectName: "grade-up"
    property string tags: "grade-up g" + (info.g || 0)
    spacing: 10

    Text {
        Layout.fillWidth: true
        text: dlg.info.glyphs || ""
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 40
        color: Kit.coral
    }
    Text {
        Layout.fillWidth: true
        text: dlg.info.up || ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.wood
    }
    Text {
        objectName: "grade-name"
        Layout.fillWidth: true
        text: dlg.info.name || ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 22
        color: Kit.navy
    }
    Text {
        objectName: "grade-perk"
        Layout.fillWidth: true
        text: dlg.info.perk || ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: "#1E7268"
    }
    PressButton {
        id: okButton
        tags: "grade-ok"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        variant: "primary"
        text: T.t("ui.ok")
        onActivated: dlg.done()
    }
}
