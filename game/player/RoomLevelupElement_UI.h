#pragma once
// One room a new level unlocks, on the level-up panel: its name and icon.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ShelterData;

class RoomLevelupElement_UI : public engine::Component {
public:
    engine::Ref<engine::Text> shelterNameHolder;
    engine::Ref<engine::Image> shelterIcon;

    void SetElement(const ShelterData* shelterData);
};
