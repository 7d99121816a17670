import QtQuick
import Rigging

ReferenceScreen {
    id: screen
    objectName: "riggingSlingHooksCradle"

    readonly property string bullets: "<h2>Cradle sling hooks</h2><ul><li>A deep, rounded bowl cradles the chain or sling so it sits without pinching.</li><li>Rated with the Grade 100 chain of its size.</li><li>Never load the point; keep the latch closed over the throat.</li></ul>"
    readonly property string disclaimer: "<p>Reference values only. The working load limit on the item's tag or marking, and the manufacturer's instructions, always govern. Never exceed the marked rating. Do not use an item whose marking is missing or cannot be read. Inspect before use; if in doubt, remove it from service and ask a qualified person.</p>"

    RichBlock { objectName: "bullets"; body: screen.bullets }
    Picture { asset: "hardware/cradleSlingHook.gif" }
    Picture { asset: "hardware/cradleSlingHookChart.gif" }
    RichBlock { objectName: "disclaimer"; body: screen.disclaimer; role: "disclaimer" }
}
