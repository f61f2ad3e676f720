import QtQuick
import QtQuick.Layouts
import Pirel

// The epilogue of the chosen future: its picture, the story of the year after, thanks, and OK.
ColumnLayout {
    id: dlg
    // Enter and Space answer the dialog at once.
    readonly property Item initialFocus: okButton
    property string ending
    property Item modal: null
    signal done()

    objectName: "ending"
    property string tags: "ending end-" + ending
    spacing: 12

    Img {
        Layout.alignment: Qt.AlignHCenter
        // Smaller on a short window, so OK stays in view below the whole epilogue.
        Layout.preferredWidth: Math.min(dlg.width, 300, (Kit.screenLayer ? Kit.screenLayer.height : 860) * 0.3)
        Layout.preferredHeight: Layout.preferredWidth * 2 / 3
        name: "end_" + dlg.ending
    }
    Text {
        Layout.fillWidth: true
        text: T.t("end.title")
        horizontalAlignment: Text.AlignHCenter
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.wood
    }
    Text {
        Layout.fillWidth: true
        text: T.t("end." + dlg.ending)
        wrapMode: Text.Wrap
        font.pixelSize: 16
        lineHeight: 1.2
        color: Kit.navy
    }
    Text {
        Layout.fillWidth: true
        text: T.t("end.thanks")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 14
        font.italic: true
        color: "#4a5270"
    }
    PressButton {
        id: okButton
        tags: "ending-ok"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        variant: "primary"
        text: T.t("ui.ok")
        onActivated: dlg.done()
    }
}
