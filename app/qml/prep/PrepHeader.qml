import QtQuick
import QtQuick.Layouts
import Pirel

// The head of the morning sheet: the title, the money at hand that every purchase below spends, the
// weather and the guests expected.
ColumnLayout {
    id: root
    property var d: ({})
    Layout.fillWidth: true
    spacing: 10

    Flow {
        Layout.fillWidth: true
        spacing: 10
        Text {
            text: T.t("prep.title")
            width: Math.min(implicitWidth, parent.width)
            font.family: T.display; font.weight: T.displayWeight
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
                    text: T.t("hud.money") + " " + T.money(root.d.money || 0)
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 17
                    color: (root.d.money || 0) < 0 ? Kit.danger : Kit.navy
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            objectName: "wx"
            property string tags: "wx w-" + root.d.weather
            width: wxText.implicitWidth + 24
            height: 34
            radius: 17
            color: root.d.weather === "hot" ? "#FFD9B0" : root.d.weather === "rain" ? "#CFE3F2"
                 : root.d.weather === "cold" || root.d.weather === "snow" ? "#DDEBF7" : "#DDF1E4"
            Text {
                id: wxText
                anchors.centerIn: parent
                text: T.t("prep.weather") + " · " + T.t("w." + root.d.weather)
                font.pixelSize: 15
                color: Kit.navy
            }
        }
        Text {
            objectName: "forecast"
            property string tags: "forecast"
            readonly property int guests: root.d.forecast || 0
            height: 34
            verticalAlignment: Text.AlignVCenter
            text: T.t("prep.forecast", { n: root.d.forecast })
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 17
            color: Kit.wood
        }
    }
}
