#pragma once
// The slider that asks how many of a stack to use or destroy, with the prediction of what using
// that many would do to the survivor's bars.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ItemDetails_UI;
class SlotItem;

class TakeCountPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> minCount;
    engine::Ref<engine::Text> maxCount;
    engine::Ref<engine::Text> actualCount;
    engine::Ref<engine::Image> iconHolder;
    engine::Ref<engine::GameObject> destroyButton;
    engine::Ref<engine::GameObject> useButton;
    std::function<void(int, SlotItem*)> onUseClick;
    engine::Ref<SlotItem> currentSlotItem;
    engine::Ref<ItemDetails_UI> itemDetails_UI;
    int minValue = 0;
    int maxValue = 0;
    int actualValue = 1;

    void Start() override;

    void DisplayPanel(bool value);
    bool IsShown() const { return panel && panel->activeSelf(); }
    void SetPanel(bool useMode, SlotItem* slot, std::function<void(int, SlotItem*)> onUse, ItemDetails_UI* details);
    void OnSliderChange();
    void OnUseClick();
    void RemoveSpoiledFood(SlotItem* slot);
    void OnCancelClick();

private:
    void Predict();
    bool useMode_ = true;
};
