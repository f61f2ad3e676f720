import QtQuick
import QtQuick.Layouts
import Pirel

// The guide's deck inside its modal: a top bar with Skip, the page card, the dots and
// Previous / Next. Pages turn by the buttons, the dots, a swipe on the card, or the arrow keys
// while the guide is open.
ColumnLayout {
    id: deck
    property Item modal: null
    property int count: 11
    property int current: 0
    readonly property bool live: !!modal && !modal.closing
    // Enter goes forward through the guide; Skip is one Tab away, never the default.
    readonly property Item initialFocus: nextButton

    // The eleven pages in order: id (texts guide.<id>.t/.b/.tip) and pictures.
    readonly property var pages: [
        { id: "welcome", pics: ["ch_yeonhwa", "ch_player"] },
        { id: "serve", pics: ["cu_regular", "it_egg", "it_sikhye"] },
        { id: "combo", pics: ["it_coin", "it_star"] },
        { id: "clean", pics: ["it_broom", "it_towel"] },
        { id: "temp", pics: ["room_hot", "room_cold"] },
        { id: "boiler", pics: ["room_boiler", "it_wrench"] },
        { id: "goal", pics: ["it_trophy", "it_heart"] },
        { id: "guests", pics: ["cu_foreigner", "cu_celeb", "cu_family"] },
        { id: "evening", pics: ["it_ledger", "st_guide", "room_karaoke"] },
        { id: "money", pics: ["it_coin", "it_truck"] },
        { id: "extra", pics: ["it_vending", "it_gift", "ee_cat"] }
    ]
    readonly property int total: Math.max(1, Math.min(pages.length, count))
    readonly property var page: pages[Math.max(0, Math.min(total - 1, current))]

    // One page of the guide: its pictures, number, title, text and tip.
    component PageBody: ColumnLayout {
        id: body
        property var page: ({ id: "", pics: [] })
        property int number: 1
        // A copy laid out only to be measured: no names a test or a screen reader would find.
        property bool measuring: false
        spacing: 8

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            Repeater {
                model: body.page.pics
                Img {
                    required property string modelData
                    width: body.page.pics.length > 2 ? 72 : 84
                    height: width
                    name: modelData
                }
            }
        }
        Text {
            objectName: body.measuring ? "" : "guide-num"
            Layout.alignment: Qt.AlignHCenter
            text: body.number + " / " + deck.total
            font.pixelSize: 13
            color: "#7a7f95"
        }
        Text {
            objectName: body.measuring ? "" : "guide-page-title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: T.t("guide." + body.page.id + ".t")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 21
            color: Kit.navy
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: T.t("guide." + body.page.id + ".b")
            font.pixelSize: 15
            lineHeight: 1.15
            color: Kit.ink
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: tipText.implicitHeight + 16
            radius: 12
            color: "#FFF1D6"
            Text {
                id: tipText
                x: 10
                y: 8
                width: parent.width - 20
                text: "💡 " + T.t("guide." + body.page.id + ".tip")
                font.pixelSize: 13
                color: Kit.wood
                wrapMode: Text.Wrap
            }
        }
    }

    objectName: "guide"
    property string tags: "guide"
    spacing: 12

    Component.onCompleted: current = Math.max(0, Math.min(total - 1, current))

    // Pages outside the deck and the current page are ignored.
    function go(j) {
        if (j < 0 || j >= total || j === current) return false
        Kit.sound("tap")
        current = j
        enter.restart()
        return true
    }

    function next() {
        if (current >= total - 1) {
            close()
            return
        }
        go(current + 1)
    }

    function close() { if (modal) modal.close() }

    Shortcut {
        sequences: ["Left"]
        context: Qt.ApplicationShortcut
        enabled: deck.live
        onActivated: deck.go(deck.current - 1)
    }
    Shortcut {
        sequences: ["Right"]
        context: Qt.ApplicationShortcut
        enabled: deck.live
        onActivated: deck.go(deck.current + 1)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: "📖 " + T.t("guide.title")
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 22
            color: Kit.navy
            // A long title beside the button shrinks on its one line before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
        }
        PressButton {
            tags: "guide-skip"
            implicitHeight: 36
            fontSize: 14
            text: T.t("guide.skip")
            onActivated: deck.close()
        }
    }

    // The page card; it enters afresh on every page.
    Rectangle {
        id: card
        objectName: "guide-card"
        property string tags: "guide-card p-" + deck.page.id
        property real shift: 0
        Layout.fillWidth: true
        implicitHeight: tallest + 32
        readonly property real tallest: {
            let h = cardColumn.implicitHeight
            for (let i = 0; i < measure.count; ++i) {
                const m = measure.itemAt(i)
                if (m) h = Math.max(h, m.implicitHeight)
            }
            return h
        }
        radius: 18
        color: "#FFFFFF"
        border.width: 1
        border.color: "#1F121a33"
        transform: Translate { x: card.shift }

        ParallelAnimation {
            id: enter
            NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Kit.dur(220); easing.type: Easing.OutQuad }
            NumberAnimation { target: card; property: "shift"; from: 18; to: 0; duration: Kit.dur(220); easing.type: Easing.OutCubic }
        }

        // A swipe: more than 50 px sideways and more than 1.5 times the vertical movement.
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            property point start
            onPressed: (mouse) => { start = Qt.point(mouse.x, mouse.y) }
            onReleased: (mouse) => {
                const dx = mouse.x - start.x, dy = mouse.y - start.y
                if (Math.abs(dx) > 50 && Math.abs(dx) > 1.5 * Math.abs(dy)) deck.go(deck.current + (dx < 0 ? 1 : -1))
            }
        }

        PageBody {
            id: cardColumn
            x: 16
            y: 16
            width: card.width - 32
            page: deck.page
            number: deck.current + 1
        }
        // Every page laid out unseen at the card's width: the card takes the tallest one's height,
        // so turning a page never moves ✕, the dots or the buttons.
        Repeater {
            id: measure
            model: deck.total
            PageBody {
                required property int index
                width: card.width - 32
                page: deck.pages[index]
                number: index + 1
                measuring: true
                opacity: 0
                enabled: false
                Accessible.ignored: true
            }
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 2
        Repeater {
            model: deck.total
            Item {
                required property int index
                objectName: "guide-dot"
                property string tags: "guide-dot d-" + index + (index === deck.current ? " on" : "")
                width: 22
                height: 22
                Rectangle {
                    anchors.centerIn: parent
                    width: index === deck.current ? 14 : 9
                    height: 9
                    radius: 4.5
                    color: index === deck.current ? Kit.amber : "#C9C2B6"
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: (mouse) => { mouse.accepted = true; deck.go(index) }
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        spacing: 10
        PressButton {
            tags: "guide-prev"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: deck.current > 0
            text: T.t("guide.prev")
            onActivated: deck.go(deck.current - 1)
        }
        PressButton {
            id: nextButton
            tags: "guide-next" + (deck.current >= deck.total - 1 ? " done" : "")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            variant: "primary"
            text: deck.current >= deck.total - 1 ? T.t("guide.done") : T.t("guide.next")
            onActivated: deck.next()
        }
    }
}
