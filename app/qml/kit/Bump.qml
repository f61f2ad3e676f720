import QtQuick
import Pirel

// The little jump of a target that received something: up to 118 % at 40 % of 0.35 s, and back.
SequentialAnimation {
    id: bump
    property Item target: null
    alwaysRunToEnd: false
    ScriptAction { script: if (bump.target) bump.target.scale = 1 }
    NumberAnimation { target: bump.target; property: "scale"; to: 1.18; duration: Kit.dur(140); easing.type: Easing.OutQuad }
    NumberAnimation { target: bump.target; property: "scale"; to: 1; duration: Kit.dur(210); easing.type: Easing.InOutQuad }
}
