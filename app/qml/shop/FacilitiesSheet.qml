import QtQuick
import QtQuick.Layouts
import Pirel

// "Upgrade Facilities": the rooms floor by floor, the facility upgrades and the investment, the decor
// score, the research lab and the landmarks. Drawn again from the record after every purchase.
ColumnLayout {
    id: sheet
    property Item modal: null
    property var d: Shop.facilities()
    objectName: "facilities"
    property string tags: "facilities"
    spacing: 8

    function redraw() { d = Shop.facilities() }

    ShopHead {
        title: T.t("eve.facilities")
        money: sheet.d.money || 0
    }

    Repeater {
        model: sheet.d.sections || []
        ColumnLayout {
            id: part
            required property var modelData
            objectName: "shop-section"
            property string tags: "shop-section " + modelData.tags
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: Kit.displayText(part.modelData.heading, 19)
                textFormat: Text.StyledText
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 19
                color: part.modelData.rows.length === 0 ? Kit.wood : Kit.navy
                wrapMode: Text.Wrap
            }
            Repeater {
                model: part.modelData.rows
                ShopRow {
                    required property var modelData
                    r: modelData
                    onAct: ScreenFlow.shop().buy(r, sheet.redraw)
                    onStyle: ScreenFlow.shop().showRoomStyle(r.id, sheet.redraw)
                }
            }
        }
    }
}
