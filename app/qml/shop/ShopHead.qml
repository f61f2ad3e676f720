import QtQuick
import QtQuick.Layouts
import Pirel

// The head of a shop sheet: an optional picture, the title, an optional line under it and the money
// at hand (left out where the sheet spends none).
RowLayout {
    id: head
    property string title
    property string sub
    property string img
    property bool showMoney: true
    property real money: 0
    Layout.fillWidth: true
    spacing: 10

    Img {
        visible: head.img !== ""
        name: head.img
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4
        Text {
            objectName: "sheet-title"
            Layout.fillWidth: true
            text: Kit.displayText(head.title, 24)
            textFormat: Text.StyledText
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 24
            color: Kit.navy
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            visible: head.sub !== ""
            text: head.sub
            font.pixelSize: 12
            color: Kit.ink
            wrapMode: Text.Wrap
        }
        Rectangle {
            objectName: "shop-money"
            property string tags: "shop-money chip money"
            visible: head.showMoney
            implicitWidth: moneyRow.implicitWidth + 24
            implicitHeight: 32
            radius: 16
            color: "#1A121a33"
            Row {
                id: moneyRow
                anchors.centerIn: parent
                spacing: 6
                Img { name: "it_coin"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: T.money(head.money)
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 16
                    color: head.money < 0 ? Kit.danger : Kit.navy
                }
            }
        }
    }
}
