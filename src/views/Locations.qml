import QtQuick
import Rigging

ScreenFrame {
    objectName: "Locations"
    RichBlock { body: "<h2>Locations</h2>" }
}
