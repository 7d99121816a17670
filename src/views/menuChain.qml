import QtQuick
import Rigging

SectionMenu {
    objectName: "menuChain"

    MenuEntry { skin: "btnChainGrade80and100"; target: "chainGrade80and100" }
    MenuEntry { skin: "btnChainOtherGradeChain"; target: "chainOtherGradeChain" }
    MenuEntry { skin: "btnChainConfigurations"; target: "chainStandardAssemblies" }
    MenuEntry { skin: "btnTorvinChainSlingConfigurations"; target: "chainTorvinChainSlingConfigurations" }
}
