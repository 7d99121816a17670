import QtQuick
import QtQuick.Controls.Basic
import Rigging

// A menu entry: a push button that wears the skin named by `skin` (a file of
// components/) and pushes `target`. The skin draws everything; the button's
// own label is never shown. The touch area is at least Theme.minTouch high.
Button {
    id: entry
    property string skin
    property string target
    readonly property Item skinItem: skinLoader.item
    objectName: skin + "Entry"

    hoverEnabled: true
    padding: 0
    implicitWidth: skinLoader.item ? Math.max(skinLoader.item.width, Theme.minTouch) : Theme.contentWidth
    implicitHeight: skinLoader.item ? Math.max(skinLoader.item.height + Theme.menuSpacing, Theme.minTouch) : Theme.minTouch
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Accessible.name: skinLoader.item ? skinLoader.item.caption : ""

    contentItem: Item {}
    background: Item {
        Loader {
            id: skinLoader
            anchors.centerIn: parent
            source: entry.skin ? "qrc:/qt/qml/Rigging/components/" + entry.skin + ".qml" : ""
            onLoaded: item.host = entry
        }
    }

    onClicked: if (target) App.push(target)
}
