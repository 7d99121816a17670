import QtQuick
import Rigging

ScreenFrame {
    topBar: "agree"
    zoomable: false
    objectName: "menuMain"
    RichBlock { body: "<h2>menuMain</h2>" }
}
