import QtQuick
import Rigging

ReferenceScreen {
    id: screen
    objectName: "synthArmorPads"

    readonly property string txt1: "<h2>Armor pads</h2><p>An armor pad is a rigid, ribbed pad that sits between the sling and the load. A hard pad can hold the sling off the edge, which is one of the two ways tested cut protection works. The other is a cut-resistant layer, such as a cut sleeve.</p>"
    readonly property string txt2: "<h2>Use them well</h2><ul><li>Match the pad to the edge, the lifting point and the sling angle.</li><li>Keep the sling in the pad's channel so it cannot slide off.</li><li>No protection is cut-proof: make a trial lift and inspect.</li><li>Take a cracked or damaged pad out of service, or send it back to the maker for repair.</li></ul>"

    RichBlock { body: screen.txt1 }
    Picture { asset: "slings/armorPadsPhoto.jpg" }
    RichBlock { body: screen.txt2 }
}
