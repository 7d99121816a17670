import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwiBeam"
    graphic: "vwiBeamLength"
    txt1: "<h2>I-beam</h2>Two flanges of the same width joined by a web. The height is the overall height, flanges included. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "l"; caption: "Length"; diagram: "vwiBeamLength" },
        DimensionRow { prefix: "tw"; caption: "Flange width"; diagram: "vwiBeamWidth"; tickName: "wComplete" },
        DimensionRow { prefix: "h"; caption: "Overall height"; diagram: "vwiBeamHeight" },
        DimensionRow { prefix: "tf"; caption: "Top flange thickness"; diagram: "vwiBeamTopFlange" },
        DimensionRow { prefix: "bf"; caption: "Bottom flange thickness"; diagram: "vwiBeamBottomFlange" },
        DimensionRow { prefix: "wt"; caption: "Web thickness"; diagram: "vwiBeamWebThickness" }
    ]
}
