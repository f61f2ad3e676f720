import QtQuick

// A mark of emoji drawn as a picture (one per text and size, shared), for marks that come and go
// by the dozen: as a Text, each new one decoded the emoji font's bitmaps again.
Image {
    property string text
    property int pixelSize: 14
    source: text !== "" ? "image://emoji/" + pixelSize + "/" + encodeURIComponent(text) : ""
    // The picture is drawn at twice its size, for sharp edges when the game is scaled up.
    width: implicitWidth / 2
    height: implicitHeight / 2
    smooth: true
}
