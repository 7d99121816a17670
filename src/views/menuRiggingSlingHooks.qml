import QtQuick
import Rigging

SectionMenu {
    objectName: "menuRiggingSlingHooks"
    // Never displayed: the frame has no title bar.
    readonly property string title: "Sling Hooks"

    MenuEntry { skin: "btnRiggingSlingHooksClevis"; target: "riggingSlingHooksClevis" }
    MenuEntry { skin: "btnRiggingSlingHooksCradle"; target: "riggingSlingHooksCradle" }
    MenuEntry { skin: "btnRiggingSlingHooksFennrail"; target: "riggingSlingHooksFennrail" }
}
