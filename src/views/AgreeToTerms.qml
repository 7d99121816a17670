import QtQuick
import QtQuick.Controls.Basic
import Rigging

ScreenFrame {
    id: gate
    objectName: "AgreeToTerms"
    topBar: "agree"
    bottomBar: "agree"
    RichBlock { objectName: "richTxt"; body: "<h2>Terms of use</h2>" }
    Row {
        spacing: 20
        Button { objectName: "disagreeButton"; text: "Disagree"; onClicked: gate.disagree() }
        Button { objectName: "agreeButton"; text: "Agree"; onClicked: gate.agree() }
    }
    function agree() { App.acceptTerms(); App.push("menuMain") }
    function disagree() { App.exitApp() }
}
