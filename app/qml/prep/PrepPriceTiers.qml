import QtQuick
import QtQuick.Layouts
import Pirel

// The entry-price tiers; a tap picks one (kept by "Open for Business!").
ColumnLayout {
    id: root
    property var d: ({})
    signal picked(int tier)
    Layout.fillWidth: true
    spacing: 10

    Text {
        Layout.topMargin: 4
        text: T.t("prep.price")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 19
        color: Kit.navy
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: [
                { name: "prep.priceLow", desc: "prep.priceLowDesc" },
                { name: "prep.priceMid", desc: "prep.priceMidDesc" },
                { name: "prep.priceHigh", desc: "prep.priceHighDesc" }
            ]
            PressButton {
                id: tier
                required property var modelData
                required property int index
                readonly property bool on: root.d.price === index
                tags: "tier t-" + index + (on ? " on" : "")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                implicitWidth: 60
                implicitHeight: tierCol.implicitHeight + 18
                radius: 14
                variant: on ? "primary" : "plain"
                text: ""
                Accessible.name: T.t(modelData.name)
                onActivated: root.picked(index)
                Column {
                    id: tierCol
                    anchors.centerIn: parent
                    width: parent.width - 10
                    spacing: 2
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: T.t(tier.modelData.name)
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 14
                        color: Kit.navy
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.d.tiers ? T.money(root.d.tiers[tier.index]) : ""
                        font.pixelSize: 13
                        font.bold: true
                        color: Kit.wood
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: T.t(tier.modelData.desc)
                        font.pixelSize: 11
                        color: Kit.ink
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
