import QtQuick
import Rigging

// The main menu: every section, two calculators directly, and the store.
// Its top bar is inert; its bottom bar still leads to terms and locations.
SectionMenu {
    id: menu
    objectName: "menuMain"
    topBar: "agree"

    MenuEntry { skin: "btnChain"; target: "menuChain" }
    MenuEntry { skin: "btnHoists"; target: "menuHoists" }
    MenuEntry { skin: "btnRiggingHardware"; target: "menuRiggingHardware" }
    MenuEntry { skin: "btnSynthRoundSlings"; target: "menuSynthRoundSlings" }
    MenuEntry { skin: "btnWebSlings"; target: "menuSynthWebSlings" }
    MenuEntry { skin: "btnWireRope"; target: "menuWireRope" }
    MenuEntry { skin: "btnInspectionCriteria"; target: "menuInspectionCriteria" }
    MenuEntry { skin: "btnDefinitions"; target: "Definitions" }
    MenuEntry { skin: "btnOPOperatingPracticesLoadControl"; target: "menuOperatingPracticesLoadControl" }
    MenuEntry { skin: "btnVolumeWeight"; target: "menuVolumeWeight" }
    MenuEntry { skin: "btnCenterOfGravity"; target: "utilCenterOfGravity" }
    MenuEntry { skin: "btnCalculators"; target: "menuCalculators" }
    MenuEntry { skin: "btnCapacities"; target: "utilCapacities" }
    MenuEntry {
        skin: "btnShopNow"
        onClicked: menu.callURL(App.storeUrl)
    }

    // Hands a web address to the system's browser; the menu stays on screen.
    function callURL(url) { App.openLink(url) }
}
