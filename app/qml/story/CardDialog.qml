import QtQuick
import QtQuick.Layouts
import Pirel

// One ledger card read in full: the large picture, its title and its story.
ColumnLayout {
    id: dlg
    property int n: 1
    property string image
    property Item modal: null

    objectName: "card-view"
    property string tags: "card-view card-" + n
    spacing: 12

    Img {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(dlg.width, 360, (Kit.screenLayer ? Kit.screenLayer.height : 860) * 0.45)
        Layout.preferredHeight: Layout.preferredWidth * 2 / 3
        name: dlg.image
    }
    Text {
        Layout.fillWidth: true
        text: T.t("card." + dlg.n + ".t")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 24
        color: Kit.wood
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        text: T.t("card." + dlg.n + ".b")
        wrapMode: Text.Wrap
        font.pixelSize: 16
        lineHeight: 1.2
        color: Kit.navy
    }
}
