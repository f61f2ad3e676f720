import QtQuick
import Pirel

// The evening hub, rebuilt from the record each time it is shown: header, chips, the grade button,
// the cards of the season, the next day and the tiles that open every between-days sheet.
Item {
    id: hub
    property QtObject flow: null
    // Set by "Prep for Next Day": a second tap while the morning runs does nothing.
    property bool starting: false
    // Where the hub was scrolled when it was drawn again over itself; kept until the player scrolls.
    property real scrollY: 0
    readonly property var v: Hub.view()

    objectName: "hub"
    property string tags: "hub"
    anchors.fill: parent

    function scrollToEnd() { flick.contentY = Math.max(0, flick.contentHeight - flick.height) }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0b1026" }
            GradientStop { position: 1.0; color: "#2a2140" }
        }
    }
    Img {
        objectName: "hub-bg"
        property string tags: "hub-bg " + (hub.v.bg || "")
        name: hub.v.bg || ""
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 0
        sourceSize.height: Math.ceil(Math.max(height, width * 860 / 480))
    }
    // The night over the art, deeper where the cards sit.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b30b1026" }
            GradientStop { position: 0.35; color: "#800b1026" }
            GradientStop { position: 1.0; color: "#d90b1026" }
        }
    }

    Flickable {
        id: flick
        objectName: "hub-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: col.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        property bool restoring: hub.scrollY > 0
        onContentHeightChanged: if (restoring) contentY = Math.max(0, Math.min(hub.scrollY, contentHeight - height))
        onMovementStarted: restoring = false
        onContentYChanged: if (!restoring) hub.scrollY = contentY

        Column {
            id: col
            width: Math.min(520, hub.width - 24)
            x: Math.round((hub.width - width) / 2)
            y: 14
            spacing: 12

            // Header: title and day label, the moon, the guide and sharing.
            Item {
                width: parent.width
                height: Math.max(56, heading.implicitHeight)
                Column {
                    id: heading
                    anchors.left: parent.left
                    anchors.right: buttons.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "hub-title"
                        width: parent.width
                        text: T.t("eve.title")
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: hub.width < 420 ? 20 : 24
                        color: Kit.cream
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "day-lbl"
                        width: parent.width
                        text: hub.v.dayLabel || ""
                        font.pixelSize: 14
                        color: Kit.paleGold
                        wrapMode: Text.Wrap
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    PressButton {
                        id: moon
                        tags: "moon"
                        width: 44
                        height: 44
                        variant: "ghost"
                        text: "🌙"
                        Accessible.name: "🌙"
                        onActivated: hub.flow.wish(moon)
                    }
                    PressButton {
                        tags: "btn-guide"
                        width: 44
                        height: 44
                        variant: "ghost"
                        text: "?"
                        Accessible.name: T.t("guide.title")
                        onActivated: ScreenFlow.openGuide()
                    }
                    PressButton {
                        tags: "btn-share"
                        width: 44
                        height: 44
                        variant: "ghost"
                        text: "↗"
                        Accessible.name: T.t("ui.share")
                        onActivated: hub.flow.share()
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 6
                HubChip { tags: "chip money"; icon: "it_coin"; text: hub.v.money || "" }
                HubChip { tags: "chip trust"; icon: "it_heart"; text: hub.v.trust || "" }
                HubChip { tags: "chip streak"; text: "🔥 " + (hub.v.streak || 0) }
                HubChip {
                    visible: !!hub.v.buzz
                    tags: "chip buzz " + (hub.v.buzz && hub.v.buzz.up ? "up" : "down")
                    tint: hub.v.buzz && hub.v.buzz.up ? "#CC1d5c55" : "#CC6b2a2a"
                    text: hub.v.buzz ? hub.v.buzz.text : ""
                }
                HubChip {
                    visible: !!hub.v.members
                    tags: "chip members"
                    text: hub.v.members ? hub.v.members.text : ""
                    tappable: true
                    onActivated: hub.flow.membersInfo(hub.v.members)
                }
                HubChip {
                    visible: !!hub.v.hyg
                    tags: "chip hyg" + (hub.v.hyg && hub.v.hyg.cls ? " " + hub.v.hyg.cls : "")
                    tint: !hub.v.hyg ? "transparent" : hub.v.hyg.cls === "crit" ? "#E0a32a22" : hub.v.hyg.cls === "bad" ? "#CC8a4a1a"
                        : hub.v.hyg.cls === "gold" ? "#CC7a5a10" : "#CC121a33"
                    text: hub.v.hyg ? hub.v.hyg.text : ""
                    tappable: true
                    onActivated: {
                        Kit.sound("tap")
                        ScreenFlow.records().openHygiene()
                    }
                }
            }

            GradeButton {
                width: parent.width
                grade: hub.v.grade || ({})
                spins: hub.v.spins || 0
                onActivated: hub.flow.gradeTapped()
            }

            RivalCard {
                visible: !!hub.v.rival
                width: parent.width
                rival: hub.v.rival || ({})
            }
            LeagueCard {
                visible: !!hub.v.league
                width: parent.width
                league: hub.v.league || ({})
                onActivated: {
                    Kit.sound("tap")
                    ScreenFlow.records().openLeague()
                }
            }
            WeeklyCard {
                visible: !!hub.v.weekly
                width: parent.width
                weekly: hub.v.weekly || ({})
                onClaim: (index) => hub.flow.claimWeekly(index)
                onClaimBonus: hub.flow.claimWeeklyBonus()
            }
            Rectangle {
                objectName: "hyg-warn"
                property string tags: "hyg-warn alert"
                visible: !!hub.v.hyg && hub.v.hyg.warn === true
                width: parent.width
                height: warnCol.implicitHeight + 20
                radius: 16
                color: "#F2a32a22"
                border.width: 2
                border.color: "#FA8C78"
                Column {
                    id: warnCol
                    x: 12
                    y: 10
                    width: parent.width - 24
                    spacing: 4
                    Text {
                        width: parent.width
                        text: "📞 " + T.t("hyg.warn")
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 17
                        color: "white"
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: T.t("hyg.warnHub")
                        font.pixelSize: 14
                        color: Kit.cream
                        wrapMode: Text.Wrap
                    }
                }
            }
            HubCard {
                tags: "season" + (hub.v.season && hub.v.season.claimed ? " claimed" : "")
                visible: !!hub.v.season
                width: parent.width
                Row {
                    width: parent.width
                    spacing: 10
                    Text {
                        id: seasonIcon
                        text: hub.v.season ? hub.v.season.icon : ""
                        font.pixelSize: 34
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        width: parent.width - seasonIcon.width - 10
                        text: hub.v.season ? hub.v.season.text : ""
                        font.pixelSize: 14
                        color: Kit.cream
                        wrapMode: Text.Wrap
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                PressButton {
                    tags: "season-gift"
                    width: parent.width
                    height: 42
                    fontSize: 16
                    variant: "teal"
                    enabled: !!hub.v.season && !hub.v.season.claimed
                    text: hub.v.season && hub.v.season.claimed ? T.t("ui.claimed") : T.t("season.gift")
                    onActivated: hub.flow.claimSeasonGift(hub.v.season.icon)
                }
            }

            // Room for the cat sitting on the card below.
            Item {
                visible: hub.v.cat === true
                width: parent.width
                height: 30
            }
            NextDayCard {
                id: nextCard
                width: parent.width
                next: hub.v.next || ({})
                onStart: hub.flow.nextDay(hub)
                // The alley cat, once found, naps on the card.
                Img {
                    id: cat
                    objectName: "cat"
                    property string tags: "cat"
                    visible: hub.v.cat === true
                    name: "ee_cat"
                    width: 58
                    height: 58
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: -height + 14
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onPressed: (m) => { m.accepted = true; hub.flow.meow(cat) }
                    }
                }
            }

            Grid {
                id: grid
                objectName: "tiles"
                readonly property int cols: Math.max(3, Math.floor((col.width + spacing) / (104 + spacing)))
                width: parent.width
                columns: cols
                spacing: 10
                Repeater {
                    model: hub.v.tiles || []
                    HubTile {
                        required property var modelData
                        width: (grid.width - (grid.cols - 1) * grid.spacing) / grid.cols
                        tileId: modelData.id
                        image: modelData.image
                        label: modelData.label
                        badge: modelData.badge
                        onActivated: hub.flow.openTile(modelData.id, modelData.label)
                    }
                }
            }

            Text {
                objectName: "eve-tip"
                width: parent.width
                text: "💡 " + T.t("eve.tip")
                font.pixelSize: 13
                color: "#C8FFF4E0"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // Before the very first business day the guide and the first scenes play over the bathhouse,
    // not over an evening hub that says "closed": it lies in the night's dark until the first day.
    Rectangle {
        objectName: "first-night"
        anchors.fill: parent
        z: 100
        color: "#0b1026"
        opacity: 0.85
        visible: !!hub.v.beforeFirstDay && Kit.modalCount > 0
    }
}
