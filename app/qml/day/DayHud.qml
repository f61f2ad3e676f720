import QtQuick
import QtQuick.Layouts
import Pirel

// The day's header: day label, clock and pause; money, trust and rating; the goal; the flash
// mission; the fever gauge with the skills. Everything binds to Day.hud, which changes only when
// something it shows has changed.
Rectangle {
    id: hudRoot
    objectName: "hud"
    property string tags: "hud"
    readonly property var hud: Day.hud
    readonly property var flash: Day.flash
    signal pauseRequested()
    readonly property Item moneyChip: moneyChipItem
    readonly property Item trustChip: trustChipItem
    readonly property Item goalItem: goalBox
    readonly property Item flashItem: flashBox
    color: Kit.navy
    implicitHeight: col.implicitHeight + 12

    component Chip: Rectangle {
        id: chip
        property string tags
        property string img
        property string value
        // The chip's part of the row: the money takes more, as an eight-digit balance must show whole.
        property real share: 1
        objectName: tags.split(" ")[0]
        Layout.fillWidth: true
        Layout.preferredWidth: share * 1000
        height: 30
        radius: 15
        color: "#26FFF4E0"
        Row {
            anchors.centerIn: parent
            spacing: 4
            Img { id: chipImg; visible: chip.img !== ""; name: chip.img; width: 20; height: 20 }
            // A long figure shrinks to fit the chip rather than run over its neighbour.
            Text {
                width: Math.min(implicitWidth, chip.width - (chipImg.visible ? 24 : 0) - 14)
                text: chip.value
                color: Kit.cream
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 16
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }
    }

    component Bar: Rectangle {
        property real frac: 0
        property color fill: Kit.amber
        height: 6
        radius: 3
        color: "#33FFF4E0"
        Rectangle { width: parent.width * Math.max(0, Math.min(1, parent.frac)); height: parent.height; radius: 3; color: parent.fill }
    }

    ColumnLayout {
        id: col
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        spacing: 4

        RowLayout {
            objectName: "hud-row"
            Layout.fillWidth: true
            spacing: 12
            Text {
                objectName: "day-lbl"
                property string tags: "day-lbl" + (Day.look.hell ? " hell" : "")
                Layout.fillWidth: true
                text: Day.look.dayLabel || ""
                color: Kit.cream
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 15
                // Shrinks before it cuts: a narrow window still reads "Day 7 · Business Day".
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                elide: Text.ElideRight
            }
            Column {
                objectName: "clock"
                property string tags: "clock"
                Text {
                    objectName: "clock-t"
                    property string tags: "clock-t"
                    text: hud.clock || ""
                    color: Kit.paleGold
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 20
                }
                Bar { width: 60; frac: hud.clockFrac || 0 }
            }
            PressButton {
                tags: "icon-btn pause"
                text: "Ⅱ"
                implicitWidth: 40
                implicitHeight: 36
                variant: "ghost"
                Accessible.name: T.t("ui.pause")
                onActivated: hudRoot.pauseRequested()
            }
        }

        RowLayout {
            objectName: "hud-row"
            Layout.fillWidth: true
            spacing: 6
            Chip { id: moneyChipItem; tags: "chip money"; img: "it_coin"; value: hud.money || ""; share: 1.5 }
            Chip { id: trustChipItem; tags: "chip trust"; img: "it_heart"; value: hud.trust || "" }
            Chip { tags: "chip stars"; value: hud.stars || ""; Accessible.name: T.t("res.rating") }
        }

        Column {
            id: goalBox
            objectName: "goal"
            property string tags: "goal" + (hud.goalDone ? " done" : "") + (hud.goalFail ? " fail" : "")
            Layout.fillWidth: true
            spacing: 2
            Row {
                spacing: 6
                width: parent.width
                Text { id: goalK; objectName: "goal-k"; text: T.t("ui.goal"); color: Kit.sky; font.pixelSize: 12 }
                // The target and how far along it is are what the player needs: a second line, and
                // smaller type, before anything is cut.
                Text {
                    objectName: "goal-t"
                    width: parent.width - goalK.width - parent.spacing
                    text: hud.goalText || ""
                    color: hud.goalDone ? Kit.paleGold : Kit.cream
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Bar { width: parent.width; frac: hud.goalFrac || 0; fill: hud.goalFail ? Kit.coral : Kit.teal }
        }

        // The flash mission, in the header between the goal and the fever (over the scene it hid the
        // room names). The day screen scrolls the scene by the header's growth, so what the player
        // is about to tap stays where it was. It takes no presses.
        Rectangle {
            id: flashBox
            objectName: "flash"
            property string tags: "flash" + (flash.hurry ? " hurry" : "")
            visible: flash.task !== undefined
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 10
            color: flash.hurry ? "#F0A8432F" : "#F01f2a4f"
            border.width: 1
            border.color: Kit.amber
            Accessible.role: Accessible.AlertMessage
            Row {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
                spacing: 6
                Img { name: "it_flash"; width: 18; height: 18 }
                Text { objectName: "fl-k"; text: T.t("fl.title"); color: Kit.paleGold; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 13 }
                Text { objectName: "fl-n"; text: flash.count || ""; color: Kit.paleGold; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 13 }
                Text {
                    objectName: "fl-t"
                    width: Math.max(0, parent.width - x)
                    text: flash.task || ""
                    color: Kit.cream
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
            Bar { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 } frac: flash.frac || 0; fill: Kit.coral }
        }

        RowLayout {
            id: feverBlock
            objectName: "fever"
            property string tags: "fever" + (hud.feverOn ? " on" : "")
            Layout.fillWidth: true
            spacing: 6
            Column {
                Layout.fillWidth: true
                Text {
                    objectName: "combo-t"
                    text: hud.comboText || ""
                    color: hud.feverOn ? Kit.amber : Kit.cream
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 14
                }
                Bar { width: parent.width; frac: hud.feverFrac || 0; fill: hud.feverOn ? Kit.coral : Kit.amber }
            }
            Row {
                objectName: "skills"
                property string tags: "skills"
                visible: Day.skills.count > 0
                spacing: 4
                Repeater {
                    model: Day.skills
                    PressButton {
                        id: skillBtn
                        required property var modelData
                        tags: "skill sk-" + modelData.id + (modelData.ready ? " ready" : "")
                        // Its icon over its name, so a new player knows what it does.
                        implicitWidth: 58
                        implicitHeight: 40
                        radius: 12
                        variant: modelData.ready ? "primary" : "ghost"
                        Accessible.name: T.t("skill." + modelData.id)
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 6
                            Text {
                                objectName: "skill-ic"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: skillBtn.modelData.icon
                                font.pixelSize: 16
                            }
                            Text {
                                objectName: "skill-name"
                                width: parent.width
                                text: T.t("skill." + skillBtn.modelData.id)
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: 9
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 7
                                elide: Text.ElideRight
                                color: skillBtn.modelData.ready ? Kit.navy : Kit.cream
                            }
                        }
                        Rectangle {
                            objectName: "skill-cd"
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: parent.height * modelData.cd / 100
                            radius: parent.radius
                            color: "#80000000"
                        }
                        onActivated: {
                            if (!Day.skillReady(modelData.id)) return
                            Day.useSkill(modelData.id)
                        }
                    }
                }
            }
        }
    }

}
