import QtQuick
import Rigging

SectionMenu {
    objectName: "menuSynthWebSlings"
    // Never shown: the title bar is hidden.
    readonly property string title: "Synthetic Web Slings"

    MenuEntry { skin: "btnWebSlings3and4"; target: "webSlings3and4" }
    MenuEntry { skin: "btnWebSlings5"; target: "webSlings5" }
    MenuEntry { skin: "btnWebSlings1and2"; target: "webSlings1and2" }
    MenuEntry { skin: "btnWebSlingsBoatSlings"; target: "webSlingsBoatSlings" }
}
