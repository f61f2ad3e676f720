import QtQuick
import QtQuick.Layouts
import Pirel

// The pause menu: the day stands still while it is open.
ColumnLayout {
    id: menu
    property Item modal: null
    objectName: "pause-box"
    property string tags: "pause-box"
    spacing: 14

    Text {
        Layout.alignment: Qt.AlignHCenter
        text: T.t("ui.pause")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.navy
    }
    PressButton {
        tags: "resume"
        Layout.fillWidth: true
        variant: "primary"
        text: T.t("ui.resume")
        onActivated: menu.modal.close()
    }
    PressButton {
        tags: "guide"
        Layout.fillWidth: true
        text: "📖 " + T.t("guide.title")
        onActivated: ScreenFlow.openGuide(0, null)
    }
    PressButton {
        tags: "quit-day"
        Layout.fillWidth: true
        variant: "danger"
        text: T.t("ui.quitDay")
        // Closing early caps the day at one star: the player is asked first.
        onActivated: {
            if (!Day.closingEarly()) {
                menu.modal.close()
                Day.closeForToday()
                return
            }
            Kit.confirm(T.t("ui.quitAsk"), function() {
                menu.modal.close()
                Day.closeForToday()
            }, null)
        }
    }
}
