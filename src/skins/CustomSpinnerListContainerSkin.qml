import QtQuick
import Rigging

// The frame of every spinner list: border, the band that marks the selected
// row, and a shadow over the list. Its sizes follow the authoring density
// class (160 in this app): radius 5, border 1, band 50.
Item {
    id: skin
    objectName: "CustomSpinnerListContainerSkin"
    property int authoringDensity: 160

    readonly property int cornerRadius: authoringDensity === 320 ? 10 : authoringDensity === 240 ? 8 : 5
    readonly property int borderThickness: authoringDensity === 320 ? 2 : 1
    readonly property int selectionIndicatorHeight: authoringDensity === 320 ? 100 : authoringDensity === 240 ? 75 : 50

    // Border art
    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: "transparent"
        border.width: skin.borderThickness
        border.color: Theme.secondaryText
        z: 3
    }
    // Selection indicator art
    Rectangle {
        objectName: "selectionIndicator"
        anchors.verticalCenter: parent.verticalCenter
        x: skin.borderThickness
        width: parent.width - 2 * skin.borderThickness
        height: skin.selectionIndicatorHeight
        color: Qt.rgba(0, 0.196, 0.451, 0.08)
        border.width: 1
        border.color: Theme.navy
        z: 2
    }
    // Shadow art: the rows fade toward the top and bottom edges.
    Rectangle {
        objectName: "shadow"
        anchors.fill: parent
        anchors.margins: skin.borderThickness
        radius: skin.cornerRadius
        z: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.22) }
            GradientStop { position: 0.3; color: Qt.rgba(0, 0, 0, 0.0) }
            GradientStop { position: 0.7; color: Qt.rgba(0, 0, 0, 0.0) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.22) }
        }
    }
}
