import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwCylinderHollow"
    graphic: "vwCylinderHollowDiameter"
    txt1: "<h2>Hollow cylinder</h2>A pipe or tube. Give the outside diameter and the wall thickness; a wall as thick as half the diameter or more is set back to 0. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "d"; caption: "Outside diameter"; diagram: "vwCylinderHollowDiameter"; tickName: "cdComplete" },
        DimensionRow { prefix: "h"; caption: "Height or length"; diagram: "vwCylinderHollowHeight"; tickName: "chComplete" },
        DimensionRow { prefix: "t"; caption: "Wall thickness"; diagram: "vwCylinderHollowThickness"; tickName: "ctComplete" }
    ]
}
