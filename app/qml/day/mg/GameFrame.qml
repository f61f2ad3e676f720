import QtQuick
import QtQuick.Layouts
import Pirel

// The frame every service mini-game shares: head with picture, title and help; a status line; the
// game's body; Quit while it runs; the result with OK once it is over.
ColumnLayout {
    id: frame
    property string icon
    property string title
    property string help
    // The keys that play it ("Space" is said in the player's language), under the help line.
    property string keys
    property string status
    property bool over: false
    property string grade
    property string reward
    // Played in the arcade for its grade only: the stars of `arcadeValue` instead of the day's words,
    // and no reward line, since nothing goes on the shelf.
    property bool arcade: false
    property string arcadeId
    property real arcadeValue: 0
    default property alias body: bodyBox.data
    // Tests step the game's frames themselves (each game's tick(dt)), as the display would, on their
    // own clock.
    property bool manual: false
    // The game's main action (tap, hold, play): it holds the keyboard from the start, so Space and
    // Enter play at once.
    property Item initialFocus: null
    // The reward line of a game that makes stock: what really goes on the shelf, and a word when
    // the stock is full and some (or all) of it has no room.
    function stockReward(item, n) {
        const added = Math.min(n, Day.stockRoom(item))
        return T.t("item." + item) + " +" + added + (added < n ? " · " + T.t("mg.stockFull") : "")
    }
    signal ok()
    signal quit()
    objectName: "mg"
    spacing: 10

    RowLayout {
        objectName: "mg-head"
        spacing: 10
        Img { objectName: "mg-ic"; name: frame.icon; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
        ColumnLayout {
            Layout.fillWidth: true
            Text { Layout.fillWidth: true; text: frame.title; wrapMode: Text.Wrap; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 22; color: Kit.navy }
            Text { objectName: "mg-help"; Layout.fillWidth: true; text: frame.help; wrapMode: Text.Wrap; font.pixelSize: 13; color: Kit.ink }
            Text {
                objectName: "mg-keys"
                visible: frame.keys !== ""
                Layout.fillWidth: true
                text: T.keys(frame.keys)
                font.pixelSize: 12
                color: Kit.wood
            }
        }
    }
    Text { objectName: "mg-status"; Layout.alignment: Qt.AlignHCenter; text: frame.status; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 18; color: Kit.navy }
    Item {
        id: bodyBox
        objectName: "mg-body"
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
    // Quit while the game runs and the result once it is over share one place of a fixed height, so
    // nothing in the game moves when the one gives way to the other.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(quitButton.implicitHeight, result.implicitHeight)
        PressButton {
            id: quitButton
            tags: "mg-quit"
            visible: !frame.over
            anchors.horizontalCenter: parent.horizontalCenter
            text: T.t("mg.quit")
            onActivated: frame.quit()
        }
        ColumnLayout {
            id: result
            objectName: "mg-result"
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: frame.over ? 1 : 0
            enabled: frame.over
            Text { objectName: "mg-grade"; Layout.alignment: Qt.AlignHCenter; text: frame.arcade ? Arcade.starsText(Arcade.grade(frame.arcadeId, frame.arcadeValue)) : frame.grade; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 26; color: frame.arcade ? Kit.amber : Kit.navy }
            Text { objectName: "mg-reward"; visible: !frame.arcade; Layout.alignment: Qt.AlignHCenter; text: T.t("mg.reward", { r: frame.reward }); font.pixelSize: 16; color: Kit.ink }
            PressButton {
                id: okBtn
                tags: "mg-ok"
                Layout.alignment: Qt.AlignHCenter
                variant: "primary"
                text: T.t("ui.ok")
                onActivated: frame.ok()
            }
        }
    }
    onOverChanged: if (over) focusTimer.start()
    // A key the player was hammering as the game ended must not press OK unseen.
    Timer { id: focusTimer; interval: Kit.resultFocusMs; onTriggered: okBtn.forceActiveFocus() }

    // Escape: Quit while the game runs (it pays what it reached), OK once its result shows.
    function leave() {
        if (over) ok()
        else quit()
    }
}
