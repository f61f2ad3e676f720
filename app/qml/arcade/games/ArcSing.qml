import QtQuick
import Pirel

// Not built yet.
Item {
    required property var session
    property string status
    function pieceAt(i) { return null }
    implicitHeight: 200
}
