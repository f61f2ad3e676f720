import QtQuick
import QtQuick.Layouts
import Pirel

// The staff list: one row per staff member with level, role or fatigue, perks, outfit, wage and,
// once joined, the duty toggle. Shared by the morning sheet and the staff sheet; the sheet that
// hosts it saves the toggles and redraws itself on `changed`.
ColumnLayout {
    id: list
    objectName: "staff-list"
    property string tags: "staff-list"
    property var rows: Prep.staffList()
    signal changed()
    spacing: 8

    function redraw() { rows = Prep.staffList() }

    function toggle(id) {
        if (!Prep.toggleDuty(id)) return
        Kit.sound("tap")
        redraw()
        changed()
    }

    Repeater {
        model: list.rows
        Rectangle {
            id: row
            required property var modelData
            readonly property var r: modelData
            objectName: "staff"
            property string tags: "staff s-" + r.id + (r.joined ? "" : " locked")
            Layout.fillWidth: true
            implicitHeight: rowLayout.implicitHeight + 20
            radius: 16
            color: r.joined ? "#FFFFFF" : "#EDE6DA"
            border.width: 1
            border.color: "#1F121a33"

            RowLayout {
                id: rowLayout
                x: 10
                y: 10
                width: row.width - 20
                spacing: 10

                Img {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 52
                    Layout.preferredHeight: 52
                    name: "ch_" + row.r.id
                    opacity: row.r.joined ? 1 : 0.45
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3
                    Text {
                        Layout.fillWidth: true
                        text: T.t("name." + row.r.id) + " · Lv." + row.r.level + (row.r.max ? " MAX" : "")
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 17
                        color: Kit.navy
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.r.joined ? T.t("staff." + row.r.id) : T.t("staff.notJoined")
                        font.pixelSize: 12
                        color: "#5a5f75"
                        wrapMode: Text.Wrap
                    }
                    // Fatigue: the bar is as wide as the percentage.
                    Rectangle {
                        visible: row.r.joined
                        Layout.fillWidth: true
                        Layout.topMargin: 2
                        implicitHeight: 8
                        radius: 4
                        color: "#E6E0D6"
                        Rectangle {
                            objectName: "fatigue"
                            property string tags: "fatigue" + (row.r.fatigue >= 70 ? " hi" : "")
                            width: parent.width * Math.max(0, Math.min(100, row.r.fatigue)) / 100
                            height: parent.height
                            radius: 4
                            color: row.r.fatigue >= 70 ? Kit.coral : Kit.teal
                        }
                    }
                    Text {
                        visible: row.r.joined
                        Layout.fillWidth: true
                        text: row.r.caption ? T.t(row.r.caption, { n: row.r.n }) : ""
                        font.pixelSize: 12
                        color: row.r.burnt || row.r.fatigue >= 70 ? Kit.danger : "#5a5f75"
                        wrapMode: Text.Wrap
                    }
                    // The perk row: owned perks, then the pick that is open or the hint.
                    Flow {
                        visible: row.r.joined
                        Layout.fillWidth: true
                        spacing: 4
                        Repeater {
                            model: row.r.perks
                            Rectangle {
                                required property var modelData
                                objectName: "perk-chip"
                                property string tags: "perk-chip k-" + modelData.id
                                width: chipText.implicitWidth + 14
                                height: 24
                                radius: 12
                                color: "#FFF1D6"
                                Accessible.name: chipText.text
                                Accessible.description: T.t("perk." + modelData.id + ".d")
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: modelData.icon + " " + T.t("perk." + modelData.id)
                                    font.pixelSize: 12
                                    color: Kit.ink
                                }
                            }
                        }
                        PressButton {
                            visible: row.r.pending > 0
                            tags: "perk-pick"
                            implicitHeight: 30
                            fontSize: 13
                            variant: "primary"
                            text: "✨ " + T.t("perk.pick", { n: row.r.pending })
                            onActivated: ScreenFlow.shop().showPerkChoice(row.r.id, list.redraw)
                        }
                        Text {
                            visible: row.r.pending === 0 && row.r.perks.length === 0
                            width: parent.width
                            text: T.t("perk.hint")
                            font.pixelSize: 11
                            color: "#7a7f95"
                            wrapMode: Text.Wrap
                        }
                    }
                    PressButton {
                        visible: row.r.joined
                        tags: "outfit-btn o-" + row.r.outfit
                        Layout.maximumWidth: parent.width
                        implicitHeight: 30
                        fontSize: 12
                        text: row.r.outfitIcon + " " + T.t("of." + row.r.outfit)
                        onActivated: ScreenFlow.shop().showOutfits(row.r.id, list.redraw)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: T.t("staff.wage", { m: T.money(row.r.wage) })
                        font.pixelSize: 11
                        color: "#7a7f95"
                        wrapMode: Text.Wrap
                    }
                }
                // Only a member who has joined has a duty to toggle; before that the row says
                // "Not joined yet" and nothing else about duty.
                PressButton {
                    visible: row.r.joined
                    Layout.alignment: Qt.AlignTop
                    tags: "tog t-" + row.r.id + (row.r.on ? " on" : " off")
                    enabled: row.r.enabled
                    variant: row.r.on && !row.r.burnt ? "teal" : "plain"
                    implicitWidth: 88
                    implicitHeight: 40
                    fontSize: 13
                    text: row.r.burnt ? T.t("burn.off") : row.r.on ? T.t("staff.onDuty") : T.t("staff.offDuty")
                    onActivated: list.toggle(row.r.id)
                }
            }
        }
    }
}
