import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwSphere"
    graphic: "vwSphereDiameter"
    rowTaps: false
    txt1: "<h2>Sphere</h2>A solid ball."
    rows: [
        DimensionRow { prefix: "d"; caption: "Diameter"; diagram: "vwSphereDiameter" }
    ]
}
