import QtQuick
import QtQuick.Layouts
import Pirel

// The regulars' ledger: how many of the 20 stories are held, and every card in number order. A held
// card opens in full; one not yet held shows only its number, or that it is a hidden story.
ColumnLayout {
    id: sheet
    property Item modal: null
    property var cards: Story.ledger()
    readonly property int columns: width >= 400 ? 4 : 3
    readonly property real cellWidth: (width - (columns - 1) * grid.columnSpacing) / columns

    objectName: "ledger"
    property string tags: "ledger"
    spacing: 10

    function open(card) {
        Kit.sound("page")
        Kit.openModal(Kit.part("../story/CardDialog.qml"), { cls: "wide" }, { n: card.n, image: card.image })
    }

    Text {
        Layout.fillWidth: true
        text: "📖 " + T.t("ledger.title")
        horizontalAlignment: Text.AlignHCenter
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.wood
    }
    Text {
        objectName: "ledger-progress"
        property string tags: "ledger-progress"
        Layout.fillWidth: true
        text: T.t("ledger.progress", { a: Story.cardsHeld, b: 20 })
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 16
        color: "#4a5270"
    }

    GridLayout {
        id: grid
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        columns: sheet.columns
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: sheet.cards
            delegate: Rectangle {
                id: cell
                required property var modelData
                readonly property bool held: modelData.held
                // The card's own tag first, so each can be found by it.
                objectName: "card-" + modelData.n
                property string tags: "card-" + modelData.n + " ledger-card" + (held ? " held" : " locked") + (modelData.hidden ? " secret" : "")
                Layout.preferredWidth: sheet.cellWidth
                Layout.preferredHeight: sheet.cellWidth * 2 / 3 + 44
                radius: 12
                color: held ? "#FFFFFF" : "#EADFCB"
                border.width: 1
                border.color: "#33121a33"
                activeFocusOnTab: held
                FocusRing {}
                clip: true

                function press() { if (held && Kit.pressAllowed(cell)) sheet.open(modelData) }

                Img {
                    id: pic
                    visible: cell.held
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
                    height: width * 2 / 3
                    name: cell.held ? cell.modelData.image : ""
                }
                Text {
                    visible: cell.held
                    anchors { left: parent.left; right: parent.right; top: pic.bottom; bottom: parent.bottom; margins: 4 }
                    text: cell.held ? T.t("card." + cell.modelData.n + ".t") : ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    color: Kit.navy
                }
                Column {
                    visible: !cell.held
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 4
                    Text {
                        width: parent.width
                        text: cell.modelData.hidden ? "✦" : "?"
                        horizontalAlignment: Text.AlignHCenter
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 30
                        color: cell.modelData.hidden ? Kit.amber : "#9a8c74"
                    }
                    Text {
                        width: parent.width
                        text: cell.modelData.hidden ? T.t("ledger.secret") : "#" + cell.modelData.n
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        color: "#6b5f4c"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.held
                    acceptedButtons: Qt.LeftButton
                    cursorShape: cell.held ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onPressed: (m) => { m.accepted = true; cell.press() }
                }
                Keys.onPressed: (event) => {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
                        event.accepted = true
                        cell.press()
                    }
                }
                Accessible.role: held ? Accessible.Button : Accessible.StaticText
                Accessible.name: held ? T.t("card." + modelData.n + ".t") : "#" + modelData.n
            }
        }
    }
}
