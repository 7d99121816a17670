import QtQuick
import Rigging

SectionMenu {
    objectName: "menuHoists"

    MenuEntry { skin: "btnHoistLeverHoist"; target: "hoistLeverHoist" }
    MenuEntry { skin: "btnHoistLeverPuller"; target: "hoistLeverPuller" }
    MenuEntry { skin: "btnHoistQBHandChainHoist"; target: "hoistQBHandChainHoist" }
    MenuEntry { skin: "btnHoistQDHandChainHoist"; target: "hoistQDHandChainHoist" }
}
