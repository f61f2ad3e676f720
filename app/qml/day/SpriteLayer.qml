import QtQuick
import QtQml.Models
import Pirel

// The sprite layer over the lobby and the floors: the crowd's figures, the happenings' buttons and
// the drops, all in the scene's coordinates.
Item {
    id: npcLayer
    objectName: "npc-layer"
    property string tags: "npc-layer"
    property Item screen: null

    // Where a happening's button stands: on its room, or in the lobby.
    function hapPlace(h) {
        const box = h.room !== "" ? screen.tileOf(h.room) : null
        if (box) {
            const r = box.mapToItem(npcLayer, 0, 0, box.width, box.height)
            return { x: r.x + 6, y: r.y + r.height * 0.3 }
        }
        return { x: screen.lobbyItem.x + screen.lobbyItem.width * 0.35, y: screen.lobbyItem.y + 40 }
    }

    function findChildByFid(fid) { return Day.crowd.itemOf(fid) }

    // Drops: coins, hearts, eggs and wallets to pick up in a room for 7 s.
    readonly property var dropPictures: ({ coin: "it_coin", heart: "it_heart", egg: "ee_goldegg", wallet: "it_ledger" })
    function placeDrop(e) {
        const t = screen.tileOf(e.room)
        if (!t) return
        const r = t.mapToItem(npcLayer, 0, 0, t.width, t.height)
        const x = Math.max(8, Math.min(npcLayer.width - 48, r.x + r.width * (0.16 + 0.68 * e.fx)))
        const y = r.y + r.height * (0.5 + 0.4 * e.fy)
        dropComponent.createObject(drops, { x: x, y: y - 20, kind: e.kind, value: e.value })
    }

    Component {
        id: dropComponent
        Item {
            id: drop
            property string kind
            property int value
            property bool taken: false
            objectName: "drop-item"
            property string tags: "drop-item k-" + kind + (fading ? " fade" : "")
            property bool fading: false
            width: 30
            height: 30
            activeFocusOnTab: true
            FocusRing {}
            Accessible.role: Accessible.Button
            Accessible.name: T.t("drop." + kind)
            Img { anchors.fill: parent; name: npcLayer.dropPictures[drop.kind] || "" }
            opacity: fading ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Kit.dur(400) } }
            Timer { interval: 7000; running: true; onTriggered: { drop.fading = true; gone.start() } }
            Timer { id: gone; interval: 400; onTriggered: drop.destroy() }
            function take() {
                if (taken) return
                taken = true
                const got = Day.dropReward(kind, value)
                if (got < 0) return
                Kit.vibrate(10)
                Kit.burst(drop, kind === "heart" ? "heart" : "gold", 8)
                const text = kind === "coin" ? "+" + T.number(got) : kind === "heart" ? "♥ +1" : kind === "egg" ? T.t("item.egg") + " +5" : T.t("fx.wallet")
                Kit.floatText(drop, text, "gold")
                if (kind === "coin" || kind === "wallet") Kit.flyIcons(drop, npcLayer.screen.moneyChip, "it_coin", 2)
                if (kind === "heart") Kit.flyIcons(drop, npcLayer.screen.trustChip, "it_heart", 1)
                drop.destroy()
            }
            MouseArea { anchors.fill: parent; onPressed: drop.take() }
            Keys.onPressed: (e) => { if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) { e.accepted = true; drop.take() } }
        }
    }

    // The figures: Day.crowd puts each in its band of depth in this layer (see CrowdModel::place).
    Instantiator {
        model: Day.crowd
        Figure { screen: npcLayer.screen; spriteLayer: npcLayer }
    }
    Repeater {
        model: Day.haps
        PressButton {
            required property var modelData
            tags: "hap hk-" + modelData.k + " on-" + modelData.on
            text: modelData.icon + " " + T.t("hap." + modelData.k + ".btn") + (modelData.need > 1 ? " " + Math.min(modelData.taps, modelData.need) + "/" + modelData.need : "")
            fontSize: 13
            implicitHeight: 34
            variant: "primary"
            z: 300000
            x: npcLayer.hapPlace(modelData).x
            y: npcLayer.hapPlace(modelData).y
            onActivated: if (Day.tapHappening(modelData.id)) Kit.vibrate(10)
        }
    }
    Item { id: drops; anchors.fill: parent; z: 310000 }
}
