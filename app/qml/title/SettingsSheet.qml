import QtQuick
import QtQuick.Layouts
import Pirel

// The settings sheet: sound, music and vibration, the language, credits, the guide, back to the
// title and resetting the data. Rebuilt in full after a language change.
Item {
    id: sheet
    property Item modal: null
    objectName: "settings"
    property string tags: "settings"
    implicitHeight: body.item ? body.item.implicitHeight : 0

    function redraw() {
        body.active = false
        body.active = true
    }

    Loader {
        id: body
        width: parent.width
        sourceComponent: ColumnLayout {
            width: sheet.width
            spacing: 10

            Text {
                Layout.fillWidth: true
                text: T.t("ui.settings")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: 28
                color: Kit.navy
            }

            Repeater {
                model: [
                    { key: "sound", label: T.t("ui.sound") },
                    { key: "music", label: T.t("ui.music") },
                    { key: "vibe", label: T.t("ui.vibration") }
                ]
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    objectName: "row-" + modelData.key
                    Text {
                        Layout.fillWidth: true
                        text: modelData.label
                        font.pixelSize: 18
                        color: Kit.navy
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                        elide: Text.ElideRight
                    }
                    Toggle {
                        tags: "toggle-" + modelData.key + " " + (on ? "on" : "off")
                        on: Game[modelData.key]
                        enabled: Game.hasSave
                        onActivated: ScreenFlow.toggleOption(modelData.key)
                    }
                }
            }

            // The window's own choices, kept apart from the record: fullscreen (also F11) and the UI
            // size (also Ctrl+= / Ctrl+- / Ctrl+0).
            RowLayout {
                Layout.fillWidth: true
                objectName: "row-fullscreen"
                Text {
                    Layout.fillWidth: true
                    text: T.t("ui.fullscreen")
                    font.pixelSize: 18
                    color: Kit.navy
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    elide: Text.ElideRight
                }
                Toggle {
                    tags: "toggle-fullscreen " + (on ? "on" : "off")
                    on: Platform.fullscreen
                    onActivated: if (Kit.window) Kit.window.toggleFullscreen()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                objectName: "row-scale"
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: T.t("ui.uiScale")
                    font.pixelSize: 18
                    color: Kit.navy
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    elide: Text.ElideRight
                }
                PressButton {
                    tags: "scale-down"
                    implicitWidth: 46
                    pad: 8
                    text: "−"
                    enabled: Kit.window.uiScale > 0.75
                    onActivated: Kit.window.stepScale(-1)
                }
                Text {
                    objectName: "scale-value"
                    Layout.preferredWidth: 56
                    horizontalAlignment: Text.AlignHCenter
                    text: Math.round(Kit.window.uiScale * 100) + "%"
                    font.pixelSize: 18
                    color: Kit.navy
                }
                PressButton {
                    tags: "scale-up"
                    implicitWidth: 46
                    pad: 8
                    text: "+"
                    // Only the sizes that fit the window are offered.
                    enabled: Kit.window.uiScale < Kit.window.uiScaleFit
                    onActivated: Kit.window.stepScale(1)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: T.t("ui.language")
                    font.pixelSize: 18
                    color: Kit.navy
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    elide: Text.ElideRight
                }
                LanguagePicker {
                    onPicked: (code) => ScreenFlow.pickLanguageInSettings(code, sheet)
                }
            }

            PressButton {
                tags: "btn-guide"
                Layout.fillWidth: true
                text: "📖 " + T.t("guide.title")
                onActivated: ScreenFlow.openGuide()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                PressButton {
                    tags: "btn-title"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: T.t("ui.toTitle")
                    onActivated: ScreenFlow.toTitle()
                }
                PressButton {
                    tags: "btn-reset danger"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    variant: "danger"
                    text: T.t("ui.reset")
                    onActivated: ScreenFlow.resetData()
                }
            }
            Rectangle { Layout.fillWidth: true; Layout.topMargin: 4; height: 1; color: "#22121a33" }

            Text {
                Layout.fillWidth: true
                text: T.t("ui.creditsBody")
                font.pixelSize: 14
                wrapMode: Text.Wrap
                color: "#4a5068"
                lineHeight: 1.15
            }
            Text {
                objectName: "settings-version"
                Layout.fillWidth: true
                text: T.t("ui.version") + " " + Game.version
                font.pixelSize: 13
                color: "#6a7088"
            }

        }
    }
}
