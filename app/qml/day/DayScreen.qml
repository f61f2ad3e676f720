import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Pirel

// The business day: HUD on top, the scrolling bathhouse in the middle, the snack bar, laundry and
// boiler below. One frame loop steps the day through `Day` and shows what it reports.
Item {
    id: game
    objectName: "game"
    anchors.fill: parent
    property var onEnd: null
    property bool blocked: false
    property bool handedOver: false
    // Set by the day benchmark, which calls frame() itself.
    property bool manual: false
    readonly property var hud: Day.hud
    readonly property var look: Day.look
    property string tags: "game" + (hud.feverOn ? " fever-on" : "") + (hud.night ? " night" : "")
                          + (look.hell ? " hell-day" : "") + (blocked ? " blocked" : "")
    readonly property bool windowShown: !Kit.window || (Kit.window.visibility !== Window.Minimized && Kit.window.visibility !== Window.Hidden)
    readonly property bool stepping: !blocked && windowShown && !Kit.anyModalOpen && Day.active

    // ---- the frame loop ---------------------------------------------------------------------------

    FrameAnimation {
        id: loop
        running: !game.manual && (Day.active || Day.ended)
        onTriggered: game.frame(frameTime)
    }

    function frame(dt) {
        const events = Day.frame(Math.min(0.1, dt), stepping)
        if (events.length > 0) feedback.show(events)
        if (stepping) refreshOffscreen(Math.min(0.1, dt))
        if (Day.ended && !handedOver) endOfDay()
        else placeBoxesSometimes()
    }

    property int frameNo: 0
    property real offTimer: 0
    property int offUp: 0
    property int offDown: 0
    property var offTops: ({ up: 0, down: 0 })

    // Four times a second: how many request bubbles lie out of sight above and below.
    function refreshOffscreen(dt) {
        offTimer -= dt
        if (offTimer > 0) return
        offTimer = 0.25
        declutter()
        if (scene.contentHeight <= scene.height + 4) {
            offUp = 0
            offDown = 0
            return
        }
        const o = Day.crowd.offscreen(scene.contentY, scene.height)
        offUp = o.up
        offDown = o.down
        offTops = { up: o.upTop, down: o.downTop }
    }

    function scrollToBubble(which) {
        const top = offTops[which]
        const to = Math.max(0, Math.min(scene.contentHeight - scene.height, top - scene.height / 2))
        if (Kit.reducedMotion) scene.contentY = to
        else { scrollAnim.to = to; scrollAnim.restart() }
    }
    NumberAnimation { id: scrollAnim; target: scene; property: "contentY"; duration: 300; easing.type: Easing.OutCubic }
    // Speech and name labels stay clear of request bubbles, the rooms' name rows and each other.
    function declutter() {
        Day.crowd.declutter(scene.contentY, scene.contentY + scene.height)
    }

    // Every 30th frame the sprite layer learns where the tiles stand now (they move only on resize).
    function placeBoxesSometimes() {
        frameNo += 1
        if (frameNo % 30 === 1) placeBoxes()
        Day.setView(scene.contentY, scene.height, npcLayer.width, Kit.screenLayer ? Kit.screenLayer.height : height)
    }

    function placeBoxes() {
        Day.placeBoxes(npcLayer, lobby, floors, { snack: bar.snackButton, wash: bar.washButton, boiler: bar.boilerButton })
        npcLayer.height = sceneColumn.height
    }

    function endOfDay() {
        Audio.setAmbience(false)
        handedOver = true
        blocked = true
        Kit.removeAllModals()
        Qt.callLater(() => {})
        endTimer.start()
    }
    Timer {
        id: endTimer
        interval: 500
        onTriggered: {
            const summary = Day.finish()
            if (game.onEnd) game.onEnd(summary)
        }
    }

    // ---- taps -----------------------------------------------------------------------------------

    function tapFigure(fig) {
        if (fig.req !== "") {
            if (Day.serve(fig.gid)) {
                Kit.vibrate(15)
            } else if (fig.req !== "help") {
                Kit.showToast(T.t("ui.outOfStock"), "bad", 1400, "it_" + fig.req)
                bar.shake("snack")
            }
            return
        }
        if (fig.kind === 0) Kit.floatText(fig, T.t("cust." + fig.ftags.split(" ")[1].substring(2)), "info")
        else if (fig.kind === 1) {
            if (fig.ftags.indexOf("is-cat") >= 0) Kit.floatText(fig, T.t("ee.meow"), "info")
            else Day.crowd.bark(fig.fid, Math.random() < 0.5 ? "chat" : "local", true)
        }
    }

    function tapSpot(tile, spot, item) {
        if (!Day.cleanStain(tile.roomId, spot.id)) return
        Kit.burst(item, "sparkle", 7)
        Kit.vibrate(12)
        Kit.floatText(item, T.t("fx.sparkle"), "good")
    }

    function tapBug(tile, bug, item) {
        if (!Day.catchPest(tile.roomId, bug.id)) return
        Kit.burst(item, "steam", 6)
        Kit.vibrate(20)
        Kit.floatText(item, T.t("hyg.kill"), "good")
    }

    function tapTemp(tile, button) {
        const r = Day.fixTemperature(tile.roomId)
        if (r === "ok") {
            Kit.vibrate(12)
        } else if (r === "broken") {
            Kit.showToast(T.t("boiler.broken"), "bad", 1500)
            bar.shake("boiler")
        } else {
            Kit.floatText(button, T.t("room.tempOk"), "good")
        }
    }

    function openRoom(roomId) {
        Kit.openModal(Kit.part("../day/RoomSheet.qml"), { sheet: true }, { roomId: roomId })
    }

    function openSnack() {
        const b = Kit.openModal(Kit.part("../day/SnackSheet.qml"), { sheet: true })
        b.content.playGame.connect(function(id) {
            b.close()
            game.playService(id)
        })
    }

    function wash(button) {
        const r = Day.startWash()
        if (r === "ok") {
            Kit.vibrate(15)
            Kit.showToast(T.t("wash.start"), "info", 1400, "it_towel")
            Day.sendStaff("player", "lobby")
        } else {
            Kit.floatText(button, T.t(r === "busy" ? "wash.busy" : "wash.empty"), "info")
        }
    }

    function boiler(button) {
        const r = Day.boilerTap(Date.now())
        if (r === "egg") {
            Kit.showToast(T.t("ee.boilerTap"), "story", 3000, "ch_taesik")
            ScreenFlow.grantEgg("boilertap")
        } else if (r === "ok") {
            Kit.showToast(T.t("boiler.ok"), "info", 1200)
        } else if (r === "game") {
            openGame("valve", function(hits) {
                const added = Day.repairBoiler(hits)
                Kit.floatText(bar.boilerButton, "+" + added, "good")
                if (hits === 3) Kit.burst(bar.boilerButton, "steam", 14)
            })
        }
    }

    // A service mini-game: the day stands still until it returns its result.
    function openGame(id, done) {
        blocked = true
        const file = { valve: "ValveGame.qml", egg: "EggGame.qml", sikhye: "SikhyeGame.qml", towel: "TowelGame.qml" }[id]
        const b = Kit.openModal(Kit.part("../day/mg/" + file), { cls: "mg-modal", dismiss: false, escape: () => b.content.leave() })
        if (b.content.secretFound) b.content.secretFound.connect(() => ScreenFlow.grantEgg("rainbow"))
        b.content.finished.connect(function(result) {
            b.close()
            game.blocked = false
            done(result)
        })
    }

    function playService(id) {
        Day.gameStarted(id)
        openGame(id, function(result) {
            if (id === "egg") {
                Day.addReward("egg", 2 * result.good)
                if (result.gold) ScreenFlow.grantEgg("goldegg")
            } else {
                Day.addReward(id, result)
            }
            Game.saveGame()
        })
    }

    function pause() {
        if (blocked || !Day.active) return
        blocked = true
        Kit.openModal(Kit.part("../day/PauseMenu.qml"), {
            onClose: function() { game.blocked = Day.ended }
        })
    }

    onWindowShownChanged: if (!windowShown && !blocked && Day.active) pause()
    // Another window took the focus (the player switched away): the day waits under its pause menu
    // until the player resumes, rather than running on unseen. An open sheet already holds the day.
    readonly property bool windowActive: !Kit.window || Kit.window.active
    onWindowActiveChanged: if (!windowActive && !blocked && Day.active && !Kit.anyModalOpen) pause()

    // ---- layout ---------------------------------------------------------------------------------

    // "▲ n" / "▼ n": request bubbles out of sight; a press glides to the nearest.
    component OffIndicator: PressButton {
        property string which
        property int count
        tags: "off-ind " + which
        visible: count > 0
        text: (which === "up" ? "▲ " : "▼ ") + count
        fontSize: 14
        implicitWidth: 64
        implicitHeight: 32
        variant: "primary"
        x: (game.width - width) / 2
        z: 50
        Accessible.name: T.t("ui.offscreen")
        onActivated: game.scrollToBubble(which)
    }

    Rectangle { anchors.fill: parent; color: hud.night ? "#1b2340" : "#f4e6cf" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DayHud {
            id: hudBox
            z: 2
            Layout.fillWidth: true
            onPauseRequested: game.pause()
            // The flash mission comes and goes in the header: the scene scrolls by as much as the
            // header grows or shrinks then, so the rooms stay where they are drawn while the view's
            // top moves. Other changes of the header (its first layout) leave the scene alone.
            property real lastHeight: 0
            property bool flashMoved: false
            Connections {
                target: hudBox.flashItem
                function onVisibleChanged() { hudBox.flashMoved = true }
            }
            onHeightChanged: {
                const grown = height - lastHeight
                lastHeight = height
                if (flashMoved && grown !== 0) scene.contentY = Math.max(0, scene.contentY + grown)
                flashMoved = false
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Flickable {
                id: scene
                objectName: "scene"
                property string tags: "scene w-" + look.weather + (look.market ? " market" : "")
                anchors.fill: parent
                contentWidth: width
                contentHeight: sceneColumn.height
                boundsBehavior: Flickable.StopAtBounds
                onWidthChanged: Qt.callLater(game.placeBoxes)
                // A window that grows (or a scene that shrinks) must not leave the view scrolled past
                // the scene's end, an empty band below and the lobby out of sight.
                function keepInside() {
                    const end = Math.max(0, contentHeight - height)
                    if (contentY > end) contentY = end
                }
                onHeightChanged: Qt.callLater(keepInside)
                onContentHeightChanged: Qt.callLater(keepInside)

                Column {
                    id: sceneColumn
                    width: scene.width
                    spacing: 6
                    topPadding: 6
                    bottomPadding: 16

                    Lobby {
                        id: lobby
                        width: parent.width - 12
                        x: 6
                    }

                    Floors {
                        id: floors
                        screen: game
                        width: sceneColumn.width
                        narrow: scene.width < 420
                    }
                }

                SpriteLayer {
                    id: npcLayer
                    screen: game
                    width: sceneColumn.width
                    height: sceneColumn.height
                }

                // The group check-in cards sit at the lobby's foot above the sprites: waiting
                // members never stand on them or cover their text.
                Row {
                    id: groupRack
                    objectName: "grp-rack"
                    property string tags: "grp-rack"
                    visible: !Day.ended
                    x: lobby.x + 6
                    y: lobby.y + lobby.height - height - 6
                    spacing: 6
                    Repeater {
                        model: Day.groups
                        PressButton {
                            required property var modelData
                            tags: "grp-card sc-" + modelData.scope + (modelData.urgent ? " urgent" : "")
                            text: modelData.icon + " " + T.t("grp." + modelData.g) + " · " + T.t("grp.checkin") + " " + modelData.ring + "%"
                            fontSize: 13
                            implicitHeight: 36
                            variant: modelData.urgent ? "danger" : "teal"
                            onActivated: if (Day.checkInGroup(modelData.id)) Kit.vibrate([15, 20, 15])
                        }
                    }
                }
            }

            OffIndicator { which: "up"; count: game.offUp; y: 6 }
            OffIndicator { which: "down"; count: game.offDown; y: parent.height - 42 }
        }

        BottomBar {
            id: bar
            Layout.fillWidth: true
            onSnack: game.openSnack()
            onWash: (button) => game.wash(button)
            onBoiler: (button) => game.boiler(button)
        }
    }

    // The fever glow over everything while fever runs.
    Rectangle {
        objectName: "fever-fx"
        property string tags: "fever-fx"
        anchors.fill: parent
        visible: hud.feverOn
        color: "transparent"
        border.width: 6
        border.color: "#c0F2A541"
        enabled: false
    }



    // ---- anchors and helpers for the feedback -----------------------------------------------------

    readonly property Item moneyChip: hudBox.moneyChip
    readonly property Item trustChip: hudBox.trustChip
    readonly property Item goalItem: hudBox.goalItem
    readonly property Item flashItem: hudBox.flashItem
    readonly property Item lobbyItem: lobby
    readonly property Item sceneContent: scene.contentItem
    readonly property Item washButton: bar.washButton

    function findChildByFid(fid) { return npcLayer.findChildByFid(fid) }

    function tileOf(room) {
        return floors.tiles().find(t => t.roomId === room) || null
    }

    function shakeBar(which) { bar.shake(which) }

    function groupCard(id) {
        for (let i = 0; i < groupRack.children.length; ++i) {
            const c = groupRack.children[i]
            if (c.modelData !== undefined && c.modelData.id === id) return c
        }
        return null
    }

    // A group's bus drives along the lobby at 62 % of its height.
    function tourBus(scope, icon) {
        const l = lobby.mapToItem(npcLayer, 0, 0, lobby.width, lobby.height)
        const b = Kit.part("../day/TourBus.qml").createObject(npcLayer, {
            scope: scope || "", icon: icon || "",
            fromX: l.x - 60, stopX: l.x + l.width * 0.18, toX: l.x + l.width + 60
        })
        b.y = l.y + l.height * 0.62 - b.height / 2
    }

    // The crowd's own effects: a guest's splash or shiver on entering a bath, the delivered goods.
    Connections {
        target: Day.crowd
        function onEffect(fid, kind, count) {
            const at = fid === "shelf" ? (Day.shelf.count > 0 ? lobby.shelfItem : lobby) : game.findChildByFid(fid)
            if (at) Kit.burst(at, kind, count)
        }
        function onSound(name) { Kit.sound(name) }
    }

    readonly property var drinkIcons: ({ sikhye: "🥤", sujeong: "🍵", banana: "🍌🥛", coffee: "🧋", pumpkin: "🎃🥤" })
    readonly property var foodIcons: ({ ramen: "🍜", soup: "🍲", gimbap: "🍙", tteokbokki: "🌶️", squid: "🦑", garaetteok: "🍡",
                                        potato: "🥔", bingsu: "🍧", naengmyeon: "🥢", goguma: "🍠", tangerine: "🍊",
                                        tteokguk: "🥣", songpyeon: "🌕" })

    // How a guest shows what it got.
    function servedReaction(fid, item) {
        if (fid === "" || item === "" || item === "help") return
        if (item === "towel") {
            Day.crowd.tag(fid, "hat", 600000)
            Day.crowd.emote(fid, "🐑", 2200)
        } else if (item === "egg") {
            Day.crowd.emote(fid, "🥚💥", 2200)
            const f = findChildByFid(fid)
            if (f) Kit.floatText(f, T.t("fx.eggHead"), "info")
        } else if (drinkIcons[item]) {
            Day.crowd.tag(fid, "drinking", 2400)
            Day.crowd.emote(fid, drinkIcons[item], 2400)
        } else {
            Day.crowd.tag(fid, "eating", 3200)
            Day.crowd.emote(fid, foodIcons[item] || "😋", 3200)
        }
    }

    function placeDrop(e) { npcLayer.placeDrop(e) }


    property DayFeedback feedback: DayFeedback { screen: game }

    // Escape opens the pause menu when nothing is open (with a modal open the game's one Escape
    // handler closes it instead).
    focus: true
    Keys.onShortcutOverride: (event) => { if (event.key === Qt.Key_Escape && !Kit.anyModalOpen) event.accepted = true }
    Keys.onEscapePressed: pause()
    Component.onCompleted: {
        forceActiveFocus()
        // Business hours: the bathhouse's hum, and the day's tune (the night one for a late opening).
        Audio.playMusic(parseInt(Day.hud.clock || "10", 10) >= 20 ? "night" : "day")
        Audio.setAmbience(true)
        Qt.callLater(placeBoxes)
        if (look.hell) {
            announce.text = T.t("hell.start", { e: T.t("hell." + look.hell) })
            announce.icon = "🔥"
        } else if (look.memDay) {
            announce.text = T.t("md.start"); announce.icon = "🎫"
        } else if (look.market) {
            announce.text = T.t("market.open"); announce.icon = "🏮"
        } else if (look.theme) {
            announce.text = T.t("theme.day." + look.theme); announce.icon = look.themeIcon
        }
        if (announce.text !== "") announce.start()
        if (look.midnight) ScreenFlow.grantEgg("midnight")
    }
    Timer {
        id: announce
        property string text: ""
        property string icon: ""
        interval: look.hell ? 600 : 800
        onTriggered: {
            feedback.banner(text, icon)
            if (look.hell) {
                Kit.sound("bad")
                Kit.vibrate([60, 40, 60, 40, 120])
            } else if (look.memDay || look.market) {
                Kit.confetti(40)
            }
        }
    }
}
