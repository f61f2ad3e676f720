import QtQuick
import QtQuick.Layouts
import Pirel

// A hell day ahead: what it is and what beating it pays.
PrepCard {
    id: root
    property var d: ({})
    visible: !!root.d.hell
    tags: "hell-card"
    tone: "hot"
    Text {
        Layout.fillWidth: true
        text: "🔥 " + (root.d.hell ? T.t("hell." + root.d.hell.kind) : "")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 19
        color: Kit.danger
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: root.d.hell ? T.t("hell." + root.d.hell.kind + ".d") : ""
        font.pixelSize: 13
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: root.d.hell ? T.t("hell.reward", { m: T.money(root.d.hell.reward) }) : ""
        font.pixelSize: 13
        font.bold: true
        color: Kit.wood
        wrapMode: Text.Wrap
    }
}
