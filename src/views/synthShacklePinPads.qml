import QtQuick
import Rigging

ReferenceScreen {
    id: screen
    objectName: "synthShacklePinPads"

    readonly property string txt1: "<h2>Shackle pin pads</h2><p>On a narrow shackle pin a roundsling bunches up and bends tightly. A pin pad fits over the pin and widens it, so the sling lies flat and bears evenly.</p>"
    readonly property string txt2: "<h2>Tips</h2><ul><li>For large roundslings, a wide-body shackle spreads the load in the same way.</li><li>Never force a sling eye over a pin wider than the eye's natural width.</li><li>Check the pad for cuts and wear each time, and retire it when damaged.</li></ul>"

    RichBlock { body: screen.txt1 }
    Picture { asset: "slings/shacklePinPads.jpg" }
    RichBlock { body: screen.txt2 }
}
