import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwBox"
    graphic: "vwBoxLength"
    txt1: "<h2>Box</h2>A solid block. For a wedge, also give the second width: the calculator then uses the average of the two widths. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "l"; caption: "Length"; diagram: "vwBoxLength" },
        DimensionRow { prefix: "tw"; caption: "Width"; diagram: "vwBoxWidth" },
        DimensionRow { prefix: "h"; caption: "Height"; diagram: "vwBoxHeight" },
        DimensionRow { prefix: "wg"; caption: "Second width (wedge only)"; diagram: "vwBoxWedge" }
    ]
}
