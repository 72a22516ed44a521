#pragma once
// Popup texts, and the button pop settings.
#include <string>

#include "game/frame/data/BaseScriptableObject.h"

struct InformationsInGame : BaseScriptableObject {
    std::string popup_lock_backpack;
    std::string popup_lock_onhand;
    std::string popup_lock_storage;
    std::string popup_preparedness_info;
};

struct ButtonAnimSettingData : BaseScriptableObject {
    float increaseScale = 0;  // added to each scale axis at the peak of a button pop
    float animSpeed = 0;
};
