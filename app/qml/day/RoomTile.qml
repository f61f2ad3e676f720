import QtQuick
import Pirel

// One open room: picture, name (opens the room sheet), temperature button, places, queue, stains,
// pests and steam. The role values come from Day.rooms and change only when what they show does.
Rectangle {
    id: tile
    required property string roomId
    required property int floor
    required property int slots
    required property string theme
    required property string themeIcon
    required property string decos
    required property string temp
    required property string band
    required property string drift
    required property bool dirty
    required property int queue
    required property string occupied
    required property var spots
    required property var bugs
    property Item screen: null
    objectName: "room"
    property string tags: "room r-" + roomId + " cap-" + slots + (theme ? " th-" + theme : "")
                          + (band !== "" ? " off" : "") + (dirty ? " dirty" : "") + (bugs.count > 0 ? " buggy" : "")
                          + (wobbling ? " wobble" : "")
    radius: 12
    color: band !== "" ? "#f6d3c4" : "#fff8ec"
    border.width: 2
    border.color: dirty ? "#8a6a3a" : "#33121a33"
    clip: true

    // A door left open: the tile rattles for a moment.
    property bool wobbling: false
    function wobble() {
        wobbling = true
        wobbleEnd.restart()
        if (!Kit.reducedMotion) wobbleAnim.restart()
    }
    Timer { id: wobbleEnd; interval: 600; onTriggered: tile.wobbling = false }
    SequentialAnimation {
        id: wobbleAnim
        NumberAnimation { target: tile; property: "rotation"; to: -2.5; duration: 75 }
        NumberAnimation { target: tile; property: "rotation"; to: 2.5; duration: 150 }
        NumberAnimation { target: tile; property: "rotation"; to: -1.5; duration: 150 }
        NumberAnimation { target: tile; property: "rotation"; to: 1; duration: 125 }
        NumberAnimation { target: tile; property: "rotation"; to: 0; duration: 100 }
    }

    Img {
        objectName: "room_" + tile.roomId
        anchors { fill: parent; margins: 3; topMargin: 26 }
        name: "room_" + tile.roomId
        fillMode: Image.PreserveAspectCrop
        opacity: 0.9
    }
    // A film of grime while the room is dirty.
    Rectangle { anchors.fill: parent; color: "#30604020"; visible: tile.dirty; radius: tile.radius }

    // The room's style and its decorations, in the corner under the name.
    Row {
        anchors { left: parent.left; top: parent.top; leftMargin: 5; topMargin: 29 }
        spacing: 3
        z: 2
        Repeater {
            model: [["theme-badge", tile.themeIcon], ["deco-badge", tile.decos]]
            Rectangle {
                required property var modelData
                objectName: modelData[0]
                property string tags: modelData[0]
                visible: modelData[1] !== ""
                width: badgeText.implicitWidth + 8
                height: 20
                radius: 10
                color: "#E6FFF4E0"
                border.width: 1
                border.color: "#55121a33"
                Text { id: badgeText; anchors.centerIn: parent; text: modelData[1]; font.pixelSize: 12 }
            }
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
        spacing: 3
        PressButton {
            tags: "room-name"
            text: T.t("room." + tile.roomId)
            fontSize: 12
            pad: 8
            implicitHeight: 22
            width: tile.width - 71
            onActivated: tile.screen.openRoom(tile.roomId)
        }
        PressButton {
            id: tempBtn
            tags: "temp" + (tile.band !== "" ? " bad " + tile.band : "") + (tile.drift !== "" ? " drift-" + tile.drift : "")
            // The reason it keeps drifting rides on the button: the boiler is down, or a hot day.
            text: (tile.drift === "boiler" ? "🔧" : tile.drift === "hot" ? "☀️" : "") + tile.temp
            fontSize: 12
            implicitHeight: 22
            implicitWidth: 62
            variant: tile.band === "hot" ? "danger" : tile.band === "cold" ? "teal" : "plain"
            Accessible.name: T.t("room.temp")
            onActivated: tile.screen.tapTemp(tile, tempBtn)
        }
    }

    Row {
        objectName: "occ"
        anchors { left: parent.left; bottom: parent.bottom; margins: 5 }
        spacing: 3
        Repeater {
            model: tile.slots
            Rectangle {
                required property int index
                // Read once per change of the room's seats; what shows follows only this seat.
                readonly property bool taken: tile.occupied.charAt(index) === "1"
                objectName: "slot"
                property string tags: taken ? "slot on" : "slot"
                width: 9; height: 9; radius: 5
                color: taken ? Kit.amber : "#55121a33"
            }
        }
    }
    Item { objectName: "queue"; anchors.right: parent.right; anchors.bottom: parent.bottom; width: 1; height: 1 }
    Rectangle {
        objectName: "q-badge"
        property string tags: "q-badge" + (tile.queue > 0 ? " on" : "")
        visible: tile.queue > 0
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        width: qText.implicitWidth + 10; height: 18; radius: 9
        color: Kit.coral
        Text { id: qText; anchors.centerIn: parent; text: tile.queue > 0 ? "+" + tile.queue : ""; color: "white"; font.pixelSize: 11; font.bold: true }
    }

    Item {
        objectName: "spots"
        anchors.fill: parent
        z: 5
        Repeater {
            id: spotRepeater
            model: tile.spots
            Rectangle {
                id: spot
                required property var modelData
                objectName: "spot"
                property string tags: "spot"
                x: modelData.x * tile.width - width / 2
                y: modelData.y * tile.height - height / 2
                width: 26; height: 20; radius: 10
                color: "#a0704a20"
                activeFocusOnTab: true
                Loader {
                    anchors.fill: parent
                    active: spot.activeFocus
                    sourceComponent: FocusRing { target: spot; radius: spot.radius + 5 }
                }
                Accessible.role: Accessible.Button
                Accessible.name: T.t("room.dirty")
                function press() { tile.screen.tapSpot(tile, modelData, spot) }
                MouseArea { anchors.fill: parent; anchors.margins: -6; onPressed: spot.press() }
                Keys.onPressed: (e) => { if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) { e.accepted = true; spot.press() } }
            }
        }
    }
    function spotItem(id) {
        for (let i = 0; i < spotRepeater.count; ++i) {
            const it = spotRepeater.itemAt(i)
            if (it && it.modelData.id === id) return it
        }
        return null
    }
    Item {
        objectName: "bugs"
        anchors.fill: parent
        z: 6
        Repeater {
            model: tile.bugs
            Emoji {
                id: bug
                required property var modelData
                objectName: "bug"
                property string tags: "bug " + modelData.k
                x: modelData.x * tile.width - width / 2
                y: modelData.y * tile.height - height / 2
                text: modelData.k === "roach" ? "🪳" : "🦟"
                pixelSize: 20
                activeFocusOnTab: true
                // Made only while focused: a busy day brings stains and pests by the dozen.
                Loader {
                    anchors.fill: parent
                    active: bug.activeFocus
                    sourceComponent: FocusRing { target: bug }
                }
                Accessible.role: Accessible.Button
                Accessible.name: T.t("hyg." + modelData.k)
                function press() { tile.screen.tapBug(tile, modelData, bug) }
                MouseArea { anchors.fill: parent; anchors.margins: -6; onPressed: bug.press() }
                Keys.onPressed: (e) => { if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) { e.accepted = true; bug.press() } }
            }
        }
    }
    Text {
        objectName: "steam"
        anchors { right: parent.right; top: parent.top; topMargin: 26; rightMargin: 6 }
        visible: tile.temp !== "" && parseInt(tile.temp) >= 38
        text: "♨"
        color: "#c0ffffff"
        font.pixelSize: 16
    }
}
