import QtQuick
import Rigging

// The terms of use, any time, from the bottom bar.
ScreenFrame {
    id: page
    objectName: "Terms"

    TermsOfUse { id: terms }
    readonly property string tou: terms.heading + terms.body

    RichBlock {
        objectName: "richTxt"
        body: page.tou
    }
}
