#pragma once
// An outfit: for every row, the attachment `attachmentName` goes into the skeleton slot `slotName`.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"

struct PlayerSkinDataRow {
    int slotIndex = 0;
    std::string slotName;
    int attachmentIndex = 0;
    std::string attachmentName;
};

struct PlayerSkinSettings : BaseScriptableObject {
    std::string skeletonDataAsset;  // skeleton name under assets/skeletons; read by the test tools only
    std::string initialPath;
    std::vector<PlayerSkinDataRow> data;
};
