import QtQuick
import QtQuick.Layouts
import Pirel

// A yes/no question in a centred dialog (Kit.confirm).
ColumnLayout {
    id: dlg
    property string message
    property Item modal: null
    signal answered(bool yes)
    // Enter never confirms by accident: the keyboard starts on "no".
    readonly property Item initialFocus: noButton

    objectName: "confirm"
    property string tags: "confirm"
    spacing: 20

    Text {
        Layout.fillWidth: true
        Layout.topMargin: 6
        text: dlg.message
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 18
        color: Kit.navy
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
        PressButton {
            id: noButton
            tags: "confirm-no"
            text: T.t("ui.no")
            onActivated: dlg.answered(false)
        }
        PressButton {
            tags: "confirm-yes"
            variant: "danger"
            text: T.t("ui.yes")
            onActivated: dlg.answered(true)
        }
    }
}
