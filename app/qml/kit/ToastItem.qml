import QtQuick
import Pirel

// One toast: slides in, stays for its duration, rises and fades out, then leaves its place to the
// next waiting one.
Item {
    id: toast
    required property int tid
    required property string text
    required property string kind
    required property int duration
    required property string icon

    objectName: "toast"
    property string tags: "toast " + kind
    implicitHeight: pill.height
    height: pill.height

    Rectangle {
        id: pill
        property real shift: -10
        anchors.horizontalCenter: parent.horizontalCenter
        y: shift
        width: Math.min(toast.width, row.implicitWidth + 32)
        height: Math.max(44, row.implicitHeight + 20)
        radius: 16
        opacity: 0
        scale: 0.95
        color: toast.kind === "good" ? Kit.teal
             : toast.kind === "bad" ? Kit.danger
             : toast.kind === "story" ? Kit.wood
             : Kit.navy
        border.color: "#33FFF4E0"
        border.width: 1

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Img {
                visible: toast.icon !== ""
                name: toast.icon
                width: 32
                height: 32
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                text: toast.text
                color: Kit.cream
                font.pixelSize: 15
                wrapMode: Text.Wrap
                width: Math.min(implicitWidth, toast.width - 32 - (toast.icon !== "" ? 42 : 0))
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    SequentialAnimation {
        running: true
        ParallelAnimation {
            NumberAnimation { target: pill; property: "opacity"; to: 1; duration: Kit.dur(250); easing.type: Easing.OutQuad }
            NumberAnimation { target: pill; property: "shift"; to: 0; duration: Kit.dur(250); easing.type: Easing.OutQuad }
            NumberAnimation { target: pill; property: "scale"; to: 1; duration: Kit.dur(250); easing.type: Easing.OutQuad }
        }
        PauseAnimation { duration: Math.max(0, toast.duration - Kit.dur(250)) }
        ParallelAnimation {
            NumberAnimation { target: pill; property: "opacity"; to: 0; duration: Kit.dur(300) }
            NumberAnimation { target: pill; property: "shift"; to: -8; duration: Kit.dur(300) }
        }
        // The duration and the fade are wall-clock promises, also with reduced motion.
        PauseAnimation { duration: Kit.reducedMotion ? 300 : 0 }
        ScriptAction { script: Kit.toastGone(toast.tid, toast.text) }
    }
}
