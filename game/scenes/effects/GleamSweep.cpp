/*
 * Moves its object on a sine and a slower cosine around the centre, just in front of it.
 */
#include "game/scenes/effects/GleamSweep.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace game {

void GleamSweep::Update() {
    phase_ += engine::Time::deltaTime() * 1.4f;
    transform()->setPosition(centre + engine::Vector3{std::sin(phase_) * reach, std::cos(phase_ * 0.7f) * reach * 0.4f, -0.1f});
}

}  // namespace game
