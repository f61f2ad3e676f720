import QtQuick
import QtQuick.Layouts
import Pirel

// The good everyone wants tomorrow, and whether any is left.
PrepCard {
    id: root
    property var d: ({})
    visible: !!root.d.trend
    tags: "trend-card" + (root.d.trend && root.d.trend.out ? " out" : "")
    tone: root.d.trend && root.d.trend.out ? "warn" : "hot"
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Img {
            name: root.d.trend ? "it_" + root.d.trend.id : ""
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.d.trend ? "🔥 " + T.t("trend.title", { n: T.t("item." + root.d.trend.id) }) : ""
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 17
                color: Kit.navy
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: !root.d.trend ? "" : root.d.trend.out ? T.t("trend.empty") : T.t("trend.desc", { m: 40 })
                font.pixelSize: 13
                color: Kit.ink
                wrapMode: Text.Wrap
            }
            Text {
                text: root.d.trend ? T.t("item.stock", { n: root.d.trend.n }) : ""
                font.pixelSize: 12
                color: "#7a7f95"
            }
        }
    }
}
