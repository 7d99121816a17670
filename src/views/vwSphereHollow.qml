import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwSphereHollow"
    graphic: "vwSphereHollowDiameter"
    txt1: "<h2>Hollow sphere</h2>A hollow ball, such as a tank. Give the outside diameter and the wall thickness; a wall thicker than half the diameter is set back to 0. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "d"; caption: "Outside diameter"; diagram: "vwSphereHollowDiameter" },
        DimensionRow { prefix: "t"; caption: "Wall thickness"; diagram: "vwSphereHollowThickness" }
    ]
}
