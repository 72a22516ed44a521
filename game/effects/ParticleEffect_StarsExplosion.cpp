#include "game/effects/ParticleEffect_StarsExplosion.h"

#include "engine/runtime/GameObject.h"

void ParticleEffect_StarsExplosion::Start() {
    newTexture = engine::RenderTexture::Create(TextureSize, TextureSize, 16);
    if (myCamera) myCamera->targetTexture = newTexture;
    if (myImage) myImage->texture = newTexture->texture;
    if (stars) stars->Play();
    started_ = true;
}

void ParticleEffect_StarsExplosion::Update() {
    if (started_ && stars && stars->isStopped()) engine::Object::Destroy(gameObject());
}

void ParticleEffect_StarsExplosion::OnDestroy() {
    // The rig is a root object of its own, so it goes with the effect.
    if (myCamera) engine::Object::Destroy(myCamera->gameObject());
}
