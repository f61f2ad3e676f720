import QtQuick
import QtQuick.Layouts
import Pirel

// Oh Bokhee's snack bar: the three make-it-yourself games and the goods to buy, rebuilt after
// every purchase.
ColumnLayout {
    id: sheet
    property Item modal: null
    objectName: "snack-sheet"
    property string tags: "snack-sheet"
    property var rows: Day.snackRows()
    property var games: Day.gameButtons()
    signal playGame(string id)
    spacing: 10

    RowLayout {
        spacing: 10
        Img { name: "ch_bokhee"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        Text { text: T.t("snack.title"); font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 24; color: Kit.navy }
    }
    Text { text: T.t("snack.minigames"); font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 17; color: Kit.wood }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: sheet.games
            PressButton {
                required property var modelData
                tags: "mg-btn g-" + modelData.id
                Layout.fillWidth: true
                implicitWidth: 100
                fontSize: 13
                enabled: modelData.wait <= 0
                text: modelData.wait > 0 ? T.t("mg.cooldown", { n: modelData.wait }) : T.t("mg." + modelData.id + ".title")
                onActivated: sheet.playGame(modelData.id)
            }
        }
    }
    Text { text: T.t("snack.buy"); font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 17; color: Kit.wood }
    Repeater {
        model: sheet.rows
        RowLayout {
            required property var modelData
            objectName: "goods-row"
            property string tags: "goods-row g-" + modelData.id + (modelData.avail ? "" : " locked")
            Layout.fillWidth: true
            spacing: 8
            Img { name: "it_" + modelData.id; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
            ColumnLayout {
                // Takes what the buy button leaves; the name wraps there.
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                // One line that shrinks to fit: a name that wraps has a height that depends on the width
                // the layout is still handing out, and a row could keep the height of a name wrapped
                // a letter a line (rows pulled far apart after a service game).
                Text {
                    Layout.fillWidth: true
                    text: T.t("item." + modelData.id)
                    font.pixelSize: 15
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    elide: Text.ElideRight
                    color: Kit.navy
                }
                Text {
                    Layout.fillWidth: true
                    text: !modelData.avail ? T.t("snack.locked")
                        : T.t("item.stock", { n: modelData.n }) + " / " + modelData.cap + (modelData.price > 0 ? " · " + T.t("item.price", { p: T.money(modelData.price) }) : "")
                    font.pixelSize: 12
                    // The price is what a narrow window cut first: shrink before cutting.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    color: "#806a5a"
                    elide: Text.ElideRight
                }
            }
            PressButton {
                tags: "buy b-" + modelData.id
                fontSize: 13
                implicitHeight: 38
                enabled: modelData.avail && !modelData.full
                text: T.t("item.buyPack", { n: modelData.pack }) + " · " + T.money(modelData.cost)
                onActivated: sheet.buy(modelData.id)
            }
        }
    }

    function buy(id) {
        const r = Day.buy(id)
        if (r === "money") {
            Kit.showToast(T.t("ui.notEnoughMoney"), "bad")
        } else if (r === "ok") {
            rows = Day.snackRows()
        }
    }
}
