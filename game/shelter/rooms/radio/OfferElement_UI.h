#pragma once
// One buy or sell line of a radio-station offer: the item's icon, the price, "BUY" or "SELL", and
// how many of its count are done. A use plays the money's rising animation and, for a bought
// item, flies it to the storage button.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/OffersDataStore.h"

struct ItemBuyData;
struct ItemData;

class OfferElement_UI : public engine::Component {
public:
    using Action = std::function<void(const ItemData*, int, OfferElement_UI*, int)>;

    // Set by the scene builder.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> actualText;
    engine::Ref<engine::Text> maxText;
    engine::Ref<engine::GameObject> nonePanel;
    engine::Ref<engine::GameObject> contentPanel;
    bool addAnimation = false;
    engine::Ref<engine::Image> cashIcon;
    std::string textBeforeTextAnim;
    engine::Color animatedTextColor = engine::Color::white();
    float moveDistance = 10;

    Action onButtonAction;
    int price = 0;
    const ItemData* itemData = nullptr;
    int myIndex = 0;

    void InitOfferElement(bool buy, const OffersSaveModel& row, const ItemBuyData& itemRow, int index, Action callback);
    void OnButtonClick();
    void RefreshCount(int count);
    void PlayAnimation();
    void NoneDisplay();
    void ContentDisplay();
};
