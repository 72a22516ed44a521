#include "game/player/RoomLevelupElement_UI.h"

#include "engine/render/Sprite.h"
#include "game/frame/data/ShelterData.h"

void RoomLevelupElement_UI::SetElement(const ShelterData* shelterData) {
    if (!shelterData) return;
    if (shelterNameHolder) shelterNameHolder->text = shelterData->name;
    // A room whose icon is not drawn yet keeps the element's general room picture.
    if (!shelterIcon) return;
    if (engine::SpritePtr icon = engine::Sprites::Get(shelterData->icon)) shelterIcon->sprite = icon;
}
