#pragma once
// The row of stat icons of the item details: as many lit icons as the value covers steps of the
// kind's global maximum divided by the row's length.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

enum class DetailsInfoType : int {
    Food = 0,
    Shield = 1,
    Ammo = 2,
    Health = 3,
};

class DetailsInfo : public engine::Component {
public:
    engine::SpritePtr foodActiv, foodUnactiv;
    engine::SpritePtr shieldActiv, shieldUnactiv;
    engine::SpritePtr ammoActiv, ammoUnactiv;
    engine::SpritePtr healthActiv, healthUnactiv;
    std::vector<engine::Ref<engine::Image>> imagesIcons;
    engine::Ref<engine::GameObject> detailsHolder;

    void Display(bool value);
    void DisplayInfo(float percent, DetailsInfoType type, float fieldsCount);
};
