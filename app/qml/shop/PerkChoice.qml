import QtQuick
import QtQuick.Layouts
import Pirel

// The perk dialog of one staff member: the two options of the lowest perk level not yet picked. The
// choice is final.
ColumnLayout {
    id: dlg
    property Item modal: null
    property string staff
    property var after: null
    readonly property var d: Shop.perkChoice(staff)
    readonly property Item initialFocus: options.count > 0 ? options.itemAt(0) : null
    objectName: "perk-choice"
    property string tags: "perk-choice s-" + staff + " lv-" + (d.level || 0)
    spacing: 10

    function choose(option) {
        const r = Shop.buy({ what: "perk", id: option.id })
        if (!r.ok) return
        Kit.sound("goal")
        Kit.confetti(40)
        Kit.showToast(T.t("perk.got", { n: T.t("name." + staff), p: option.name }), "good", 2600, "ch_" + staff)
        ScreenFlow.trophies(r.achievements)
        if (modal) modal.close()
        if (after) after()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Img { name: "ch_" + dlg.staff; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        Text {
            Layout.fillWidth: true
            text: dlg.d.title || ""
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 21
            color: Kit.navy
            wrapMode: Text.Wrap
        }
    }
    Text {
        Layout.fillWidth: true
        text: T.t("perk.once")
        font.pixelSize: 13
        color: Kit.danger
        wrapMode: Text.Wrap
    }
    Repeater {
        id: options
        model: dlg.d.options || []
        PressButton {
            id: opt
            required property var modelData
            tags: "perk-opt k-" + modelData.id
            Layout.fillWidth: true
            implicitHeight: optCol.implicitHeight + 20
            radius: 16
            variant: "plain"
            text: ""
            Accessible.name: modelData.name
            onActivated: dlg.choose(modelData)
            Column {
                id: optCol
                x: 14
                width: parent.width - 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: opt.modelData.icon + " " + opt.modelData.name
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 17
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: opt.modelData.desc
                    font.pixelSize: 12
                    color: Kit.ink
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
