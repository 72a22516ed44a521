#pragma once
// The money or gem reward of a level without new rooms, on the level-up panel.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

class RoomLevelupCashElement_UI : public engine::Component {
public:
    engine::Ref<engine::Text> shelterNameHolder;

    // "x " followed by the amount.
    void SetElement(int value);
};
