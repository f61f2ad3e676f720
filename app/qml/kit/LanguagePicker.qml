import QtQuick
import QtQuick.Controls.Basic
import Pirel

// The drop-down of the twelve languages by their own names, the current one selected.
ComboBox {
    id: picker
    // "light" on cream sheets, "dark" over the title's night sky
    property bool dark: false
    signal picked(string code)

    objectName: "lang-picker"
    property string tags: "lang-picker"
    model: T.languages
    textRole: "name"
    valueRole: "code"
    currentIndex: Math.max(0, T.languages.findIndex(l => l.code === T.lang))
    implicitWidth: 170
    implicitHeight: 46
    font.pixelSize: 17
    onActivated: (index) => picked(T.languages[index].code)

    background: Rectangle {
        radius: 23
        color: picker.dark ? "#E61f2a4f" : "#FFFFFF"
        border.width: 2
        FocusRing { target: picker }
        border.color: (picker.dark ? "#88FFF4E0" : "#33121a33")
    }
    contentItem: Text {
        leftPadding: 18
        rightPadding: 34
        text: picker.displayText
        font: picker.font
        color: picker.dark ? Kit.cream : Kit.navy
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Text {
        x: picker.width - width - 16
        anchors.verticalCenter: parent.verticalCenter
        text: "▼"
        font.pixelSize: 12
        color: picker.dark ? Kit.cream : Kit.navy
    }
    delegate: ItemDelegate {
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : picker.width
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: modelData.name
            font: picker.font
            color: Kit.navy
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: highlighted ? Kit.paleGold : (index === picker.currentIndex ? "#FFF0D0" : Kit.cream) }
    }
    popup: Popup {
        y: picker.height + 4
        width: picker.width
        // The whole list when the window has room (the popup is pushed inside it), else as much as
        // fits, opened at its top (한국어 first) with a hint that more lies below.
        implicitHeight: Math.min(contentItem.implicitHeight + 8, Math.max(160, picker.Window.height - 2 * margins))
        padding: 4
        margins: 8
        onOpened: Qt.callLater(list.positionViewAtBeginning)
        contentItem: ListView {
            id: list
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
            highlightRangeMode: ListView.NoHighlightRange
            boundsBehavior: Flickable.StopAtBounds
        }
        background: Rectangle {
            radius: 14
            color: Kit.cream
            border.color: "#33121a33"
            Text {
                objectName: "lang-more"
                visible: list.contentHeight > list.height + 1 && !list.atYEnd
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: "▼"
                font.pixelSize: 11
                color: Kit.wood
            }
        }
    }
}
