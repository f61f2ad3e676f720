import QtQuick
import QtQuick.Layouts
import Pirel

// A room's sheet: its ideal band, its places and the set point the staff heat it to.
ColumnLayout {
    id: sheet
    property Item modal: null
    property string roomId
    property var info: Day.roomInfo(roomId)
    objectName: "room-sheet"
    property string tags: "room-sheet"
    spacing: 12

    RowLayout {
        spacing: 12
        Img { name: "room_" + sheet.roomId; Layout.preferredWidth: 96; Layout.preferredHeight: 72 }
        ColumnLayout {
            Text { text: T.t("room." + sheet.roomId); font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 24; color: Kit.navy }
            Text {
                text: T.t("room.ideal", { a: sheet.info.lo, b: sheet.info.hi }) + " · " + T.t("room.capacity", { n: sheet.info.slots })
                font.pixelSize: 15
                color: Kit.ink
            }
        }
    }
    RowLayout {
        objectName: "temp-ctl"
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
        Text { text: T.t("room.target"); font.pixelSize: 16; color: Kit.navy }
        PressButton {
            tags: "set-down"
            text: "−"
            implicitWidth: 52
            Accessible.name: "-1"
            onActivated: sheet.change(-1)
        }
        Text {
            objectName: "set-point"
            text: sheet.info.set + "°"
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 26
            color: Kit.navy
        }
        PressButton {
            tags: "set-up"
            text: "+"
            implicitWidth: 52
            Accessible.name: "+1"
            onActivated: sheet.change(1)
        }
    }
    // Why the room will not stay at its set point today.
    Text {
        objectName: "room-why"
        property string tags: "room-why " + (sheet.info.why || "")
        visible: !!sheet.info.why
        Layout.fillWidth: true
        text: sheet.info.why === "boiler" ? T.t("room.whyBoiler", { n: sheet.info.aim })
            : sheet.info.why === "hot" ? T.t("room.whyHot", { n: sheet.info.aim }) : ""
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: Kit.danger
    }
    Text {
        Layout.fillWidth: true
        text: sheet.info.types
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: "#806a5a"
    }

    function change(delta) {
        if (Day.changeSetPoint(roomId, delta)) info = Day.roomInfo(roomId)
    }
}
