/*
 * Puts a sprite into a skeleton's slot and takes it out again as the component is enabled and
 * disabled. shown_ links the steps: Attach fills it and keeps it, Detach and LateUpdate compare
 * the slot against it, and SetSprite clears it to force a new lookup.
 */
#include "engine/anim/SpriteAttacher.h"

#include "engine/render/Sprite.h"

namespace engine {

Slot* SpriteAttacher::FindSlot() const {
    SkeletonAnimation* sa = skeletonAnimation.get();
    engine::Skeleton* skeleton = sa ? sa->Skeleton() : nullptr;
    return skeleton ? skeleton->FindSlot(slot) : nullptr;
}

void SpriteAttacher::SetSprite(const std::string& spriteName) {
    // With shown_ still null the same name passes, so an earlier failed lookup can be retried.
    if (spriteName == sprite && shown_) return;
    // Must come before shown_ is cleared, since Detach recognises its own attachment by that
    // pointer.
    Detach();
    sprite = spriteName;
    shown_ = nullptr;
    if (isActiveAndEnabled()) Attach();
}

bool SpriteAttacher::Attach() {
    Slot* target = FindSlot();
    if (!target || sprite.empty()) return false;
    const engine::Skeleton& skeleton = *skeletonAnimation->Skeleton();
    if (!shown_) {
        shown_ = skeleton.GetAttachment(target->Data().index, sprite);
        if (!shown_) {
            SpritePtr picture = Sprites::Get(sprite);
            if (!picture) return false;
            made_ = Attachment{};
            made_.name = sprite;
            made_.sprite = sprite;
            // World size to skeleton units: 0.64 at scale 0.01 becomes 64.
            const Vector2 size = picture->worldSize() / skeleton.Data().Scale();
            made_.width = size.x;
            made_.height = size.y;
            shown_ = &made_;
        }
    }
    target->SetAttachment(shown_);
    return true;
}

void SpriteAttacher::Detach() {
    Slot* target = FindSlot();
    if (target && shown_ && target->Attachment() == shown_) target->SetAttachment(nullptr);
}

void SpriteAttacher::OnEnable() { Attach(); }

void SpriteAttacher::OnDisable() { Detach(); }

void SpriteAttacher::LateUpdate() {
    if (!overrideAnimation || !shown_) return;
    Slot* target = FindSlot();
    if (target && target->Attachment() != shown_) target->SetAttachment(shown_);
}

}  // namespace engine
