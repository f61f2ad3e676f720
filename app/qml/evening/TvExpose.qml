import QtQuick
import QtQuick.Layouts
import Pirel

// The TV news exposé after a second poor-hygiene report: the broadcast and what it cost.
ColumnLayout {
    id: dlg
    // Enter and Space answer the dialog at once.
    readonly property Item initialFocus: okButton
    // { trust, members, fee } (fee written out as money).
    property var result: ({})
    property Item modal: null
    signal done()

    objectName: "tv-news"
    property string tags: "tv-news"
    spacing: 12

    // The TV screen.
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: screenCol.implicitHeight + 28
        radius: 12
        color: "#1a1f2e"
        border.color: "#3a4158"
        border.width: 4
        Rectangle {
            anchors { left: parent.left; top: parent.top; margins: 10 }
            width: live.implicitWidth + 14
            height: live.implicitHeight + 6
            radius: 4
            color: Kit.danger
            Text { id: live; anchors.centerIn: parent; text: "LIVE"; font.bold: true; font.pixelSize: 12; color: "white" }
        }
        ColumnLayout {
            id: screenCol
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14; topMargin: 36 }
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: T.t("hyg.newsHead")
                wrapMode: Text.Wrap
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 19
                color: "#FFE9A8"
            }
            Text { Layout.alignment: Qt.AlignHCenter; text: "🪳🦟🪳"; font.pixelSize: 30 }
        }
    }
    Text {
        Layout.fillWidth: true
        text: T.t("hyg.newsBody")
        wrapMode: Text.Wrap
        font.pixelSize: 15
        lineHeight: 1.1
        color: Kit.navy
    }
    ColumnLayout {
        objectName: "tv-damage"
        Layout.fillWidth: true
        spacing: 3
        Repeater {
            model: [T.t("hyg.dmgClosed", { n: 2 }),
                    T.t("hyg.dmgTrust", { n: dlg.result.trust || 0 }),
                    T.t("hyg.dmgMembers", { n: dlg.result.members || 0 }),
                    T.t("hyg.dmgGuests"),
                    T.t("hyg.dmgFee", { m: dlg.result.fee || "" })]
            Text {
                required property string modelData
                Layout.fillWidth: true
                text: "• " + modelData
                wrapMode: Text.Wrap
                font.pixelSize: 15
                font.bold: true
                color: Kit.danger
            }
        }
    }
    Text {
        Layout.fillWidth: true
        text: T.t("hyg.newsTip")
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: "#4a5270"
    }
    PressButton {
        id: okButton
        tags: "tv-ok"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: 320
        variant: "primary"
        text: T.t("hyg.newsOk")
        onActivated: dlg.done()
    }
}
