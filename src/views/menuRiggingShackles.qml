import QtQuick
import Rigging

SectionMenu {
    objectName: "menuRiggingShackles"
    // Never displayed: the frame has no title bar.
    readonly property string title: "Shackles"

    MenuEntry { skin: "btnRiggingShacklesScrewPinAnchor"; target: "riggingShacklesScrewPinAnchor" }
    MenuEntry { skin: "btnRiggingShacklesBoltType"; target: "riggingShacklesBoltType" }
    MenuEntry { skin: "btnRiggingShacklesAlloyScrewPinAnchor"; target: "riggingShacklesAlloyScrewPinAnchor" }
    MenuEntry { skin: "btnRiggingShacklesWideBody"; target: "riggingShacklesWideBody" }
}
