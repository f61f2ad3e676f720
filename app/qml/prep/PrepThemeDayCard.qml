import QtQuick
import QtQuick.Layouts
import Pirel

// The day's theme and what it asks for.
PrepCard {
    id: root
    property var d: ({})
    visible: !!root.d.theme
    tags: "theme-card"
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text { text: root.d.theme ? root.d.theme.icon : ""; font.pixelSize: 30; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.d.theme ? T.t("theme.day." + root.d.theme.id) : ""
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 16
                color: Kit.navy
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: root.d.theme ? T.t("theme.day." + root.d.theme.id + ".d") : ""
                font.pixelSize: 12
                color: Kit.ink
                wrapMode: Text.Wrap
            }
        }
    }
}
