import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwCylinder"
    graphic: "vwCylinderDiameter"
    txt1: "<h2>Cylinder</h2>A solid round bar or drum, standing or lying. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "d"; caption: "Diameter"; diagram: "vwCylinderDiameter"; tickName: "cdComplete" },
        DimensionRow { prefix: "h"; caption: "Height or length"; diagram: "vwCylinderHeight"; tickName: "chComplete" }
    ]
}
