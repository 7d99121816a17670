import QtQuick
import QtQuick.Window
import Rigging

// The splash screen. 2.5 s after it is built, or at a tap on the artwork,
// it reads the stored terms flag and opens the main menu or the terms gate,
// exactly once per instance. The first one of a run computes the scale.
Rectangle {
    id: home
    objectName: "Home"
    color: Theme.appBackground
    width: parent ? parent.width / homeScale : 0
    height: parent ? parent.height / homeScale : 0
    scale: homeScale
    transformOrigin: Item.TopLeft

    property real homeScale: 1
    property bool opened: false
    readonly property var win: Window.window

    Timer {
        id: delay
        objectName: "splashDelay"
        interval: 2500
        onTriggered: home.loadMenu()
    }

    SplashPage {
        id: splash
        scale: 0.6
        anchors.centerIn: parent
        MouseArea {
            anchors.fill: parent
            onClicked: home.clickedForMenu()
        }
    }

    function openNext() {
        if (opened)
            return
        delay.stop()
        opened = App.push(App.termsAccepted() ? "menuMain" : "AgreeToTerms")
    }
    function loadMenu() { openNext() }
    function clickedForMenu() { openNext() }

    // Once per run, when the splash first stands in the window.
    function resize() {
        if (Globals.runOnce || !win)
            return
        App.computeScaleOnce(win)
        homeScale = Globals.scaleAmt
    }
    onWinChanged: resize()

    Component.onCompleted: {
        delay.start()
        resize()
    }
}
