import QtQuick
import QtQuick.Layouts
import Pirel

// The share sheet: what is shared (the day's card, or the key art for a line of text), the six
// services, Copy Link and, with a card, Save Image. A desktop has no system share facility, so this
// sheet is where every share goes.
ColumnLayout {
    id: sheet
    property Item modal: null
    property string text: ""
    // image://share/... for a card; empty for a text share.
    property string picture: ""
    objectName: "share-sheet"
    property string tags: "share-sheet" + (picture ? " card" : " text")
    spacing: 12

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(300, Math.round(sheet.width * 0.62))
        Image {
            id: cardPreview
            objectName: "share-preview"
            property string tags: "share-preview card"
            visible: sheet.picture !== ""
            anchors.fill: parent
            source: sheet.picture
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Img {
            objectName: "share-preview"
            property string tags: "share-preview keyart"
            visible: sheet.picture === ""
            anchors.fill: parent
            name: "keyart"
        }
    }

    Text {
        Layout.fillWidth: true
        text: T.t("ui.share")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.navy
        horizontalAlignment: Text.AlignHCenter
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: Share.services()
            PressButton {
                required property var modelData
                tags: "share-" + modelData.id
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                pad: 8
                fontSize: 16
                text: modelData.name
                onActivated: {
                    Kit.sound("tap")
                    if (!Share.openService(modelData.id, sheet.text)) Kit.showToast(Share.link(), "info", 4000)
                }
            }
        }
    }

    PressButton {
        tags: "share-copy"
        Layout.fillWidth: true
        text: "🔗 " + T.t("ui.copyLink")
        onActivated: {
            if (Share.copyLink(sheet.text)) Kit.showToast(T.t("ui.copied"), "good")
            else Kit.showToast(Share.link(), "info", 4000)
        }
    }

    PressButton {
        tags: "share-save"
        visible: sheet.picture !== ""
        Layout.fillWidth: true
        text: "💾 " + T.t("ui.download")
        onActivated: {
            const path = Share.saveImage()
            if (path) Kit.showToast(T.t("ui.savedTo", { p: path }), "good", 4000)
            else Kit.showToast(T.t("ui.saveFailed"), "bad", 3000)
        }
    }
}
