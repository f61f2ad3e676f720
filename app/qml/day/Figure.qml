import QtQuick
import Pirel

// One figure in the sprite layer: a guest, an extra guest or a staff member. Day.crowd places it;
// a guest with a request carries its bubble, which is the tap target for serving.
Item {
    id: fig
    required property string fid
    required property double gid
    required property int kind
    required property string pic
    required property double fx
    required property double fy
    required property int fz
    required property bool flip
    required property string ftags
    required property string req
    required property string more
    required property bool chain
    required property int progress
    required property bool urgent
    required property string say
    required property string emote
    required property string label
    property Item screen: null
    // Set by the day screen's declutter pass: a speech bubble or name label that would cover a
    // request bubble, a room's name row or another one already shown stays hidden for now.
    property bool sayShown: true
    property bool labelShown: true
    readonly property Item sayItem: sayBox
    readonly property Item labelItem: nameTag

    // The x (in the figure) that centres something `w` wide over the figure but keeps it inside the
    // sprite layer, so nothing hangs off the window's edges.
    function inside(w) {
        const layerW = parent ? parent.width : 1e6
        return Math.max(2 - x, Math.min(layerW - 2 - x - w, (width - w) / 2))
    }

    objectName: ftags.split(" ")[0]
    property string tags: ftags
    x: fx - width / 2
    y: fy - height
    // Raised by the crowd for a request bubble or speech.
    z: fz
    width: 30
    height: 42
    visible: fx > -500

    // An angry guest fumes: a red glow behind it and a throbbing mark over its head.
    readonly property bool fuming: ftags.indexOf(" fume") >= 0
    Rectangle {
        visible: fig.fuming
        anchors.centerIn: body
        width: body.width + 8
        height: body.height + 4
        radius: width / 2
        color: "#66E76F51"
    }
    Text {
        objectName: "fume"
        visible: fig.fuming
        text: "💢"
        font.pixelSize: 13
        anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: -8 }
        SequentialAnimation on scale {
            running: fig.fuming && !Kit.reducedMotion
            loops: Animation.Infinite
            NumberAnimation { to: 1.35; duration: 260 }
            NumberAnimation { to: 1; duration: 260 }
        }
    }

    Img {
        id: body
        objectName: "cu-body"
        anchors.fill: parent
        name: fig.pic
        mirror: fig.flip
        rotation: fig.ftags.indexOf(" lie") >= 0 ? -80 : 0
        opacity: fig.ftags.indexOf(" bye") >= 0 ? 0.3 : 1
    }
    Text {
        visible: fig.ftags.indexOf(" hat") >= 0
        text: "🐑"
        font.pixelSize: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -6 }
    }
    Text {
        id: nameTag
        objectName: "npc-tag"
        visible: fig.label !== "" && fig.labelShown
        x: fig.inside(width)
        anchors.top: parent.bottom
        text: fig.label.charAt(0) === "=" ? fig.label.substring(1) : T.t(fig.label)
        font.pixelSize: 9
        color: Kit.navy
    }
    Text {
        objectName: "emote"
        visible: fig.emote !== ""
        text: fig.emote
        // Emotes are mostly emoji: drawn in the emoji face itself, a new one is shaped without
        // asking fontconfig for a fallback, which costs more than the rest of a frame.
        font.family: Kit.emojiFace
        font.pixelSize: 14
        anchors { left: parent.right; top: parent.top; leftMargin: -6 }
    }
    Rectangle {
        id: sayBox
        objectName: "say"
        property string tags: "say" + (fig.say.charAt(0) === "=" ? " native" : "")
        visible: fig.say !== "" && fig.sayShown
        x: fig.inside(width)
        anchors { bottom: parent.top; bottomMargin: fig.req !== "" ? 34 : 4 }
        width: Math.min(160, sayText.implicitWidth + 14)
        height: sayText.implicitHeight + 8
        radius: 8
        color: "white"
        border.color: "#33121a33"
        z: 1000
        Text {
            id: sayText
            anchors.centerIn: parent
            width: Math.min(146, implicitWidth)
            text: fig.say === "" ? "" : fig.say.charAt(0) === "=" ? fig.say.substring(1) : T.t(fig.say)
            font.pixelSize: 11
            wrapMode: Text.Wrap
            color: Kit.navy
        }
    }

    // The request bubble: press to serve.
    property alias bubbleItem: bubble
    Rectangle {
        id: bubble
        objectName: "bubble"
        property string tags: "bubble k-" + fig.req + (fig.urgent ? " urgent" : "") + (fig.more !== "" || fig.chain ? " combo" : "")
        visible: fig.req !== ""
        x: fig.inside(width)
        anchors { bottom: parent.top; bottomMargin: 2 }
        width: content.implicitWidth + 12
        height: 30
        radius: 10
        color: fig.urgent ? "#ffe2da" : "white"
        border.width: 2
        border.color: fig.urgent ? Kit.coral : Kit.amber
        activeFocusOnTab: visible
        FocusRing {}
        Accessible.role: Accessible.Button
        Accessible.name: fig.req === "help" ? T.t("cust.help") : T.t("item." + fig.req)
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 2
            Text { visible: fig.req === "help"; text: "?"; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 18; color: Kit.navy }
            Img { visible: fig.req !== "help" && fig.req !== ""; name: fig.req !== "help" && fig.req !== "" ? "it_" + fig.req : ""; width: 20; height: 20 }
            Img { visible: fig.more !== ""; name: fig.more !== "" ? "it_" + fig.more : ""; width: 16; height: 16 }
            Text { visible: fig.chain; text: "×2"; font.pixelSize: 11; color: Kit.coral }
        }
        Rectangle {
            anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
            height: 3
            radius: 2
            width: (parent.width - 4) * Math.max(0, fig.progress) / 100
            color: fig.urgent ? Kit.coral : Kit.teal
        }
        MouseArea { anchors.fill: parent; anchors.margins: -4; onPressed: fig.screen.tapFigure(fig) }
        Keys.onPressed: (e) => { if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) { e.accepted = true; fig.screen.tapFigure(fig) } }
    }

    // Staff and the delivery driver are not tap targets: a press goes through them to what they
    // stand over (a temperature button, a stain).
    MouseArea {
        anchors.fill: parent
        z: -1
        enabled: fig.kind < 2
        onPressed: fig.screen.tapFigure(fig)
    }
}
