import QtQuick
import QtQuick.Controls.Basic
import Rigging

// A spinner list: always one item selected; `userChanged` reports only a change
// of selection made by the user, never one the program makes with setIndex().
// Every spinner list of the app wears CustomSpinnerListContainerSkin here.
Item {
    id: root
    // An array of records; `textRole` names the field each row shows.
    property var model: []
    property string textRole: "text"
    readonly property alias currentIndex: tumbler.currentIndex
    readonly property var currentItem: model && tumbler.currentIndex >= 0 ? model[tumbler.currentIndex] : undefined
    readonly property alias tumbler: tumbler
    readonly property Item frameSkin: frame.item
    property int rowHeight: frame.item ? frame.item.selectionIndicatorHeight : 50
    property int visibleRows: 3
    property int fontSize: Theme.labelSize
    signal userChanged(int index)

    property bool _programmatic: true

    implicitWidth: Theme.contentWidth
    implicitHeight: rowHeight * visibleRows

    function setIndex(i) {
        _programmatic = true
        tumbler.currentIndex = i
        _programmatic = false
    }

    Rectangle { anchors.fill: parent; color: "white"; radius: 5 }

    Tumbler {
        id: tumbler
        objectName: "spinnerTumbler"
        anchors.fill: parent
        model: root.model
        visibleItemCount: root.visibleRows
        wrap: false
        delegate: Text {
            required property var modelData
            required property int index
            text: modelData[root.textRole] !== undefined ? modelData[root.textRole] : modelData
            width: tumbler.width
            height: root.rowHeight
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.bold: index === tumbler.currentIndex
            color: Theme.bodyText
            elide: Text.ElideRight
            leftPadding: 10
            rightPadding: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2 + 0.5)
        }
        onCurrentIndexChanged: if (!root._programmatic) root.userChanged(currentIndex)
    }

    Loader {
        id: frame
        anchors.fill: parent
        source: "qrc:/qt/qml/Rigging/skins/CustomSpinnerListContainerSkin.qml"
    }

    Component.onCompleted: _programmatic = false
}
