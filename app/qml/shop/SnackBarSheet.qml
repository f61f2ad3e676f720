import QtQuick
import QtQuick.Layouts
import Pirel

// "Oh Bokhee's Snack Bar": packs of what sells on the coming day, supply contracts, menu development
// and the seasonal menu. Drawn again from the record after every purchase.
ColumnLayout {
    id: sheet
    property Item modal: null
    property var d: Shop.snackBar()
    objectName: "snack-bar"
    property string tags: "snack-bar"
    spacing: 8

    function redraw() { d = Shop.snackBar() }

    // The morning's restock-all, with its own toast.
    function restock() {
        const r = Prep.restock()
        if (!ScreenFlow.purchased(r, redraw)) return
        Kit.showToast(T.t("prep.restocked", { n: r.packs, c: T.money(r.spent) }), "good", 2400, "it_coin")
    }

    component Heading: Text {
        Layout.fillWidth: true
        Layout.topMargin: 6
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 19
        color: Kit.navy
        wrapMode: Text.Wrap
    }
    component Rows: Repeater {
        ShopRow {
            required property var modelData
            r: modelData
            onAct: ScreenFlow.shop().buy(r, sheet.redraw)
        }
    }

    ShopHead {
        title: T.t("snack.title")
        img: "ch_bokhee"
        money: sheet.d.money || 0
    }

    Heading { text: T.t("snack.selling") }
    PressButton {
        visible: !!sheet.d.restock
        tags: "restock"
        Layout.fillWidth: true
        implicitHeight: Math.max(46, restockText.implicitHeight + 20)
        variant: "primary"
        text: ""
        Accessible.name: restockText.text
        onActivated: sheet.restock()
        Text {
            id: restockText
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.d.restock || ""
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 15
            color: Kit.navy
        }
    }
    Rows { model: sheet.d.selling || [] }

    Heading { text: T.t("sup.title") }
    Text {
        Layout.fillWidth: true
        text: T.t("sup.hint")
        font.pixelSize: 12
        color: Kit.ink
        wrapMode: Text.Wrap
    }
    Rows { model: sheet.d.suppliers || [] }

    Heading {
        visible: (sheet.d.menu || []).length > 0
        text: T.t("snack.develop")
    }
    Rows { model: sheet.d.menu || [] }

    Heading { text: T.t("snack.season") }
    Rows { model: sheet.d.season || [] }
}
