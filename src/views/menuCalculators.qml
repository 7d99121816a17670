import QtQuick
import Rigging

SectionMenu {
    objectName: "menuCalculators"

    MenuEntry { skin: "btnUtilConversions"; target: "utilConversions" }
    MenuEntry { skin: "btnUtilDdRatio"; target: "utilDdRatio" }
    MenuEntry { skin: "btnUtilFleetAngle"; target: "utilFleetAngle" }
    MenuEntry { skin: "btnUtilResultantForce"; target: "utilResultantForce" }
}
