import QtQuick
import QtQuick.Layouts
import Pirel

// The member day: started or cancelled for the coming day.
PressButton {
    id: root
    property var d: ({})
    signal tapped()
    visible: !!root.d.memDay
    readonly property var m: root.d.memDay || ({})
    tags: "memday" + (m.on ? " on" : "")
    Layout.fillWidth: true
    implicitHeight: mdRow.implicitHeight + 20
    radius: 16
    enabled: !!m.enabled
    variant: m.on ? "teal" : "plain"
    text: ""
    Accessible.name: T.t("md.title")
    onActivated: root.tapped()
    RowLayout {
        id: mdRow
        x: 14
        width: parent.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Text { text: "🎫"; font.pixelSize: 26 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                text: T.t("md.title")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 17
                color: root.m.on ? Kit.cream : Kit.navy
            }
            Text {
                Layout.fillWidth: true
                text: root.m.line ? T.t(root.m.line, { n: root.m.n }) : ""
                font.pixelSize: 12
                color: root.m.on ? Kit.cream : Kit.ink
                wrapMode: Text.Wrap
            }
        }
        Text {
            text: root.m.on ? "ON" : "OFF"
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 18
            color: root.m.on ? Kit.cream : "#7a7f95"
        }
    }
}
