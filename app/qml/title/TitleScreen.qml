import QtQuick
import QtQuick.Layouts
import Pirel

// The title screen: night alley backdrop with rising steam, the logo (with the hidden cat), Continue
// or New Game, the language picker and the guide.
Item {
    id: title
    objectName: "title"
    property string tags: "title"
    anchors.fill: parent

    property int logoTaps: 0
    property bool catShown: Game.eggs.indexOf("cat") >= 0

    // Each logo tap puffs steam; exactly the seventh finds the cat.
    function tapLogo() {
        logoTaps += 1
        Kit.burst(logo, "steam", 4)
        if (logoTaps !== 7) {
            Kit.sound("tap")
            return
        }
        Kit.sound("meow")
        catShown = true
        if (Game.hasSave) {
            ScreenFlow.grantEgg("cat")
        } else {
            Game.catFoundEarly = true
            Kit.showToast(T.t("ee.cat"), "story", 3500)
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0b1026" }
            GradientStop { position: 0.6; color: Kit.navy }
            GradientStop { position: 1.0; color: "#2a2140" }
        }
    }
    Img {
        id: backdrop
        name: "title_bg"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 0
        sourceSize.height: Math.ceil(Math.max(height, width * 860 / 480))
    }
    // Darker at the top and bottom, where the texts sit.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#cc0b1026" }
            GradientStop { position: 0.38; color: "#330b1026" }
            GradientStop { position: 0.58; color: "#220b1026" }
            GradientStop { position: 1.0; color: "#e60b1026" }
        }
    }

    Repeater {
        model: 6
        SteamWisp {
            required property int index
            x: title.width * (0.12 + 0.155 * index) - width / 2
            y: title.height * 0.62
            delay: index * 830
            period: 5200 + (index % 3) * 700
            rise: title.height * 0.42
        }
    }

    ColumnLayout {
        id: head
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Math.round(parent.height * 0.1)
        width: Math.min(parent.width - 40, 440)
        spacing: 6

        Item {
            id: logo
            objectName: "logo"
            property string tags: "logo"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: logoText.implicitWidth
            implicitHeight: logoText.implicitHeight
            // A soft shadow keeps the logo readable over the moon and the sky.
            OutlinedText {
                x: logoText.x + 2
                y: logoText.y + 4
                width: logoText.width
                text: logoText.text
                font: logoText.font
                maxWidth: logoText.maxWidth
                edge: Text.Normal
                color: "#b30b1026"
            }
            OutlinedText {
                id: logoText
                anchors.centerIn: parent
                width: implicitWidth
                text: T.t("app.short")
                font.family: T.display; font.weight: T.displayWeight
                font.pixelSize: title.width < 400 ? 54 : 64
                maxWidth: head.width
                color: Kit.amber
                styleColor: "#5a2f10"
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: (mouse) => { mouse.accepted = true; title.tapLogo() }
            }
        }
        Text {
            id: subtitle
            objectName: "subtitle"
            Layout.fillWidth: true
            readonly property string plain: T.subtitle()
            visible: plain !== ""
            textFormat: Text.RichText
            text: Kit.displayText(plain, font.pixelSize)
            font.family: T.display; font.weight: T.displayWeight
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Kit.cream
        }
        Text {
            objectName: "tagline"
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: T.t("app.tagline")
            font.pixelSize: title.width < 400 ? 15 : 17
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "#E6FFF4E0"
            lineHeight: 1.15
        }
        Img {
            id: cat
            objectName: "ee_cat"
            property string tags: "ee_cat"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            name: "ee_cat"
            visible: title.catShown
        }
    }

    ColumnLayout {
        id: actions
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footer.top
        anchors.bottomMargin: Math.round(parent.height * 0.05)
        width: Math.min(parent.width - 56, 340)
        spacing: 14

        Text {
            objectName: "save-unreadable"
            Layout.fillWidth: true
            visible: Game.saveUnreadable
            text: T.t("ui.saveUnreadable")
            textFormat: Text.PlainText
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Kit.cream
        }
        PressButton {
            id: continueButton
            tags: "btn-continue primary big"
            Layout.fillWidth: true
            visible: Game.hasSave
            variant: "primary"
            big: true
            text: T.t("ui.continue")
            onActivated: ScreenFlow.continueGame()
        }
        PressButton {
            id: newButton
            tags: Game.hasSave ? "btn-new" : "btn-new primary big"
            Layout.fillWidth: true
            variant: Game.hasSave ? "plain" : "primary"
            big: !Game.hasSave
            text: T.t("ui.newGame")
            onActivated: ScreenFlow.newGame()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10
            LanguagePicker {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                dark: true
                onPicked: (code) => ScreenFlow.pickLanguageOnTitle(code)
            }
            PressButton {
                tags: "btn-guide"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                variant: "ghost"
                fontSize: 16
                implicitHeight: 46
                text: "📖 " + T.t("guide.title")
                onActivated: ScreenFlow.openGuide()
            }
        }
    }

    // The footer: the privacy note (the game sends nothing, so it is a note inside the game, not a
    // web page) and the version.
    Row {
        id: footer
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        spacing: 14
        Text {
            objectName: "privacy"
            property string tags: "privacy"
            text: T.t("ui.privacy")
            font.pixelSize: 13
            font.underline: true
            color: "#99FFF4E0"
            activeFocusOnTab: true
            Keys.onReturnPressed: ScreenFlow.openPrivacy()
            Keys.onSpacePressed: ScreenFlow.openPrivacy()
            FocusRing {}
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: ScreenFlow.openPrivacy()
            }
        }
        Text {
            objectName: "version"
            text: "v" + Game.version
            font.pixelSize: 13
            color: "#99FFF4E0"
        }
    }

    // The keyboard starts on the title's first button, so Enter continues (or begins) at once.
    Component.onCompleted: (Game.hasSave ? continueButton : newButton).forceActiveFocus()
}
