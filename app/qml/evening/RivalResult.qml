import QtQuick
import QtQuick.Layouts
import Pirel

// The end of a rival week against the mall spa: won or lost, both sides' takings and the prize.
ColumnLayout {
    id: dlg
    // Enter and Space answer the dialog at once.
    readonly property Item initialFocus: okButton
    // { win, mine, theirs, prize } with money already written out.
    property var result: ({})
    property Item modal: null
    signal done()

    objectName: "rival-result"
    property string tags: "rival-result " + (result.win ? "win" : "lose")
    spacing: 12

    Text {
        Layout.alignment: Qt.AlignHCenter
        text: dlg.result.win ? "🏆" : "💧"
        font.pixelSize: 64
    }
    Text {
        Layout.fillWidth: true
        text: T.t(dlg.result.win ? "rival.win" : "rival.lose")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: dlg.result.win ? Kit.wood : Kit.navy
    }
    Text {
        objectName: "rival-score"
        Layout.fillWidth: true
        // Each side on its own line in a narrow window.
        text: T.t("rival.us") + " " + (dlg.result.mine || "") + "\nvs " + T.t("rival.name") + " " + (dlg.result.theirs || "")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 16
        color: Kit.ink
    }
    Text {
        objectName: "rival-reward"
        Layout.fillWidth: true
        // Both name the prize actually paid, as the program writes money.
        text: T.t(dlg.result.win ? "rival.winReward" : "rival.loseReward", { m: dlg.result.prize || "" })
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 16
        font.bold: true
        color: dlg.result.win ? "#1E7268" : "#4a5270"
    }
    PressButton {
        id: okButton
        tags: "rival-ok"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        variant: "primary"
        text: T.t("ui.ok")
        onActivated: dlg.done()
    }
}
