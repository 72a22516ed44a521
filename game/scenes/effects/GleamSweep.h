#pragma once
// Sweeps the showcase's specular gleam back and forth over its plate, as a turning light would.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

namespace game {

class GleamSweep : public engine::Component {
public:
    engine::Vector3 centre;
    float reach = 1.1f;  // world units either side of the centre

    void Update() override;

private:
    float phase_ = 0;
};

}  // namespace game
