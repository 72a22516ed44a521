#pragma once
// The map's notice of the player-versus-player mode to come: the items it will need, and whether
// the survivor already holds one of each.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

class Pvp_panelInfo : public engine::Component {
public:
    std::string itemTemplate;
    engine::Ref<engine::Transform> itemsParent;
    engine::Ref<engine::GameObject> soon_info, needItems_info;

    void Refresh();
    void Clear();
};
