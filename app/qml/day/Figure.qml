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
    required property int look
    required property int index
    property Item screen: null
    // The sprite layer; Day.crowd draws the figure in one of its bands.
    property Item spriteLayer: null
    // Set by the day screen's declutter pass: a speech bubble or name label that would cover a
    // request bubble, a room's name row or another one already shown stays hidden for now.
    property bool sayShown: true
    property bool labelShown: true
    readonly property Item sayItem: sayLoader.item
    readonly property Item labelItem: nameLoader.item

    // The x (in the figure) that centres something `w` wide over the figure but keeps it inside the
    // sprite layer, so nothing hangs off the window's edges.
    function inside(w) {
        const layerW = spriteLayer ? spriteLayer.width : 1e6
        return Math.max(2 - x, Math.min(layerW - 2 - x - w, (width - w) / 2))
    }

    objectName: kind < 0 ? "" : kind <= 1 ? "cust" : "npc"
    property alias tags: fig.ftags
    // Day.crowd places, stacks (raised for a request bubble or speech) and hides the figure itself.
    width: 30
    height: 42
    Component.onCompleted: Day.crowd.attach(index, fig, spriteLayer)

    // The parts below are made only while they show, and their loaders are hidden while empty so
    // they are not in the drawing at all: a busy day has well over a hundred figures, and every part
    // of each is walked whenever its figure moves and at every collection.

    // An angry guest fumes: a red glow behind it and a throbbing mark over its head.
    Loader {
        active: (fig.look & CrowdModel.Fume) !== 0
        visible: active
        z: -1
        sourceComponent: Item {
            Rectangle {
                x: -4
                y: -2
                width: fig.width + 8
                height: fig.height + 4
                radius: width / 2
                color: "#66E76F51"
            }
            Emoji {
                objectName: "fume"
                text: "💢"
                pixelSize: 13
                x: fig.width - width + 8
                y: -8
                SequentialAnimation on scale {
                    running: !Kit.reducedMotion
                    loops: Animation.Infinite
                    NumberAnimation { to: 1.35; duration: 260 }
                    NumberAnimation { to: 1; duration: 260 }
                }
            }
        }
    }

    Img {
        id: body
        objectName: "cu-body"
        anchors.fill: parent
        name: fig.pic
        mirror: fig.flip
        rotation: (fig.look & CrowdModel.Lie) !== 0 ? -80 : 0
        opacity: (fig.look & CrowdModel.Bye) !== 0 ? 0.3 : 1
    }
    Loader {
        active: (fig.look & CrowdModel.Hat) !== 0
        visible: active
        sourceComponent: Emoji {
            text: "🐑"
            pixelSize: 10
            x: (fig.width - width) / 2
            y: -6
        }
    }
    Loader {
        id: nameLoader
        active: fig.label !== ""
        visible: active && fig.labelShown
        sourceComponent: Text {
            objectName: "npc-tag"
            x: fig.inside(width)
            y: fig.height
            text: fig.label.charAt(0) === "=" ? fig.label.substring(1) : T.t(fig.label)
            textFormat: Text.PlainText
            font.pixelSize: 9
            color: Kit.navy
        }
    }
    Loader {
        active: fig.emote !== ""
        visible: active
        sourceComponent: Emoji {
            objectName: "emote"
            text: fig.emote
            pixelSize: 14
            x: fig.width - 6
        }
    }
    Loader {
        id: sayLoader
        active: fig.say !== ""
        visible: active && fig.sayShown
        z: 1000
        sourceComponent: Rectangle {
            objectName: "say"
            property string tags: "say" + (fig.say.charAt(0) === "=" ? " native" : "")
            x: fig.inside(width)
            y: -height - (fig.req !== "" ? 34 : 4)
            // The words are laid out once, wrapped at the widest a bubble goes; the bubble then fits
            // its widest line (asking for the text's natural width lays it out a second time).
            width: Math.ceil(sayText.contentWidth) + 14
            height: sayText.contentHeight + 8
            radius: 8
            color: "white"
            border.color: "#33121a33"
            Text {
                id: sayText
                x: 7
                anchors.verticalCenter: parent.verticalCenter
                width: 146
                text: fig.say === "" ? "" : fig.say.charAt(0) === "=" ? fig.say.substring(1) : T.t(fig.say)
                font.pixelSize: 11
                wrapMode: Text.Wrap
                color: Kit.navy
            }
        }
    }

    // The request bubble: press to serve.
    readonly property Item bubbleItem: bubbleLoader.item
    Loader {
        id: bubbleLoader
        active: fig.req !== ""
        visible: active
        sourceComponent: Item {
            id: bubble
            objectName: "bubble"
            property string tags: "bubble k-" + fig.req + (fig.urgent ? " urgent" : "") + (fig.more !== "" || fig.chain ? " combo" : "")
            x: fig.inside(width)
            y: -height - 2
            width: face.implicitWidth
            height: face.implicitHeight
            activeFocusOnTab: true
            // A busy day shows a request bubble every few frames: what it shows is one painted
            // picture, and the focus ring is made only while it has the focus.
            BubbleFace {
                id: face
                anchors.fill: parent
                help: fig.req === "help"
                picture: fig.req !== "help" ? Platform.image("it_" + fig.req) : ""
                morePicture: fig.more !== "" ? Platform.image("it_" + fig.more) : ""
                chain: fig.chain
                urgent: fig.urgent
                markFont: Qt.font({ family: T.display, weight: T.displayWeight })
            }
            // The patience left, drawn square-ended: a rounded bar is painted anew for every step.
            Rectangle {
                x: 2
                y: parent.height - 5
                height: 3
                width: (parent.width - 4) * Math.max(0, fig.progress) / 100
                color: fig.urgent ? Kit.coral : Kit.teal
            }
            Loader {
                anchors.fill: parent
                active: bubble.activeFocus
                // The bubble's corners are 10 px round.
                sourceComponent: FocusRing { target: bubble; radius: 15 }
            }
            Accessible.role: Accessible.Button
            Accessible.name: fig.req === "help" ? T.t("cust.help") : T.t("item." + fig.req)
            MouseArea { anchors.fill: parent; anchors.margins: -4; onPressed: fig.screen.tapFigure(fig) }
            Keys.onPressed: (e) => { if (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) { e.accepted = true; fig.screen.tapFigure(fig) } }
        }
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
