import QtQuick
import QtQuick.Layouts
import Pirel

// The goods running low and the restock-all button.
PrepCard {
    id: root
    property var d: ({})
    signal restock()
    visible: !!root.d.stock
    tags: "stock-card" + (root.d.stock && root.d.stock.out ? " out" : "")
    tone: root.d.stock && root.d.stock.out ? "warn" : ""
    Text {
        Layout.fillWidth: true
        text: root.d.stock ? T.t("prep.stockT", { n: root.d.stock.count }) : ""
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 17
        color: Kit.navy
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: T.t("prep.stockD")
        font.pixelSize: 12
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: root.d.stock ? root.d.stock.items : []
            Rectangle {
                required property var modelData
                objectName: "stock-item"
                property string tags: "stock-item i-" + modelData.id + (modelData.n <= 0 ? " empty" : "")
                width: 56
                height: 58
                radius: 10
                color: modelData.n <= 0 ? "#F7C9BE" : "#F4EEE4"
                Img {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    width: 32
                    height: 32
                    name: "it_" + modelData.id
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    text: modelData.n
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 14
                    color: modelData.n <= 0 ? Kit.danger : Kit.navy
                }
            }
        }
    }
    PressButton {
        tags: "restock" + (root.d.stock && !root.d.stock.all ? " part" : "")
        Layout.fillWidth: true
        implicitHeight: Math.max(46, restockText.implicitHeight + 20)
        radius: 23
        variant: "primary"
        text: ""
        Accessible.name: restockText.text
        onActivated: root.restock()
        // The label wraps: the partial offer is long in some languages.
        Text {
            id: restockText
            objectName: "restock-label"
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: !root.d.stock ? ""
                : root.d.stock.all ? T.t("prep.restock", { c: T.money(root.d.stock.cost) })
                : T.t("prep.restockPart", { c: T.money(root.d.stock.cost) })
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 15
            color: Kit.navy
        }
    }
}
