import QtQuick
import Rigging

SectionMenu {
    objectName: "menuRiggingHardware"
    // Never displayed: the frame has no title bar.
    readonly property string title: "Rigging Hardware"

    MenuEntry { skin: "btnRiggingTorvinClips"; target: "opTorvinClips" }
    MenuEntry { skin: "btnRiggingTorvinBrackvinClips"; target: "opTorvinBrackvinClips" }
    MenuEntry { skin: "btnRiggingShackles"; target: "menuRiggingShackles" }
    MenuEntry { skin: "btnRiggingEyeBoltsNutsSwivels"; target: "riggingEyeBoltsNutsSwivels" }
    MenuEntry { skin: "btnRiggingSwivelHoistRings"; target: "riggingSwivelHoistRings" }
    MenuEntry { skin: "btnRiggingEyeHooks"; target: "riggingEyeHooks" }
    MenuEntry { skin: "btnRiggingSwivelHooks"; target: "riggingSwivelHooks" }
    MenuEntry { skin: "btnRiggingTurnbuckles"; target: "riggingTurnbuckles" }
    MenuEntry { skin: "btnRiggingMasterLinks"; target: "riggingMasterLinks" }
    MenuEntry { skin: "btnRiggingConnectingLinks"; target: "riggingConnectingLinks" }
    MenuEntry { skin: "btnRiggingLatchKits"; target: "riggingLatchKits" }
    MenuEntry { skin: "btnRiggingMaltravine"; target: "riggingMaltravine" }
    MenuEntry { skin: "btnRiggingSlingHooks"; target: "menuRiggingSlingHooks" }
    MenuEntry { skin: "btnRiggingChokerHooks"; target: "riggingChokerHooks" }
    MenuEntry { skin: "btnRiggingFoundryHooks"; target: "riggingFoundryHooks" }
}
