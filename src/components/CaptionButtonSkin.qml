import QtQuick
import QtQuick.Shapes
import Rigging

// The skin family of menu entries and the gate buttons. A member file holds
// only data (caption, size, variants, glyph paths, fills); this draws it and
// follows its host button's state: "up", "over" (hovered), "down" (pressed)
// and "disabled", which looks exactly like "up".
Item {
    id: skin

    // The button that wears the skin; the skin only reads its state.
    property Item host: null

    property string caption
    // plainCaption | twoStopCaption | threeStopCaption | fourStopCaption
    property string captionVariant: "plainCaption"
    // glyphOverCaption | glyphUnderCaption | twoPathGlyph | multiShapeGlyph | noGlyph
    property string glyphVariant: "glyphOverCaption"

    property int skinWidth: 300
    property int skinHeight: 45

    // Own art.
    property color fill: Theme.navy
    property color pressedFill: Theme.pressedFill
    property color captionColor: Theme.captionUp
    property int captionSize: Theme.menuCaptionSize
    property real captionX: 50
    property real captionY: (skinHeight - captionItem.implicitHeight) / 2
    // Glyph paths in a 28 x 28 box: [{ path: "M..", fill: "#RRGGBB" }, ...]
    property var glyphs: []
    property real glyphX: 10
    property real glyphY: (skinHeight - 28) / 2
    property real glyphScale: 1
    // The disagree button keeps its caption colour when pressed.
    property bool highlightCaptionWhenDown: true

    readonly property string skinState: !host ? "up"
        : !host.enabled ? "disabled"
        : host.pressed ? "down"
        : host.hovered ? "over" : "up"
    readonly property bool lit: skinState === "over" || skinState === "down"
    readonly property string variantTabStops: captionVariant === "twoStopCaption" ? "S0 S50"
        : captionVariant === "threeStopCaption" ? "S0 S50 S100"
        : captionVariant === "fourStopCaption" ? "S0 S50 S100 S150" : ""
    readonly property color currentCaptionColor: skinState === "over" ? Theme.highlight
        : skinState === "down" && highlightCaptionWhenDown ? Theme.highlight : captionColor
    readonly property bool glyphUnder: glyphVariant === "glyphUnderCaption"

    width: skinWidth
    height: skinHeight

    Rectangle {
        id: background
        objectName: "background"
        width: skin.skinWidth
        height: skin.skinHeight
        radius: 3
        color: skin.skinState === "down" ? skin.pressedFill : skin.fill
        z: 0
    }

    // Made once with the skin and put back above the background in every state but "down".
    Rectangle {
        id: overlay
        objectName: "overlay"
        width: skin.skinWidth
        height: skin.skinHeight
        radius: 3
        visible: skin.skinState !== "down"
        z: 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.14) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.0) }
            GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0.0) }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.10) }
    }

    TabCaption {
        id: captionItem
        objectName: "caption"
        x: skin.captionX
        y: skin.captionY
        width: Math.max(0, skin.skinWidth - skin.captionX - 6)
        height: implicitHeight
        clip: true
        text: skin.caption
        color: skin.currentCaptionColor
        font.family: Theme.fontFamily
        font.bold: true
        font.pixelSize: skin.captionSize
        tabStops: skin.lit ? skin.variantTabStops : ""
        z: skin.glyphUnder ? 3 : 2
    }

    Item {
        id: glyph
        objectName: "glyph"
        x: skin.glyphX
        y: skin.glyphY
        width: 28
        height: 28
        scale: skin.glyphScale
        transformOrigin: Item.TopLeft
        visible: skin.glyphVariant !== "noGlyph"
        z: skin.glyphUnder ? 2 : 3
        Repeater {
            model: skin.glyphVariant === "noGlyph" ? [] : skin.glyphs
            Shape {
                objectName: "glyph" + index
                readonly property color fillColor: skin.lit ? Theme.highlight : modelData.fill
                width: 28
                height: 28
                ShapePath {
                    fillColor: skin.lit ? Theme.highlight : modelData.fill
                    strokeColor: "transparent"
                    PathSvg { path: modelData.path }
                }
            }
        }
    }
}
