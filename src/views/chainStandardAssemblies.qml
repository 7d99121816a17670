import QtQuick
import Rigging

ReferenceScreen {
    id: screen
    objectName: "chainStandardAssemblies"

    property string txt1: "<h2>Standard Chain Assemblies</h2>"
        + "<p>A chain sling is built from a master link that goes on the crane hook, one to four legs of alloy chain, "
        + "coupling links that join the parts, and a hook or link at the foot of each leg. Every part must be alloy "
        + "and rated for the chain's grade and size.</p>"
        + "<p>The code on the tag names the build. The first letter gives the legs (S, D, T or Q), the second the "
        + "master link (O for oblong), the third the bottom fitting (S sling hook, G grab hook, F foundry hook). "
        + "So a DOS sling has two legs, an oblong master link and sling hooks.</p>"
        + "<p>Rate the sling by its legs and leg angle from the Grade 80 and Grade 100 chart; a 4-leg sling is rated "
        + "on three legs. All legs of one sling must have the same length.</p>"

    RichBlock { objectName: "txt1"; body: screen.txt1 }
    Picture { asset: "chain/standardAssemblies.gif" }
    Picture { asset: "chain/assemblyCodes.gif" }
}
