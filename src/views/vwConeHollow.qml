import QtQuick
import Rigging

ShapeScreen {
    objectName: "vwConeHollow"
    graphic: "vwConeHollowOuterTopDiameter"
    txt1: "<h2>Hollow cone</h2>A cone cut flat at the top with a hole through its middle, such as a hopper. An inner diameter wider than its outer one is set back to 0. Tap a row to see that size on the drawing."
    rows: [
        DimensionRow { prefix: "otd"; caption: "Outer top diameter"; diagram: "vwConeHollowOuterTopDiameter" },
        DimensionRow { prefix: "itd"; caption: "Inner top diameter"; diagram: "vwConeHollowInnerTopDiameter" },
        DimensionRow { prefix: "obd"; caption: "Outer bottom diameter"; diagram: "vwConeHollowOuterBottomDiameter" },
        DimensionRow { prefix: "ibd"; caption: "Inner bottom diameter"; diagram: "vwConeHollowInnerBottomDiameter" },
        DimensionRow { prefix: "h"; caption: "Height"; diagram: "vwConeHollowHeight" }
    ]
}
