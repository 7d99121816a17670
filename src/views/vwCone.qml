import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwCone"
    graphic: "vwConeTopDiameter"
    txt1: "<h2>Cone</h2>A cone, or a cone cut flat at the top. Leave the top diameter empty for a pointed cone. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "td"; caption: "Top diameter (empty for a point)"; diagram: "vwConeTopDiameter" },
        DimensionRow { prefix: "bd"; caption: "Bottom diameter"; diagram: "vwConeBottomDiameter" },
        DimensionRow { prefix: "h"; caption: "Height"; diagram: "vwConeHeight"; tickName: "chComplete" }
    ]
}
