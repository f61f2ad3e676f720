import QtQuick
import QtQuick.Layouts
import Pirel

// The end of a league season: crown, promotion, relegation or staying put, the final rank and the
// prize.
ColumnLayout {
    id: dlg
    // Enter and Space answer the dialog at once.
    readonly property Item initialFocus: okButton
    // The season-end record: { rank, from, to, prize, crown }; tiers as index or id.
    property var result: ({})
    property Item modal: null
    signal done()

    readonly property var tierIds: ["alley", "town", "city", "nation", "world"]
    function tierId(t) { return typeof t === "number" ? tierIds[Math.max(0, Math.min(4, t))] : String(t) }
    readonly property int fromIx: tierIds.indexOf(tierId(result.from))
    readonly property int toIx: tierIds.indexOf(tierId(result.to))
    readonly property bool crown: !!result.crown
    readonly property bool up: toIx > fromIx
    readonly property bool down: toIx < fromIx

    objectName: "lg-result"
    property string tags: "lg-result " + (crown ? "crown" : up ? "up" : down ? "down" : "stay")
    spacing: 10

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 110
        implicitHeight: 100
        Img {
            visible: dlg.crown || dlg.up
            anchors.centerIn: parent
            width: 96
            height: 96
            name: "lg_" + dlg.tierId(dlg.result.to)
        }
        Text {
            visible: dlg.crown
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -18 }
            text: "👑"
            font.pixelSize: 40
        }
        Text {
            visible: !dlg.crown && !dlg.up
            anchors.centerIn: parent
            text: dlg.down ? "🌧️" : "🏁"
            font.pixelSize: 64
        }
    }
    Text {
        Layout.fillWidth: true
        text: dlg.crown ? T.t("lg.crown")
            : dlg.up ? T.t("lg.up", { t: T.t("lg.tier." + dlg.tierId(dlg.result.to)) })
            : dlg.down ? T.t("lg.down", { t: T.t("lg.tier." + dlg.tierId(dlg.result.to)) })
            : T.t("lg.stay")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: dlg.down ? Kit.navy : Kit.wood
    }
    Text {
        Layout.fillWidth: true
        text: T.t("lg.final", { t: T.t("lg.tier." + dlg.tierId(dlg.result.from)), r: dlg.result.rank || 0 })
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 16
        color: Kit.ink
    }
    Text {
        objectName: "lg-prize"
        property string tags: "lg-prize good"
        visible: (dlg.result.prize || 0) > 0
        Layout.fillWidth: true
        text: T.t("lg.prize", { m: T.money(dlg.result.prize || 0) })
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 16
        font.bold: true
        color: "#1E7268"
    }
    Text {
        Layout.fillWidth: true
        text: T.t(dlg.crown ? "lg.crownSub" : "lg.next")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: "#4a5270"
    }
    PressButton {
        id: okButton
        tags: "lg-ok"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        variant: "primary"
        text: T.t("ui.ok")
        onActivated: dlg.done()
    }
}
