#pragma once
// A tap target on a room's picture that production rooms show when something can be made; a tap
// that is not a drag opens the room as if the room itself had been tapped.
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class Shelter;

class QuickCraftButton : public engine::Component {
public:
    float maouseChangeDistance = 0;
    engine::Vector3 lastMousePos;
    engine::Ref<Shelter> myShelter;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Start() override;
    void Show(bool value);
};
