import QtQuick
import Rigging

ReferenceScreen {
    id: screen
    objectName: "riggingSlingHooksFennrail"

    readonly property string disclaimer: "<p><b>Fennrail sling hooks</b> are rated with the Grade 100 chain they are made for. Each new alloy chain sling is proof tested by its maker to twice its rated load; the chart gives both.</p><p>Reference values only. The working load limit on the item's tag or marking, and the manufacturer's instructions, always govern. Never exceed the marked rating. Do not use an item whose marking is missing or cannot be read. Inspect before use; if in doubt, remove it from service and ask a qualified person.</p>"

    Picture { asset: "hardware/fennrailSlingHook.gif" }
    Picture { asset: "hardware/fennrailSlingHookChart.gif" }
    RichBlock { objectName: "disclaimer"; body: screen.disclaimer; role: "disclaimer" }
}
