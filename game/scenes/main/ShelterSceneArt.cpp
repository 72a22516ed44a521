/*
 * Keeps the shelter's scene art in step with the game by polling: the LateUpdate methods read the
 * current state and write only what differs. Pictures are fetched on first draw.
 */
#include "game/scenes/main/ShelterSceneArt.h"

#include <string>

#include "game/shelter/Shelter.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/SheltersManager.h"

namespace game {

// A sprite that is already set wins over the name. If the lookup yields nothing, it is tried again
// at the next draw.
void DeferredSpriteRenderer::DrawWorld(engine::Painter& painter, const engine::Camera& camera) {
    if (!sprite && !spriteName.empty()) sprite = engine::Sprites::Get(spriteName);
    if (sprite && sprite->texture) SpriteRenderer::DrawWorld(painter, camera);
}

void ConstructionScaffold::LateUpdate() {
    const Shelter* shelter = room.get();
    engine::GameObject* art = scaffold.get();
    if (!shelter || !art) return;
    // Both flags must be true for the scaffold to disappear.
    const bool working = !shelter->isBuild || !shelter->isUpgrade;
    if (art->activeSelf() != working) art->SetActive(working);
}

void ElevatorCabinLook::LateUpdate() {
    engine::SpriteRenderer* art = cabin.get();
    if (!art) return;
    const bool anyRoom = !SheltersManager::instance().shelters.empty();
    if (art->enabled() != anyRoom) art->setEnabled(anyRoom);
}

// An overlay without a room leaves the labels as they are. Comparing first avoids rewriting
// unchanged text every frame.
void RoomNamePlate::LateUpdate() {
    const ShelterObject_UI* owner = overlay.get();
    const Shelter* shelter = owner ? owner->myShelter.get() : nullptr;
    if (!shelter) return;
    if (engine::Text* label = nameLabel.get(); label && label->text != shelter->shelterName) label->text = shelter->shelterName;
    const std::string level = std::to_string(shelter->currentLvl);
    if (engine::Text* label = levelLabel.get(); label && label->text != level) label->text = level;
}

}  // namespace game
