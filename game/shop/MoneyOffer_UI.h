#pragma once
// A money offer tile of the shop window: money for gems. Short of gems, the window turns to its
// currency tab and nothing is taken; otherwise the price is taken once and the money added, the
// extra of a best-value offer as a second addition.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct MoneyOffer_iap;

class MoneyOffer_UI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countHolder;
    engine::Ref<engine::Text> priceHolder;
    std::string burstEffect;  // template name
    engine::Ref<engine::Transform> burstHolder;
    engine::Ref<engine::Image> countBackground;
    engine::SpritePtr bestBackground;
    engine::SpritePtr normalBackground;
    engine::Ref<engine::GameObject> best;
    engine::Ref<engine::Text> bestText;
    const MoneyOffer_iap* myOffer = nullptr;
    int count = 0;
    int price = 0;

    void Init(const MoneyOffer_iap* offer);
    void OnBuyClick();
    void PlayParticles();
};
