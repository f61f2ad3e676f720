import QtQuick
import Pirel

// The floors below the lobby, each a titled grid of its room tiles.
Column {
    id: root
    property Item screen: null
    property bool narrow: false
    readonly property var look: Day.look
    readonly property var hud: Day.hud
    spacing: 6
    // The tiles of the rooms built, floor by floor.
    function tiles() {
        const out = []
        for (let i = 0; i < floors.count; ++i) {
            const f = floors.itemAt(i)
            if (f) for (const t of f.tiles()) out.push(t)
        }
        return out
    }
    Repeater {
        id: floors
        model: [1, 2, 3, 4]
        Column {
            id: floorBlock
            required property int modelData
            readonly property int rooms: look.floors ? look.floors[modelData - 1] : 0
            visible: rooms > 0 || modelData <= 2
            width: root.width
            spacing: 4
            function tiles() {
                const out = []
                // Read once: every read of a list property copies the list.
                const kids = grid.children
                for (let i = 0; i < kids.length; ++i) {
                    const c = kids[i]
                    if (c.roomId !== undefined && c.visible) out.push(c)
                }
                return out
            }
            Text {
                objectName: "floor-t"
                property string tags: "floor-t" + (floorBlock.modelData === 4 ? " f4" : "")
                x: 10
                textFormat: Text.RichText
                text: Kit.displayText(T.t("room.floor" + floorBlock.modelData), font.pixelSize)
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 16
                color: hud.night ? Kit.cream : Kit.wood
            }
            Grid {
                id: grid
                objectName: "grid"
                // Two columns also on a narrow window, where three would leave the
                // room names a letter or two.
                readonly property bool two: look.twoCols || root.narrow
                property string tags: "grid" + (look.twoCols ? " cols-2" : "")
                x: 6
                columns: two ? 2 : 3
                spacing: 6
                readonly property real cell: (root.width - 12 - (columns - 1) * spacing) / columns
                Repeater {
                    model: Day.rooms
                    RoomTile {
                        visible: floor === floorBlock.modelData
                        width: visible ? grid.cell : 0
                        height: visible ? grid.cell * 0.92 : 0
                        screen: root.screen
                    }
                }
            }
        }
    }
}
