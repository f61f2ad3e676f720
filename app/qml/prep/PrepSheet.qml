import QtQuick
import QtQuick.Layouts
import Pirel

// "Opening Prep": the coming day's plan and what the owner can still change before opening.
// Rebuilt from the record after every change; it cannot be left except by "Open for Business!".
ColumnLayout {
    id: sheet
    property Item modal: null
    // Runs once "Open for Business!" has saved and closed the sheet.
    property var finish: null
    property var d: Prep.sheet()
    property bool opened: false

    objectName: "prep-sheet"
    property string tags: "prep-sheet"
    spacing: 10

    function redraw() {
        d = Prep.sheet()
        staff.redraw()
    }

    function refused(reason) {
        Kit.showToast(T.t(reason || "ui.notEnoughMoney"), "bad")
        Kit.sound("bad")
    }

    function restock() {
        const r = Prep.restock()
        if (!r.ok) {
            refused(r.reason)
            return
        }
        Kit.sound("coin", 4)
        Kit.vibrate(20)
        Kit.showToast(T.t("prep.restocked", { n: r.packs, c: T.money(r.spent) }), "good", 2400, "it_coin")
        ScreenFlow.trophies(r.achievements)
        redraw()
    }

    function tapPromo(id) {
        const r = Prep.tapPromotion(id)
        if (!r.ok) {
            if (r.reason) refused(r.reason)
            return
        }
        if (r.refund) Kit.sound("tap")
        else Kit.sound("coin", 3)
        redraw()
    }

    function tapMemberDay() {
        const r = Prep.toggleMemberDay()
        if (!r.ok) return
        if (r.on) Kit.sound("coin", 3)
        else Kit.sound("tap")
        redraw()
    }

    function setPrice(tier) {
        if (!Prep.setPrice(tier)) return
        Kit.sound("tap")
        redraw()
    }

    function open() {
        if (opened) return
        opened = true
        Game.saveGame()
        if (modal) modal.close()
        if (finish) finish()
    }

    // The title and the money at hand, which every purchase below spends.
    Flow {
        Layout.fillWidth: true
        spacing: 10
        Text {
            text: T.t("prep.title")
            width: Math.min(implicitWidth, parent.width)
            font.family: "Jua"
            font.pixelSize: 28
            color: Kit.navy
            wrapMode: Text.Wrap
        }
        Rectangle {
            objectName: "prep-money"
            property string tags: "prep-money chip money"
            width: moneyRow.implicitWidth + 24
            height: 36
            radius: 18
            color: "#1A121a33"
            Row {
                id: moneyRow
                anchors.centerIn: parent
                spacing: 6
                Img { name: "it_coin"; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: T.t("hud.money") + " " + T.money(sheet.d.money || 0)
                    font.family: "Jua"
                    font.pixelSize: 17
                    color: (sheet.d.money || 0) < 0 ? Kit.danger : Kit.navy
                }
            }
        }
    }

    // Weather and the expected guests.
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            objectName: "wx"
            property string tags: "wx w-" + sheet.d.weather
            width: wxText.implicitWidth + 24
            height: 34
            radius: 17
            color: sheet.d.weather === "hot" ? "#FFD9B0" : sheet.d.weather === "rain" ? "#CFE3F2"
                 : sheet.d.weather === "cold" || sheet.d.weather === "snow" ? "#DDEBF7" : "#DDF1E4"
            Text {
                id: wxText
                anchors.centerIn: parent
                text: T.t("prep.weather") + " · " + T.t("w." + sheet.d.weather)
                font.pixelSize: 15
                color: Kit.navy
            }
        }
        Text {
            objectName: "forecast"
            property string tags: "forecast"
            readonly property int guests: sheet.d.forecast || 0
            height: 34
            verticalAlignment: Text.AlignVCenter
            text: T.t("prep.forecast", { n: sheet.d.forecast })
            font.family: "Jua"
            font.pixelSize: 17
            color: Kit.wood
        }
    }

    PrepCard {
        visible: !!sheet.d.hell
        tags: "hell-card"
        tone: "hot"
        Text {
            Layout.fillWidth: true
            text: "🔥 " + (sheet.d.hell ? T.t("hell." + sheet.d.hell.kind) : "")
            font.family: "Jua"
            font.pixelSize: 19
            color: Kit.danger
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: sheet.d.hell ? T.t("hell." + sheet.d.hell.kind + ".d") : ""
            font.pixelSize: 13
            color: Kit.ink
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: sheet.d.hell ? T.t("hell.reward", { m: T.money(sheet.d.hell.reward) }) : ""
            font.pixelSize: 13
            font.bold: true
            color: Kit.wood
            wrapMode: Text.Wrap
        }
    }

    PrepCard {
        tags: "goal-card"
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Img { name: "it_star"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text { text: T.t("ui.goal"); font.pixelSize: 12; color: "#7a7f95" }
                Text {
                    objectName: "goal-text"
                    Layout.fillWidth: true
                    text: sheet.d.goal || ""
                    font.family: "Jua"
                    font.pixelSize: 18
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    PrepCard {
        visible: !!sheet.d.trend
        tags: "trend-card" + (sheet.d.trend && sheet.d.trend.out ? " out" : "")
        tone: sheet.d.trend && sheet.d.trend.out ? "warn" : "hot"
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Img {
                name: sheet.d.trend ? "it_" + sheet.d.trend.id : ""
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: sheet.d.trend ? "🔥 " + T.t("trend.title", { n: T.t("item." + sheet.d.trend.id) }) : ""
                    font.family: "Jua"
                    font.pixelSize: 17
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    Layout.fillWidth: true
                    text: !sheet.d.trend ? "" : sheet.d.trend.out ? T.t("trend.empty") : T.t("trend.desc", { m: 40 })
                    font.pixelSize: 13
                    color: Kit.ink
                    wrapMode: Text.Wrap
                }
                Text {
                    text: sheet.d.trend ? T.t("item.stock", { n: sheet.d.trend.n }) : ""
                    font.pixelSize: 12
                    color: "#7a7f95"
                }
            }
        }
    }

    PrepCard {
        visible: !!sheet.d.stock
        tags: "stock-card" + (sheet.d.stock && sheet.d.stock.out ? " out" : "")
        tone: sheet.d.stock && sheet.d.stock.out ? "warn" : ""
        Text {
            Layout.fillWidth: true
            text: sheet.d.stock ? T.t("prep.stockT", { n: sheet.d.stock.count }) : ""
            font.family: "Jua"
            font.pixelSize: 17
            color: Kit.navy
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: T.t("prep.stockD")
            font.pixelSize: 12
            color: Kit.ink
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: sheet.d.stock ? sheet.d.stock.items : []
                Rectangle {
                    required property var modelData
                    objectName: "stock-item"
                    property string tags: "stock-item i-" + modelData.id + (modelData.n <= 0 ? " empty" : "")
                    width: 56
                    height: 58
                    radius: 10
                    color: modelData.n <= 0 ? "#F7C9BE" : "#F4EEE4"
                    Img {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 32
                        height: 32
                        name: "it_" + modelData.id
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 3
                        text: modelData.n
                        font.family: "Jua"
                        font.pixelSize: 14
                        color: modelData.n <= 0 ? Kit.danger : Kit.navy
                    }
                }
            }
        }
        PressButton {
            tags: "restock" + (sheet.d.stock && !sheet.d.stock.all ? " part" : "")
            Layout.fillWidth: true
            implicitHeight: Math.max(46, restockText.implicitHeight + 20)
            radius: 23
            variant: "primary"
            text: ""
            Accessible.name: restockText.text
            onActivated: sheet.restock()
            // The label wraps: the partial offer is long in some languages.
            Text {
                id: restockText
                objectName: "restock-label"
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: !sheet.d.stock ? ""
                    : sheet.d.stock.all ? T.t("prep.restock", { c: T.money(sheet.d.stock.cost) })
                    : T.t("prep.restockPart", { c: T.money(sheet.d.stock.cost) })
                font.family: "Jua"
                font.pixelSize: 15
                color: Kit.navy
            }
        }
    }

    PrepCard {
        visible: sheet.d.groups !== undefined && sheet.d.groups.length > 0
        tags: "groups-card"
        Text {
            Layout.fillWidth: true
            text: T.t("grp.today", { n: sheet.d.groups ? sheet.d.groups.length : 0 })
            font.family: "Jua"
            font.pixelSize: 17
            color: Kit.navy
            wrapMode: Text.Wrap
        }
        Repeater {
            model: sheet.d.groups || []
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

    PrepCard {
        visible: !!sheet.d.celeb
        tags: "celeb-card"
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Img {
                name: sheet.d.celeb ? "cu_" + sheet.d.celeb : ""
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: sheet.d.celeb ? "📢 " + T.t("celeb.rumor", { c: T.particle(T.t("celeb." + sheet.d.celeb), "이", "가") }) : ""
                    font.family: "Jua"
                    font.pixelSize: 16
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    Layout.fillWidth: true
                    text: sheet.d.celeb ? T.t("celeb.hint." + sheet.d.celeb) : ""
                    font.pixelSize: 12
                    color: Kit.ink
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    PrepCard {
        visible: !!sheet.d.theme
        tags: "theme-card"
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Text { text: sheet.d.theme ? sheet.d.theme.icon : ""; font.pixelSize: 30; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: sheet.d.theme ? T.t("theme.day." + sheet.d.theme.id) : ""
                    font.family: "Jua"
                    font.pixelSize: 16
                    color: Kit.navy
                    wrapMode: Text.Wrap
                }
                Text {
                    Layout.fillWidth: true
                    text: sheet.d.theme ? T.t("theme.day." + sheet.d.theme.id + ".d") : ""
                    font.pixelSize: 12
                    color: Kit.ink
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    PrepCard {
        visible: sheet.d.promos !== undefined && sheet.d.promos.length > 0
        tags: "promo-box"
        Text {
            Layout.fillWidth: true
            text: "📣 " + T.t("promo.title")
            font.family: "Jua"
            font.pixelSize: 17
            color: Kit.navy
        }
        Text {
            Layout.fillWidth: true
            text: T.t("promo.d")
            font.pixelSize: 12
            color: Kit.ink
            wrapMode: Text.Wrap
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 6
            rowSpacing: 8
            Repeater {
                model: sheet.d.promos || []
                PressButton {
                    id: promo
                    required property var modelData
                    tags: "promo p-" + modelData.id + (modelData.on ? " on" : "")
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: promoText.implicitHeight + 18
                    radius: 14
                    variant: modelData.on ? "teal" : "plain"
                    text: ""
                    Accessible.name: promoText.text
                    onActivated: sheet.tapPromo(modelData.id)
                    Text {
                        id: promoText
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: promo.modelData.icon + " " + T.t("promo." + promo.modelData.id) + "\n"
                              + (promo.modelData.on ? T.t("promo.on") : T.money(promo.modelData.price))
                        font.pixelSize: 13
                        color: promo.modelData.on ? Kit.cream : Kit.navy
                    }
                }
            }
        }
    }

    PressButton {
        id: memDay
        visible: !!sheet.d.memDay
        readonly property var m: sheet.d.memDay || ({})
        tags: "memday" + (m.on ? " on" : "")
        Layout.fillWidth: true
        implicitHeight: mdRow.implicitHeight + 20
        radius: 16
        enabled: !!m.enabled
        variant: m.on ? "teal" : "plain"
        text: ""
        Accessible.name: T.t("md.title")
        onActivated: sheet.tapMemberDay()
        RowLayout {
            id: mdRow
            x: 14
            width: parent.width - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Text { text: "🎫"; font.pixelSize: 26 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    text: T.t("md.title")
                    font.family: "Jua"
                    font.pixelSize: 17
                    color: memDay.m.on ? Kit.cream : Kit.navy
                }
                Text {
                    Layout.fillWidth: true
                    text: memDay.m.line ? T.t(memDay.m.line, { n: memDay.m.n }) : ""
                    font.pixelSize: 12
                    color: memDay.m.on ? Kit.cream : Kit.ink
                    wrapMode: Text.Wrap
                }
            }
            Text {
                text: memDay.m.on ? "ON" : "OFF"
                font.family: "Jua"
                font.pixelSize: 18
                color: memDay.m.on ? Kit.cream : "#7a7f95"
            }
        }
    }

    PrepCard {
        visible: !!sheet.d.pest
        tags: "pest-card"
        tone: "warn"
        Text {
            Layout.fillWidth: true
            text: "🪳 " + (sheet.d.pest ? T.t("hyg.pestTitle", { n: sheet.d.pest.n }) : "")
            font.family: "Jua"
            font.pixelSize: 17
            color: Kit.danger
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: sheet.d.pest ? T.t(sheet.d.pest.warn ? "hyg.warnHub" : "hyg.pestD") : ""
            font.pixelSize: 12
            color: Kit.ink
            wrapMode: Text.Wrap
        }
    }

    Text {
        Layout.topMargin: 4
        text: T.t("prep.price")
        font.family: "Jua"
        font.pixelSize: 19
        color: Kit.navy
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: [
                { name: "prep.priceLow", desc: "prep.priceLowDesc" },
                { name: "prep.priceMid", desc: "prep.priceMidDesc" },
                { name: "prep.priceHigh", desc: "prep.priceHighDesc" }
            ]
            PressButton {
                id: tier
                required property var modelData
                required property int index
                readonly property bool on: sheet.d.price === index
                tags: "tier t-" + index + (on ? " on" : "")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                implicitWidth: 60
                implicitHeight: tierCol.implicitHeight + 18
                radius: 14
                variant: on ? "primary" : "plain"
                text: ""
                Accessible.name: T.t(modelData.name)
                onActivated: sheet.setPrice(index)
                Column {
                    id: tierCol
                    anchors.centerIn: parent
                    width: parent.width - 10
                    spacing: 2
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: T.t(tier.modelData.name)
                        font.family: "Jua"
                        font.pixelSize: 14
                        color: Kit.navy
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: sheet.d.tiers ? T.money(sheet.d.tiers[tier.index]) : ""
                        font.pixelSize: 13
                        font.bold: true
                        color: Kit.wood
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: T.t(tier.modelData.desc)
                        font.pixelSize: 11
                        color: Kit.ink
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Text {
        Layout.topMargin: 4
        text: T.t("staff.title")
        font.family: "Jua"
        font.pixelSize: 19
        color: Kit.navy
    }
    StaffList {
        id: staff
        Layout.fillWidth: true
        onChanged: sheet.d = Prep.sheet()
    }

    Text {
        objectName: "costs"
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: T.t("prep.costs", { f: T.money(sheet.d.fuel || 0), w: T.money(sheet.d.wages || 0) })
        font.pixelSize: 13
        color: "#5a5f75"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    PressButton {
        tags: "prep-open primary big"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: 360
        Layout.bottomMargin: 8
        variant: "primary"
        big: true
        text: T.t("prep.open")
        onActivated: sheet.open()
    }
}
