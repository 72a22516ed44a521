#pragma once
// One card of the room shop: a room definition with its picture, price, build time and
// description, and whether it can be bought now, is too expensive, needs a higher survivor level
// or has reached its most rooms.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ShelterData;

class ShelterShopElement_UI : public engine::Component {
public:
    engine::Ref<engine::Image> iconHolder;
    engine::Ref<engine::Text> buidlTimeHolder;
    engine::Ref<engine::Text> priceHolder;
    engine::Ref<engine::Text> nameHolder;
    engine::Ref<engine::Text> descriptionHolder;
    engine::Ref<engine::GameObject> requiredLvLPanel;
    engine::Ref<engine::Text> requiredText;
    engine::Ref<engine::GameObject> maxNubmerPanel;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> buyButtonText;
    engine::SpritePtr activButtonSprite;
    engine::Color activColorButtonText = engine::Color::white();
    engine::SpritePtr deactivButtonSprite;
    engine::Color deactivColorButtonText = engine::Color::white();
    const ShelterData* shelterData = nullptr;
    int initSelfIndexPos = 0;
    int sortOrder = 0;
    engine::Ref<engine::GameObject> buyButtonElement;
    engine::Ref<engine::GameObject> TutorialArrow;

    // The build time shows the minutes part only, 5,400 seconds reading "30m"; under a minute, the
    // seconds: "45s".
    static std::string BuildTimeText(int seconds);

    void InitElem(const ShelterData* data, int selfIndex);
    // 1 affordable, 2 too expensive, 3 survivor level too low, 4 most rooms placed (card hidden).
    void RefreshAndSortOrder();
    void MaxNumberReached(bool value);
    void OnBuyClick();

private:
    void ShowBuyButton(bool value);
    bool LevelReached() const;
};
