import QtQuick
import QtQuick.Layouts
import Pirel

// "Today's Ledger": the stars, the goal box, the rows, the new card, the celebrity's verdict, the
// first reviews with their reply buttons, and Share / To Evening. Its dialog cannot be dismissed.
ColumnLayout {
    id: sheet
    // What Evening.endDay returned.
    property var report: ({})
    property Item modal: null
    signal toEvening()
    signal share()

    objectName: "results"
    property string tags: "results"
    spacing: 10

    Text {
        Layout.fillWidth: true
        text: sheet.report.title || ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 26
        color: Kit.navy
    }

    // Three stars that resolve one after another, lit up to the day's rating.
    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 0
        Accessible.name: T.t("res.rating")
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: T.t("res.rating")
            font.pixelSize: 13
            color: "#6b6f82"
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Repeater {
                model: 3
                Text {
                    id: star
                    required property int index
                    // "", then "on" or "off" once resolved.
                    property string state_: ""
                    objectName: "rs-star"
                    property string tags: "rs-star" + (state_ ? " " + state_ : "")
                    text: "★"
                    font.pixelSize: 44
                    color: state_ === "on" ? Kit.amber : "#D9D2C5"
                    opacity: state_ === "off" ? 0.55 : 1
                    scale: state_ === "on" ? 1 : 0.9
                    Behavior on scale { NumberAnimation { duration: Kit.dur(220); easing.type: Easing.OutBack } }
                    Timer {
                        running: true
                        interval: 500 + 380 * star.index
                        onTriggered: {
                            if (star.index < (sheet.report.stars || 0)) {
                                star.state_ = "on"
                                Kit.sound("star", star.index)
                                Kit.vibrate(20)
                                Kit.burst(star, "gold", 8)
                            } else {
                                star.state_ = "off"
                            }
                        }
                    }
                }
            }
        }
    }

    // What pulled the mood down most, on a day below three stars.
    Text {
        objectName: "res-why"
        visible: !!sheet.report.why
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: sheet.report.why || ""
        font.pixelSize: 14
        color: Kit.wood
    }

    // The goal box: met or not, the goal itself, a free-play reward and a note.
    Rectangle {
        readonly property var goal: sheet.report.goal || ({})
        objectName: "res-goal"
        property string tags: "res-goal " + (goal.ok ? "ok" : "fail")
        Layout.fillWidth: true
        implicitHeight: goalCol.implicitHeight + 20
        radius: 14
        color: goal.ok ? "#DDF1EE" : "#FBE3DE"
        border.color: goal.ok ? Kit.teal : Kit.coral
        ColumnLayout {
            id: goalCol
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: parent.parent.goal.head || ""
                wrapMode: Text.Wrap
                font.pixelSize: 16
                font.bold: true
                color: parent.parent.goal.ok ? "#1E7268" : Kit.danger
            }
            Text {
                Layout.fillWidth: true
                text: parent.parent.goal.text || ""
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Kit.ink
            }
            Text {
                objectName: "res-bonus"
                Layout.fillWidth: true
                visible: text !== ""
                text: parent.parent.goal.bonus || ""
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.bold: true
                color: "#1E7268"
            }
            Text {
                objectName: "res-note"
                Layout.fillWidth: true
                visible: text !== ""
                text: parent.parent.goal.note || ""
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: "#6b6f82"
            }
        }
    }

    ColumnLayout {
        objectName: "res-rows"
        Layout.fillWidth: true
        spacing: 5
        Repeater {
            model: sheet.report.rows || []
            ReportRow {
                required property var modelData
                Layout.fillWidth: true
                entry: modelData
            }
        }
    }

    // The story card won today.
    Rectangle {
        readonly property var cardInfo: sheet.report.card || null
        visible: cardInfo !== null
        objectName: "res-card"
        property string tags: "res-card"
        Layout.fillWidth: true
        implicitHeight: visible ? cardRow.implicitHeight + 20 : 0
        radius: 14
        color: "#FFF1D6"
        border.color: Kit.amber
        RowLayout {
            id: cardRow
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 10
            Img {
                objectName: "res-card-img"
                name: parent.parent.cardInfo ? parent.parent.cardInfo.image : ""
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: cardRow.parent.cardInfo ? cardRow.parent.cardInfo.head : ""
                    wrapMode: Text.Wrap
                    font.family: T.display; font.weight: T.displayWeight
                    font.pixelSize: 17
                    color: Kit.wood
                }
                Text {
                    Layout.fillWidth: true
                    text: cardRow.parent.cardInfo ? cardRow.parent.cardInfo.title : ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    color: Kit.ink
                }
            }
        }
    }

    // The celebrity's verdict.
    Rectangle {
        readonly property var celeb: sheet.report.celeb || ({})
        visible: !!celeb.id
        objectName: "celeb-card"
        property string tags: "celeb-card v-" + (celeb.verdict || "")
        Layout.fillWidth: true
        implicitHeight: visible ? celebRow.implicitHeight + 20 : 0
        radius: 14
        color: celeb.verdict === "rec" ? "#DDF1EE" : celeb.verdict === "bad" ? "#FBE3DE" : "#EFEDE8"
        RowLayout {
            id: celebRow
            readonly property var celeb: parent.celeb
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 10
            Img { name: celebRow.celeb.face || ""; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { Layout.fillWidth: true; text: celebRow.celeb.name || ""; wrapMode: Text.Wrap; font.pixelSize: 13; color: "#4a5270" }
                Text { Layout.fillWidth: true; text: celebRow.celeb.head || ""; wrapMode: Text.Wrap; font.family: T.display; font.weight: T.displayWeight; font.pixelSize: 16; color: Kit.navy }
                Text {
                    Layout.fillWidth: true
                    text: celebRow.celeb.effect || ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.bold: true
                    color: celebRow.celeb.verdict === "rec" ? "#1E7268" : celebRow.celeb.verdict === "bad" ? Kit.danger : "#6b6f82"
                }
            }
        }
    }

    Text {
        visible: (sheet.report.reviews || []).length > 0
        Layout.topMargin: 4
        text: T.t("rev.today")
        font.family: T.display; font.weight: T.displayWeight
        font.pixelSize: 18
        color: Kit.navy
    }
    Repeater {
        model: sheet.report.reviews || []
        ReviewCard {
            required property var modelData
            Layout.fillWidth: true
            review: modelData
            withReply: true
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 10
        PressButton {
            tags: "res-share"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: T.t("ui.share")
            onActivated: sheet.share()
        }
        PressButton {
            tags: "res-continue"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            variant: "primary"
            text: T.t("res.continue")
            onActivated: sheet.toEvening()
        }
    }
}
