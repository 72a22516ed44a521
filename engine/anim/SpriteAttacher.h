#pragma once
// Shows a sprite in one slot of a world skeleton for as long as the component is enabled on an
// active object: the weapon in a character's hand, a prop that comes and goes. When the
// skeleton's skins hold an attachment of that slot named after the sprite, that attachment is
// shown, so the artist's grip and angle count; otherwise the sprite is centred on the slot's bone
// at its own world size. Disabling takes it out of the slot again (unless something else was put
// there meanwhile). Since it is a slot attachment, it is drawn in the skeleton's draw order.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {

class SpriteAttacher : public Component {
public:
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string slot;
    std::string sprite;  // a name for Sprites::Get, e.g. "characters/items/knife"
    // Puts the sprite back after every pose, so an animation keying the slot cannot hide it.
    bool overrideAnimation = true;

    // Changes the sprite; shown at once while the component is enabled.
    void SetSprite(const std::string& spriteName);
    // Shows the sprite in the slot now; false when the skeleton, the slot or the sprite is missing.
    bool Attach();
    // Clears the slot when it still shows this component's sprite.
    void Detach();
    // What the slot shows while attached (nullptr before the first attach).
    const Attachment* attachment() const { return shown_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Slot* FindSlot() const;

    Attachment made_;  // the sprite on the bone, when the skins have no attachment for it
    const Attachment* shown_ = nullptr;
};

}  // namespace engine
