#pragma once
// A rock, boulder or slab in the ground below the tower that blocks the room creator at its depth
// until the player pays to clear it.
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/frame/data/TerrainObstacleData.h"

class TerrainObstacle : public engine::Component {
public:
    const TerrainObstacleData* data = nullptr;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
