#pragma once
// A gems pack tile of the shop window: the pack's picture, "x" + its gems (never counting the
// extra of a best-value pack), its badge, and the store's price on its button, which buys it
// through the store.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct GemsOffer_iap;

class GemsOffer_UI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countHolder;
    engine::Ref<engine::Button> priceButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> countBackground;
    engine::SpritePtr bestBackground;
    engine::SpritePtr normalBackground;
    engine::Ref<engine::GameObject> best;
    engine::Ref<engine::Text> bestText;
    engine::Ref<engine::Transform> burstHolder;
    std::string burstEffect;  // template name
    int count = 0;
    const GemsOffer_iap* data = nullptr;

    void Init(const GemsOffer_iap* offer);
    void OnBuyClick();
    void PlayParticles();
};
