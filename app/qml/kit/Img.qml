import QtQuick
import Pirel

// A picture by name. Decoded off the drawing path and rendered at the size it is shown, so the
// vector art stays crisp; a picture that is not packaged simply draws nothing.
Image {
    property string name
    source: name ? Platform.image(name) : ""
    asynchronous: true
    fillMode: Image.PreserveAspectFit
    sourceSize.width: Math.max(1, Math.ceil(width))
    sourceSize.height: Math.max(1, Math.ceil(height))
    smooth: true
}
