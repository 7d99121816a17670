import QtQuick
import Rigging

SectionMenu {
    objectName: "menuWireRope"

    MenuEntry { skin: "btnWRStandardClassification"; target: "wrStandardClassification" }
    MenuEntry { skin: "btnWREyeAndEye"; target: "wrEyeandEye" }
    MenuEntry { skin: "btnWR2Leg"; target: "wr2LegBridle" }
    MenuEntry { skin: "btnWR3Leg"; target: "wr3LegBridle" }
    MenuEntry { skin: "btnWR4Leg"; target: "wr4LegBridle" }
    MenuEntry { skin: "btnWR6PartBraided"; target: "wr6PartBraided" }
    MenuEntry { skin: "btnWR8PartBraided"; target: "wr8PartBraided" }
    MenuEntry { skin: "btnWRQuornel"; target: "wrQuornel" }
    MenuEntry { skin: "btnWR9PartBexterwyn"; target: "wr9PartBexterwyn" }
}
