import QtQuick
import Rigging

SectionMenu {
    objectName: "menuOperatingPracticesLoadControl"
    // Never displayed.
    property string title: "Operating Practices & Load Control"

    MenuEntry { skin: "btnOPOperatingPractices"; target: "opOperatingPractices" }
    MenuEntry { skin: "btnOPLoadControl"; target: "opLoadControl" }
    MenuEntry { skin: "btnOPTorvinClips"; target: "opTorvinClips" }
    MenuEntry { skin: "btnOPTorvinBrackvinClips"; target: "opTorvinBrackvinClips" }
    MenuEntry { skin: "btnOPTorvinShackles"; target: "opTorvinShackles" }
    MenuEntry { skin: "btnOPTorvinHooks"; target: "opTorvinHooks" }
    MenuEntry { skin: "btnOPTorvinForgedEyeBolts"; target: "opTorvinForgedEyeBolts" }
    MenuEntry { skin: "btnOPTorvinSwivelHoistRings"; target: "opTorvinSwivelHoistRings" }
    MenuEntry { skin: "btnOPTorvinChain"; target: "opTorvinChain" }
}
