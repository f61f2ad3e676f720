import QtQuick
import Pirel

// Catch the Eggs: eggs, drinks and mops fall onto the snack bar's floor; the basket follows the
// pointer along the bottom. Left and Right move it a step.
Item {
    id: game
    required property var session
    readonly property var st: session.state || ({})
    readonly property var drops: st.drops || []
    property string status: String(st.points || 0)
    // The keys that play it, shown on the Start panel ("Space" is said in the player's language).
    readonly property string keys: "← →"
    readonly property real dropSize: Math.round(Math.min(width * 0.12, 48))
    readonly property real basketW: Math.round(width * 0.24)
    readonly property real step: 0.1
    implicitHeight: Math.round(Math.min(width * 0.85, 340))

    function pieceAt(i) { return i === 0 ? basket : null }
    function follow(mx, my) { game.session.input("move", -1, mx / width, my / height) }

    Keys.onPressed: (event) => {
        const d = event.key === Qt.Key_Left ? -1 : event.key === Qt.Key_Right ? 1 : 0
        if (d === 0) return
        event.accepted = true
        game.session.input("move", -1, (st.basket || 0.5) + d * step, 0.9)
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#E4F3F4" }
            GradientStop { position: 1; color: Kit.cream }
        }
        border.width: 2
        border.color: "#22121a33"
    }
    // The floor the basket runs along.
    Rectangle {
        x: 2
        width: parent.width - 4
        y: parent.height * 0.95
        height: parent.height * 0.05 - 2
        radius: 10
        color: "#33A0522D"
    }

    // A fixed set of places; the drops in the air fill the first ones each frame.
    Repeater {
        model: 16
        Item {
            required property int index
            readonly property var d: game.drops[index]
            objectName: "drop"
            property string tags: "drop " + (d ? d.kind : "none")
            visible: !!d
            width: game.dropSize
            height: game.dropSize
            x: d ? d.x * game.width - width / 2 : 0
            y: d ? d.y * game.height - height / 2 : 0
            // A mop carries a warning ring so it reads as danger at a glance.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: width / 2
                visible: !!parent.d && parent.d.kind === "mop"
                color: "#33E76F51"
                border.width: 2
                border.color: Kit.coral
            }
            Img {
                anchors.fill: parent
                name: !parent.d ? "" : parent.d.kind === "mop" ? "it_broom" : parent.d.kind === "drink" ? "it_sikhye" : "it_egg"
            }
        }
    }

    Img {
        id: basket
        objectName: "basket"
        property string tags: "basket"
        name: "room_snack"
        width: game.basketW
        height: Math.round(game.basketW * 0.7)
        x: (game.st.basket || 0.5) * game.width - width / 2
        // Its rim sits at the top of the band where drops land in it.
        y: game.height * (game.st.catchTop || 0.82) - height * 0.2
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: (mouse) => game.session.input("press", -1, mouse.x / width, mouse.y / height)
        onPositionChanged: (mouse) => game.follow(mouse.x, mouse.y)
    }
}
