import QtQuick
import QtQuick.Layouts
import Pirel

// A scene of character lines at the bottom of the window: portrait, name, the line typed out two
// characters at a time, "▼" once it is all there, and Skip. A press anywhere on it completes the
// line, or goes on to the next; after the last line the scene is over.
Item {
    id: scene

    // Lines as StoryFlow prepared them: { who, text, face, name }.
    property var lines: []
    property Item modal: null
    property int index: 0
    property int shown: 0
    property bool over: false
    readonly property var line: index < lines.length ? lines[index] : ({ who: "", text: "", face: "", name: "" })
    readonly property bool typing: shown < line.text.length
    readonly property bool narrow: width < 380

    signal finished()

    objectName: "scene"
    property string tags: "scene" + (typing ? " typing" : " done") + (line.face ? "" : " no-face")
    implicitHeight: column.implicitHeight
    focus: true

    function showLine(i) {
        index = i
        shown = 0
        faceIn.restart()
        typer.restart()
        Kit.sound("page")
    }

    // Two characters a tick, never stopping between the halves of a surrogate pair.
    function step() {
        const text = line.text
        let n = Math.min(text.length, shown + 2)
        if (n < text.length && n > 0) {
            const c = text.charCodeAt(n - 1)
            if (c >= 0xD800 && c <= 0xDBFF) n += 1
        }
        shown = n
        if (!typing) typer.stop()
    }

    function advance() {
        if (over) return
        if (typing) {
            shown = line.text.length
            typer.stop()
            return
        }
        if (index + 1 < lines.length) showLine(index + 1)
        else end()
    }

    function end() {
        if (over) return
        over = true
        typer.stop()
        finished()
    }

    Component.onCompleted: showLine(0)

    Timer {
        id: typer
        interval: 28
        repeat: true
        onTriggered: scene.step()
    }

    // Presses anywhere on the panel, its padding included, move the scene on; Skip sits above.
    MouseArea {
        anchors.fill: parent
        anchors.margins: -22
        acceptedButtons: Qt.LeftButton
        onPressed: (mouse) => {
            mouse.accepted = true
            if (Kit.pressAllowed(scene)) scene.advance()
        }
    }
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && !event.isAutoRepeat) {
            event.accepted = true
            scene.advance()
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                id: faceBox
                objectName: "scene-face"
                property string tags: "scene-face"
                visible: scene.line.face !== ""
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: scene.narrow ? 68 : 92
                Layout.preferredHeight: Layout.preferredWidth
                radius: 18
                color: "#FFE7C2"
                border.color: "#33121a33"
                border.width: 2
                clip: true
                property real enter: 1
                opacity: enter
                transform: Translate { y: (1 - faceBox.enter) * 12 }
                Img {
                    anchors.fill: parent
                    anchors.margins: 4
                    name: scene.line.face
                }
                NumberAnimation on enter {
                    id: faceIn
                    from: 0
                    to: 1
                    duration: Kit.dur(260)
                    easing.type: Easing.OutBack
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6

                Rectangle {
                    objectName: "scene-name"
                    property string tags: "scene-name"
                    visible: nameText.text !== ""
                    Layout.preferredWidth: Math.min(nameText.implicitWidth + 24, parent.width)
                    Layout.preferredHeight: 30
                    radius: 15
                    color: Kit.wood
                    Text {
                        id: nameText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.parent.width - 24)
                        text: scene.line.name || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: T.display; font.weight: T.displayWeight
                        font.pixelSize: 17
                        color: Kit.cream
                    }
                }

                // The line's full height is kept from the start, so the box does not grow as it types.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: fullText.implicitHeight
                    Text {
                        id: fullText
                        width: parent.width
                        visible: false
                        text: scene.line.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: scene.narrow ? 16 : 18
                        lineHeight: 1.15
                    }
                    Text {
                        objectName: "scene-text"
                        property string tags: "scene-text"
                        width: parent.width
                        text: scene.line.text.substring(0, scene.shown)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: fullText.font
                        lineHeight: fullText.lineHeight
                        color: Kit.navy
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            PressButton {
                tags: "scene-skip"
                text: T.t("ui.skip")
                implicitHeight: 38
                fontSize: 15
                onActivated: scene.end()
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "scene-more"
                property string tags: "scene-more"
                text: "▼"
                visible: !scene.typing
                font.pixelSize: 18
                color: Kit.amber
                SequentialAnimation on opacity {
                    running: !scene.typing && !Kit.reducedMotion
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.3; duration: 450 }
                    NumberAnimation { from: 0.3; to: 1; duration: 450 }
                }
            }
        }
    }
}
