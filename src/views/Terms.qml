import QtQuick
import Rigging

ScreenFrame {
    objectName: "Terms"
    RichBlock { body: "<h2>Terms</h2>" }
}
