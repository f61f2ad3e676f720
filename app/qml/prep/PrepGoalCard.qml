import QtQuick
import QtQuick.Layouts
import Pirel

// The coming day's goal.
PrepCard {
    id: root
    property var d: ({})
    tags: "goal-card"
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Img { name: "it_star"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text { text: T.t("ui.goal"); font.pixelSize: 12; color: "#7a7f95" }
            Text {
                objectName: "goal-text"
                Layout.fillWidth: true
                text: root.d.goal || ""
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 18
                color: Kit.navy
                wrapMode: Text.Wrap
            }
        }
    }
}
