import QtQuick
import QtQuick.Layouts
import Pirel

// The flyers that can be booked for the day; a tap books or cancels one.
PrepCard {
    id: root
    property var d: ({})
    signal tapped(string id)
    visible: root.d.promos !== undefined && root.d.promos.length > 0
    tags: "promo-box"
    Text {
        Layout.fillWidth: true
        text: "📣 " + T.t("promo.title")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 17
        color: Kit.navy
    }
    Text {
        Layout.fillWidth: true
        text: T.t("promo.d")
        font.pixelSize: 12
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 6
        rowSpacing: 8
        Repeater {
            model: root.d.promos || []
            PressButton {
                id: promo
                required property var modelData
                tags: "promo p-" + modelData.id + (modelData.on ? " on" : "")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: promoText.implicitHeight + 18
                radius: 14
                variant: modelData.on ? "teal" : "plain"
                text: ""
                Accessible.name: promoText.text
                onActivated: root.tapped(modelData.id)
                Text {
                    id: promoText
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: promo.modelData.icon + " " + T.t("promo." + promo.modelData.id) + "\n"
                          + (promo.modelData.on ? T.t("promo.on") : T.money(promo.modelData.price))
                    font.pixelSize: 13
                    color: promo.modelData.on ? Kit.cream : Kit.navy
                }
            }
        }
    }
}
