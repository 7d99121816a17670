import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Rigging

// The window and the screen stack. Only the top screen exists; App holds the
// names and tells this view which screen to build next.
Window {
    id: win
    objectName: "mainWindow"
    width: App.initialWindowSize.width
    height: App.initialWindowSize.height
    visible: true
    color: Theme.appBackground
    title: qsTr("Rigging Reference")

    readonly property real unit: App.appScale(win)

    Item {
        id: host
        objectName: "screenHost"
        width: win.width / win.unit
        height: win.height / win.unit
        scale: win.unit
        transformOrigin: Item.TopLeft
        focus: true

        StackView {
            id: stack
            objectName: "screenStack"
            anchors.fill: parent
            initialItem: App.initialUrl
            // Every push and pop replaces the top item: the covered screen is
            // discarded and rebuilt from its name when it is shown again.
            replaceEnter: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: App.fadeDuration }
            }
            replaceExit: Transition {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: App.fadeDuration }
            }
            onBusyChanged: App.busy = busy
        }

        // Swallows taps while a cross-fade runs, so a double tap pushes once.
        MouseArea {
            objectName: "transitionGuard"
            anchors.fill: parent
            enabled: stack.busy
            hoverEnabled: enabled
            acceptedButtons: Qt.AllButtons
            z: 1000
        }

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                // Deeper screens never close the app; the last one leaves it to the system.
                if (App.stack.length > 1) {
                    App.back()
                    event.accepted = true
                }
            }
        }
    }

    Connections {
        target: App
        function onShowScreen(url) {
            stack.replace(null, url)
            host.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        App.fadeDuration = 250
        App.listenOn(host)
    }
}
