import QtQuick
import Rigging

SectionMenu {
    objectName: "menuVolumeWeight"

    MenuEntry { skin: "btnVWBox"; target: "vwBox" }
    MenuEntry { skin: "btnVWBoxHollow"; target: "vwBoxHollow" }
    MenuEntry { skin: "btnVWCylinder"; target: "vwCylinder" }
    MenuEntry { skin: "btnVWCylinderHollow"; target: "vwCylinderHollow" }
    MenuEntry { skin: "btnVWIBeam"; target: "vwiBeam" }
    MenuEntry { skin: "btnVWCone"; target: "vwCone" }
    MenuEntry { skin: "btnVWConeHollow"; target: "vwConeHollow" }
    MenuEntry { skin: "btnVWSphere"; target: "vwSphere" }
    MenuEntry { skin: "btnVWSphereHollow"; target: "vwSphereHollow" }
}
