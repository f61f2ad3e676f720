import QtQuick
import QtQuick.Layouts
import Pirel

// The regulars' notebook: each regular's portrait, who they are, how close they have grown towards the
// next story, and the stories heard so far to hear again.
ColumnLayout {
    id: sheet
    property Item modal: null
    readonly property var v: Records.regulars()

    objectName: "regulars"
    property string tags: "regulars"
    spacing: 10

    SheetHead {
        Layout.fillWidth: true
        title: "📔 " + T.t("reg.title")
        sub: T.t("reg.hint")
    }

    Repeater {
        model: sheet.v.entries || []
        delegate: Rectangle {
            id: entry
            required property var modelData
            objectName: "reg-entry"
            property string tags: "reg-entry reg-" + modelData.id + (modelData.locked ? " locked" : "")
            Layout.fillWidth: true
            implicitHeight: Math.max(body.implicitHeight, 60) + 20
            radius: 14
            color: modelData.locked ? "#EADFCB" : "#FFFDF7"
            border.width: 1
            border.color: "#1F121a33"

            Img {
                id: face
                name: entry.modelData.face
                width: 56
                height: 56
                x: 10
                y: 10
                opacity: entry.modelData.locked ? 0.35 : 1
            }
            Column {
                id: body
                anchors { left: face.right; leftMargin: 10; right: parent.right; rightMargin: 10; top: parent.top; topMargin: 10 }
                spacing: 4
                Text {
                    width: parent.width
                    text: entry.modelData.name
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 17
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: entry.modelData.locked ? entry.modelData.unlockAt : entry.modelData.desc
                    font.pixelSize: 13
                    color: entry.modelData.locked ? "#6b5f4c" : Kit.ink
                    wrapMode: Text.Wrap
                }
                Bar {
                    objectName: "reg-bar"
                    visible: !entry.modelData.locked
                    width: parent.width
                    height: 9
                    fill: Kit.coral
                    pct: entry.modelData.pct || 0
                }
                Text {
                    objectName: "reg-line"
                    visible: !entry.modelData.locked
                    width: parent.width
                    text: entry.modelData.line
                    font.pixelSize: 13
                    color: "#4a5270"
                    wrapMode: Text.Wrap
                }
                Row {
                    visible: !entry.modelData.locked
                    spacing: 6
                    Repeater {
                        model: entry.modelData.episodes || []
                        PressButton {
                            required property var modelData
                            required property int index
                            tags: "reg-ep" + (modelData ? " heard" : " locked")
                            width: 64
                            height: 38
                            fontSize: 15
                            pad: 8
                            variant: modelData ? "teal" : "plain"
                            enabled: modelData === true
                            text: modelData ? "📖 " + (index + 1) : "🔒"
                            Accessible.name: modelData ? T.t("reg." + entry.modelData.id) + " " + (index + 1) : "🔒"
                            onActivated: ScreenFlow.records().replayEpisode(entry.modelData.id, index + 1)
                        }
                    }
                }
            }
        }
    }
}
