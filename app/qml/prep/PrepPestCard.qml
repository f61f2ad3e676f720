import QtQuick
import QtQuick.Layouts
import Pirel

// The pest warning while hygiene is low.
PrepCard {
    id: root
    property var d: ({})
    visible: !!root.d.pest
    tags: "pest-card"
    tone: "warn"
    Text {
        Layout.fillWidth: true
        text: "🪳 " + (root.d.pest ? T.t("hyg.pestTitle", { n: root.d.pest.n }) : "")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 17
        color: Kit.danger
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: root.d.pest ? T.t(root.d.pest.warn ? "hyg.warnHub" : "hyg.pestD") : ""
        font.pixelSize: 12
        color: Kit.ink
        wrapMode: Text.Wrap
    }
}
