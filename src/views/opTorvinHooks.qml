import QtQuick
import Rigging

ReferenceScreen {
    id: screen
    objectName: "opTorvinHooks"

    property string txt1: "<h2>Torvin Hooks</h2>"
        + "<p>Torvin eye, shank and swivel hoist hooks are made for wire rope and chain. "
        + "With a synthetic sling the assembly may carry less; ask the maker.</p>"
    property string txt2: "<p><b>Using a hook</b></p>"
        + "<ul><li>Seat the load in the bowl. A load on the point bends the hook open.</li>"
        + "<li>Never side-load, back-load or tip-load a hook.</li>"
        + "<li>The latch only keeps slack slings in. It never carries load.</li>"
        + "<li>Where a rule or the site requires a latch, fit one and keep it working.</li>"
        + "<li>More than two legs, or more than 90° between two legs? Gather them in a master link or a shackle first.</li></ul>"
    property string tellmarkeTxt: "<p><b>Tellmarke marks</b></p>"
        + "<p>Torvin hooks carry two small forged Tellmarke marks, one each side of the throat. "
        + "The distance between them shows at a glance whether the throat has opened since the hook was new. "
        + "If it has grown, inspect the hook further before any lift.</p>"
    property string fig1: "<p><b>Figure 1.</b> Remove a hook from service when:</p>"
        + "<ul><li>the throat has opened more than 5 % over new, up to 1/4 in, or past the maker's own limit;</li>"
        + "<li>wear exceeds 10 % of the original section or of the load pin;</li>"
        + "<li>it is bent or twisted out of its plane, or the tip is bent;</li>"
        + "<li>it has cracks, nicks or gouges;</li>"
        + "<li>a self-locking hook will not lock, or the latch will not close the throat.</li></ul>"
    property string finalTxt: "<p><b>Never repair a hook by heat</b></p>"
        + "<p>Never reshape a hook by welding, heating, burning or bending, and never drill or weld one without "
        + "the maker's written approval. A hook that works in frequent or pulsing load cycles needs a periodic crack "
        + "test of the hook and its threads, by magnetic particle or dye penetrant.</p>"
        + "<p>Inspect hooks every day before use. When in doubt, take the hook out of service and ask a qualified person.</p>"

    RichBlock { objectName: "txt1"; body: screen.txt1 }
    Picture { asset: "safety/hookHoistHooks.gif" }
    RichBlock { objectName: "txt2"; body: screen.txt2 }
    Picture { asset: "safety/hookFig2.gif" }
    Picture { asset: "safety/hookFig3to5.gif" }
    Picture { asset: "safety/tellmarkeLogo.gif" }
    RichBlock { objectName: "tellmarkeTxt"; body: screen.tellmarkeTxt }
    RichBlock { objectName: "fig1"; body: screen.fig1 }
    Picture { asset: "safety/hookFig1.gif" }
    RichBlock { objectName: "finalTxt"; body: screen.finalTxt }
}
