#pragma once
// The burst of stars a loot box shows when it is bumped open: a camera of its own films a star
// particle burst into a 256 x 256 render texture, shown in a raw image of the interface, so the
// burst sits in the interface at any screen size. The camera and the particles (the "rig") live
// far from everything else in the world, on a layer only that camera draws.
//
// Place it with the template "ParticleEffect_StarsExplosion" under a canvas object; it removes
// itself, rig included, once the burst is over.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RawImage.h"

class ParticleEffect_StarsExplosion : public engine::Component {
public:
    static constexpr int TextureSize = 256;

    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::RawImage> myImage;
    std::shared_ptr<engine::RenderTexture> newTexture;
    engine::Ref<engine::ParticleSystem> stars;  // the burst the camera films

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};
