import QtQuick
import Rigging

// Picture only: no text block.
ReferenceScreen {
    objectName: "opLoadControl"

    Picture { asset: "safety/loadControl.gif" }
}
