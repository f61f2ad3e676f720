import QtQuick
import Pirel

// The roulette's wheel: eight coloured segments clockwise from the top, each labelled at its centre.
// It turns by `angle` degrees; the pin stays with the sheet.
Item {
    id: wheel
    property var segments: []
    property real angle: 0
    readonly property real radius: width / 2

    objectName: "roul-wheel"
    property string tags: "roul-wheel"
    implicitHeight: width

    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: width / 2
        color: Kit.wood
        border.width: 3
        border.color: Kit.paleGold
    }

    Item {
        id: disc
        anchors.fill: parent
        rotation: wheel.angle

        Canvas {
            id: canvas
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                const r = width / 2
                ctx.reset()
                for (let i = 0; i < wheel.segments.length; ++i) {
                    // Canvas angles run clockwise from the right; segment 0 starts at the top.
                    const a0 = (i * 45 - 90) * Math.PI / 180
                    const a1 = ((i + 1) * 45 - 90) * Math.PI / 180
                    ctx.beginPath()
                    ctx.moveTo(r, r)
                    ctx.arc(r, r, r, a0, a1, false)
                    ctx.closePath()
                    ctx.fillStyle = wheel.segments[i].color
                    ctx.fill()
                    ctx.lineWidth = 2
                    ctx.strokeStyle = "rgba(255, 244, 224, 0.85)"
                    ctx.stroke()
                }
            }
            onWidthChanged: requestPaint()
            Component.onCompleted: requestPaint()
        }
        Connections {
            target: wheel
            function onSegmentsChanged() { canvas.requestPaint() }
        }

        Repeater {
            model: wheel.segments
            Item {
                id: seg
                required property var modelData
                required property int index
                readonly property real mid: index * 45 + 22.5
                readonly property real dist: wheel.radius * 0.6
                objectName: "roul-seg"
                property string tags: "roul-seg s" + index
                width: wheel.radius * 0.68
                height: wheel.radius * 0.42
                x: wheel.radius + dist * Math.sin(mid * Math.PI / 180) - width / 2
                y: wheel.radius - dist * Math.cos(mid * Math.PI / 180) - height / 2
                // Each label runs along its segment's middle, turned so that at rest none is upside down.
                rotation: mid - 90 + (mid > 180 ? 180 : 0)
                Text {
                    // Japanese and Chinese may break a line between any two characters, which would
                    // split an amount ("220,000ウォ" / "ン"): there each word keeps a line of its own
                    // and the label shrinks to fit instead.
                    readonly property bool cjk: T.lang === "ja" || T.lang.startsWith("zh")
                    anchors.fill: parent
                    text: cjk ? seg.modelData.label.replace(/ +/g, "\n") : seg.modelData.label
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: Math.max(10, Math.round(wheel.radius / 11))
                    // Dark text on the light segments, light on the dark ones.
                    color: seg.index === 4 || seg.index === 6 || seg.index === 0 ? Kit.navy : "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: cjk ? Text.NoWrap : Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                }
            }
        }
    }

    // The hub of the wheel.
    Rectangle {
        anchors.centerIn: parent
        width: wheel.radius * 0.28
        height: width
        radius: width / 2
        color: Kit.cream
        border.width: 3
        border.color: Kit.wood
        Text {
            anchors.centerIn: parent
            text: "♨"
            font.pixelSize: parent.width * 0.5
            color: Kit.coral
        }
    }

    // The fixed pin at the top, pointing down.
    Canvas {
        objectName: "roul-pin"
        width: 30
        height: 34
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.moveTo(2, 2)
            ctx.lineTo(width - 2, 2)
            ctx.lineTo(width / 2, height - 2)
            ctx.closePath()
            ctx.fillStyle = "#C8453A"
            ctx.fill()
            ctx.lineWidth = 3
            ctx.strokeStyle = "#FFF4E0"
            ctx.stroke()
        }
    }
}
