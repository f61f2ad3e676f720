import QtQuick
import Pirel

// The chapter's cover: its picture under a shade, the game's short name and the chapter title. A
// press closes it; otherwise it closes by itself after 4200 ms.
Item {
    id: cover
    property int chapter: 1
    property Item modal: null
    signal finished()

    objectName: "cover"
    property string tags: "cover ch-" + chapter
    // As tall as the window lets the panel be, so the picture fills it.
    implicitHeight: Math.max(300, (Kit.screenLayer ? Kit.screenLayer.height : 860) - 20 - 44)

    function close() {
        shut.stop()
        finished()
    }

    Timer {
        id: shut
        interval: 4200
        running: true
        onTriggered: cover.close()
    }

    // The picture covers the panel's padding too; its corners stay inside the panel's rounding.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -22
        radius: 24
        color: Kit.navy
        Item {
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            Img {
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                name: "cover_" + cover.chapter
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#22121a33" }
                    GradientStop { position: 0.6; color: "#55121a33" }
                    GradientStop { position: 0.78; color: "#BB121a33" }
                    GradientStop { position: 1.0; color: "#EE121a33" }
                }
            }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 64 }
            spacing: 10
            OutlinedText {
                width: parent.width
                text: T.t("app.short")
                maxWidth: width
                font.family: T.body
                font.pixelSize: 15
                font.letterSpacing: 2
                color: Kit.paleGold
                styleColor: "#CC121a33"
            }
            OutlinedText {
                objectName: "cover-title"
                property string tags: "cover-title"
                width: parent.width
                text: T.t("ch." + cover.chapter)
                wrap: true
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 32
                lineHeight: 1.1
                color: Kit.cream
                edge: Text.Raised
                styleColor: "#80000000"
            }
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: (mouse) => {
                mouse.accepted = true
                if (Kit.pressAllowed(cover)) cover.close()
            }
        }
    }
}
