import QtQuick
import Rigging

SectionMenu {
    objectName: "menuSynthRoundSlings"
    // Never shown: the title bar is hidden.
    readonly property string title: "Synthetic Round Slings"

    MenuEntry { skin: "btnSynthPolyRoundSlings"; target: "synthRoundSlings" }
    MenuEntry { skin: "btnSynthPellquartPolyRoundSlings"; target: "synthPellquartSlings" }
    MenuEntry { skin: "btnSynthSinglePathPolyRoundSlings"; target: "synthSinglePathSlings" }
    MenuEntry { skin: "btnSynthDuoclinePolyRoundSlings"; target: "synthDuoclineSlings" }
    MenuEntry { skin: "btnSynthDuocline2PolyRoundSlings"; target: "synthDuocline2Slings" }
    MenuEntry { skin: "btnSynthDuoclineEyePolyRoundSlings"; target: "synthDuoclineEyeSlings" }
    MenuEntry { skin: "btnSynthRimshadowPads"; target: "synthRimshadowPads" }
    MenuEntry { skin: "btnSynthArmorPads"; target: "synthArmorPads" }
    MenuEntry { skin: "btnSynthRimshadowSleeves"; target: "synthRimshadowSleeves" }
    MenuEntry { skin: "btnSynthShacklePinPads"; target: "synthShacklePinPads" }
}
