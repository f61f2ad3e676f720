import QtQuick
import Pirel

// An ON/OFF switch of the settings.
PressButton {
    property bool on: false
    text: on ? "ON" : "OFF"
    tags: "toggle " + (on ? "on" : "off")
    variant: on ? "teal" : "plain"
    implicitWidth: 86
    implicitHeight: 40
    fontSize: 16
}
