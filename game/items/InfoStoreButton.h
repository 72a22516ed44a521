/*
 * Keeps a dot's two sprites and its on or off state; Equipment_UI lights one dot per page through
 * Activ.
 */
#pragma once
// One page dot under the storage pages.
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

class InfoStoreButton : public engine::Component {
public:
    engine::SpritePtr activ;
    engine::SpritePtr unactiv;
    engine::Ref<engine::Image> image;
    bool isActiv = false;

    void Activ(bool value);
    bool IsActiv() const { return isActiv; }
};
