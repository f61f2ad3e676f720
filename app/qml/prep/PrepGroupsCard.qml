import QtQuick
import QtQuick.Layouts
import Pirel

// The groups booked for the day, with their time and size.
PrepCard {
    id: root
    property var d: ({})
    visible: root.d.groups !== undefined && root.d.groups.length > 0
    tags: "groups-card"
    Text {
        Layout.fillWidth: true
        text: T.t("grp.today", { n: root.d.groups ? root.d.groups.length : 0 })
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 17
        color: Kit.navy
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.d.groups || []
        RowLayout {
            required property var modelData
            objectName: "pg"
            property string tags: "pg sc-" + modelData.scope + " g-" + modelData.id
            Layout.fillWidth: true
            spacing: 8
            Text { text: modelData.icon; font.pixelSize: 20 }
            // The name takes what the time leaves and wraps there (a RowLayout would otherwise
            // give a wrapping text its whole one-line width).
            Text {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: T.t("grp." + modelData.id)
                font.pixelSize: 14
                color: Kit.navy
                wrapMode: Text.Wrap
            }
            Text {
                text: modelData.time + " · " + T.t("grp.people", { n: modelData.size })
                font.pixelSize: 13
                color: Kit.wood
            }
        }
    }
}
