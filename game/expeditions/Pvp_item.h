#pragma once
// One item icon of the player-versus-player notice.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

struct ItemData;

class Pvp_item : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    void Set(const ItemData* item);
};
