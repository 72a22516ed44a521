#pragma once
// Scene art of the shelter that follows a room's state; the rooms never see it.
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

class Shelter;
class ShelterObject_UI;

namespace game {

// A world sprite whose picture is rasterised the first time it is drawn. A deep shelter holds
// dozens of room pictures; a start-up, and a headless run that draws nothing, should not wait
// for pictures nobody has seen yet.
class DeferredSpriteRenderer : public engine::SpriteRenderer {
public:
    std::string spriteName;

    bool IsVisible() const override { return WorldRenderer::IsVisible(); }
    void DrawWorld(engine::Painter& painter, const engine::Camera& camera) override;
};

// Scaffolding and a tarp over a room while it is built or upgraded.
class ConstructionScaffold : public engine::Component {
public:
    engine::Ref<Shelter> room;
    engine::Ref<engine::GameObject> scaffold;

    void LateUpdate() override;
};

// The elevator cabin is shown while there is a room for it to stand in.
class ElevatorCabinLook : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> cabin;

    void LateUpdate() override;
};

// The plate of a room's idle face: its name and level.
class RoomNamePlate : public engine::Component {
public:
    engine::Ref<ShelterObject_UI> overlay;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> levelLabel;

    void LateUpdate() override;
};

}  // namespace game
