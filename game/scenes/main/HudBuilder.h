#pragma once
// The survivor's head-up display of the main scene: the avatar with the level and preparedness,
// the health, food and energy bars, money, gems and settings at the top, and the map, storage, shop
// and quests buttons at the bottom, with the two package offers' buttons at the side.
#include "engine/ui/RectTransform.h"

class Player_UI;

namespace game {

struct HudParts {
    Player_UI* hud = nullptr;
    engine::RectTransform* storageButton = nullptr;  // where gained items fly to
    engine::RectTransform* moneyCounter = nullptr;
};

HudParts BuildHud();

}  // namespace game
