import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwBoxHollow"
    graphic: "vwBoxLength"
    txt1: "<h2>Hollow box</h2>A box that is not solid all through. Give its outside sizes and the share of it that is solid material, in percent. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "l"; caption: "Length"; diagram: "vwBoxLength" },
        DimensionRow { prefix: "tw"; caption: "Width"; diagram: "vwBoxWidth" },
        DimensionRow { prefix: "h"; caption: "Height"; diagram: "vwBoxHeight" },
        PercentRow { caption: "Solid share of the box"; diagram: "vwBoxDensity" }
    ]
}
