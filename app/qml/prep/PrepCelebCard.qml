import QtQuick
import QtQuick.Layouts
import Pirel

// The rumour of a celebrity's visit.
PrepCard {
    id: root
    property var d: ({})
    visible: !!root.d.celeb
    tags: "celeb-card"
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Img {
            name: root.d.celeb ? "cu_" + root.d.celeb : ""
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.d.celeb ? "📢 " + T.t("celeb.rumor", { c: T.particle(T.t("celeb." + root.d.celeb), "이", "가") }) : ""
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 16
                color: Kit.navy
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: root.d.celeb ? T.t("celeb.hint." + root.d.celeb) : ""
                font.pixelSize: 12
                color: Kit.ink
                wrapMode: Text.Wrap
            }
        }
    }
}
