#include "game/player/RoomLevelupElement_UI.h"

#include "engine/render/Sprite.h"
#include "game/frame/data/ShelterData.h"

void RoomLevelupElement_UI::SetElement(const ShelterData* shelterData) {
    if (!shelterData) return;
    if (shelterNameHolder) shelterNameHolder->text = shelterData->name;
    if (shelterIcon) shelterIcon->sprite = engine::Sprites::Get(shelterData->icon);
}
