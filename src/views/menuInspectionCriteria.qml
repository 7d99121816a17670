import QtQuick
import Rigging

SectionMenu {
    objectName: "menuInspectionCriteria"
    // Never displayed.
    property string title: "Inspection Criteria"

    MenuEntry { skin: "btnInspSynth"; target: "inspectionSynthetic" }
    MenuEntry { skin: "btnInspWireRope"; target: "inspectionWireRope" }
}
