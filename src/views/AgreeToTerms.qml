import QtQuick
import Rigging

// The terms gate: shown until the user agrees once. Agree stores the flag and
// opens the main menu; disagree closes the app and stores nothing. Its bars
// are inert, so the two buttons and the device's back key are the only ways on.
ScreenFrame {
    id: gate
    objectName: "AgreeToTerms"
    topBar: "agree"
    bottomBar: "agree"
    zoomable: true

    TermsOfUse { id: terms }
    readonly property string tou: terms.heading + terms.body
        + "<p>Tap <b>Agree</b> to accept these terms and open the app, "
        + "or <b>Disagree</b> to close it.</p>"

    RichBlock {
        objectName: "richTxt"
        body: gate.tou
    }

    footer: Rectangle {
        width: gate.width
        height: buttons.height + 2 * Theme.menuSpacing
        color: Theme.screenBackground
        HRule {
            width: parent.width
        }
        Row {
            id: buttons
            objectName: "gateButtons"
            anchors.centerIn: parent
            spacing: 2 * Theme.footerGap
            MenuEntry {
                skin: "btnDisagree"
                onClicked: gate.disagree()
            }
            MenuEntry {
                skin: "btnAgree"
                onClicked: gate.agree()
            }
        }
    }

    function agree() {
        App.acceptTerms()
        App.push("menuMain")
    }
    function disagree() { App.exitApp() }
}
