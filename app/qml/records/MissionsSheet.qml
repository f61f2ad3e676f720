import QtQuick
import QtQuick.Layouts
import Pirel

// Today's missions: who asks, what, the reward and the claim button of each; the hint below.
ColumnLayout {
    id: sheet
    property Item modal: null
    property var v: Records.missions()
    readonly property Item initialFocus: firstClaim
    property Item firstClaim: null

    objectName: "missions"
    property string tags: "missions"
    spacing: 10

    // The week's challenge, as the hub's card shows it (from story 3).
    property var weekly: Hub.view().weekly || null

    function redraw() {
        firstClaim = null
        v = Records.missions()
        weekly = Hub.view().weekly || null
        // The rows are made anew, the pressed button with them: the keyboard goes on to the next
        // claim, or to the sheet, instead of being lost.
        Qt.callLater(function() {
            if (sheet.firstClaim) sheet.firstClaim.forceActiveFocus()
            else if (sheet.modal) sheet.modal.focusPanel()
        })
    }

    SheetHead {
        Layout.fillWidth: true
        title: "⭐ " + T.t("mis.title")
        sub: sheet.v.dayLabel || ""
    }

    Repeater {
        model: sheet.v.rows || []
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "mis-row"
            property string tags: "mis-row" + (modelData.done ? " done" : "") + (modelData.claimed ? " claimed" : "")
            Layout.fillWidth: true
            implicitHeight: Math.max(body.implicitHeight, claim.height) + 20
            radius: 14
            color: modelData.claimable ? "#FFF1D6" : "#FFFDF7"
            border.width: modelData.claimable ? 2 : 1
            border.color: modelData.claimable ? Kit.amber : "#1F121a33"

            Img {
                id: face
                name: row.modelData.face
                width: 44
                height: 44
                x: 10
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                id: body
                anchors { left: face.right; leftMargin: 10; right: claim.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text {
                    width: parent.width
                    text: row.modelData.who
                    font.pixelSize: 13
                    color: row.modelData.done ? Kit.teal : "#6b5f4c"
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "mis-text"
                    width: parent.width
                    text: row.modelData.text
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 16
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: row.modelData.reward
                    font.pixelSize: 13
                    color: Kit.wood
                    wrapMode: Text.Wrap
                }
            }
            PressButton {
                id: claim
                tags: "mis-claim" + (enabled ? " ready" : "")
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: Math.min(110, row.width * 0.3)
                height: 42
                fontSize: 15
                pad: 12
                variant: enabled ? "primary" : "plain"
                enabled: row.modelData.claimable === true
                text: row.modelData.claimed ? T.t("ui.claimed") : T.t("ui.claim")
                onActivated: ScreenFlow.records().claimMission(row.index, sheet)
                Component.onCompleted: if (enabled && !sheet.firstClaim) sheet.firstClaim = claim
            }
        }
    }

    WeeklyCard {
        visible: !!sheet.weekly
        Layout.fillWidth: true
        weekly: sheet.weekly || ({})
        onClaim: (index) => { ScreenFlow.hub().claimWeekly(index); sheet.redraw() }
        onClaimBonus: { ScreenFlow.hub().claimWeeklyBonus(); sheet.redraw() }
    }

    Text {
        objectName: "mis-hint"
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        text: "💡 " + T.t("mis.hint")
        font.pixelSize: 13
        color: "#4a5270"
        wrapMode: Text.Wrap
    }
}
