import QtQuick
import Pirel

// The weekly challenge: three goals with their bars and claims, then the all-clear bonus.
HubCard {
    id: card
    property var weekly: ({})
    signal claim(int index)
    signal claimBonus()
    tags: "weekly"

    Row {
        width: parent.width
        Text {
            width: parent.width - left.width
            text: "📅 " + T.t("wk.title")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 17
            color: Kit.cream
            elide: Text.ElideRight
        }
        Text {
            id: left
            text: card.weekly.left || ""
            font.pixelSize: 13
            color: Kit.paleGold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Repeater {
        model: card.weekly.goals || []
        Item {
            id: goal
            required property var modelData
            required property int index
            objectName: "wk-goal"
            property string tags: "wk-goal" + (modelData.claimed ? " claimed" : modelData.reached ? " reached" : "")
            width: card.width - 2 * card.pad
            height: goalText.implicitHeight + 16
            Text {
                id: goalText
                width: parent.width - end.width - 10
                text: goal.modelData.text
                font.pixelSize: 14
                color: Kit.cream
                wrapMode: Text.Wrap
            }
            HubBar {
                anchors.bottom: parent.bottom
                width: goalText.width
                height: 7
                pct: goal.modelData.pct
                fill: goal.modelData.claimed ? Kit.teal : Kit.amber
            }
            Item {
                id: end
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(60, claimBtn.visible ? claimBtn.implicitWidth : endText.implicitWidth)
                height: claimBtn.visible ? 36 : endText.implicitHeight
                Text {
                    id: endText
                    visible: !claimBtn.visible
                    anchors.right: parent.right
                    text: goal.modelData.claimed ? "✓" : goal.modelData.count
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: goal.modelData.claimed ? 20 : 13
                    color: goal.modelData.claimed ? "#8EE8C8" : Kit.paleGold
                }
                PressButton {
                    id: claimBtn
                    tags: "wk-claim"
                    visible: goal.modelData.reached && !goal.modelData.claimed
                    anchors.right: parent.right
                    height: 36
                    fontSize: 15
                    variant: "primary"
                    text: T.t("ui.claim")
                    onActivated: card.claim(goal.index)
                }
            }
        }
    }
    PressButton {
        tags: "wk-bonus"
        visible: card.weekly.bonus !== undefined && card.weekly.bonusOpen === true
        width: parent.width
        height: 42
        fontSize: 15
        variant: "primary"
        text: "🏆 " + (card.weekly.bonus || "")
        onActivated: card.claimBonus()
    }
    Text {
        visible: card.weekly.bonus !== undefined && card.weekly.bonusOpen === false
        width: parent.width
        text: card.weekly.bonus || ""
        font.pixelSize: 14
        color: "#8EE8C8"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
