#pragma once
// An idle spot of a room: where the survivor stands while the room works, what he plays there and
// which way he faces. Designer data held in the room's `idleSettings`.
#include "engine/runtime/Ref.h"
#include "game/frame/data/AnimationData.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/player/Node.h"

struct NodeIdleSetting {
    engine::Ref<Node> node;
    const PlayerAnimationData* animation = nullptr;
    FaceDir faceDir = FaceDir::Right;
};
