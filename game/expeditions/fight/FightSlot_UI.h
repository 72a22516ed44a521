#pragma once
// One cell of the fight's consumables bar: an item (med-kit, grenade or molotov) with the count
// left for this fight. A click performs the cell's kind in the fight; at 0 the cell is disabled and,
// while the fight still allows it, offers one more use for watching a rewarded advertisement.
// Using a cell takes nothing from the inventory: every fight start counts it again.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/data/ItemEnums.h"

class FightSlotsController_UI;
struct ItemData;

class FightSlot_UI : public engine::Component {
public:
    // --- set by the bar's builder -------------------------------------------------------------
    const ItemData* item = nullptr;
    SpecialItemType specialItemType = SpecialItemType::None;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::AspectRatioFitter> iconAspectRatioFitter;
    engine::Ref<engine::GameObject> disableIcon;
    engine::Ref<engine::GameObject> watchAdButton;

    engine::Ref<FightSlotsController_UI> my_fightSlotsController_UI;
    // Items left in this fight.
    int count = 0;

    void SetFightSlotsController_UI(FightSlotsController_UI* bar);
    // The cell's use in the fight; nothing once the fight is finished.
    void UseItem();
    // The advertisement button is visible exactly when `show` is true and nothing is left.
    void HideAdButton(bool show);
    void EnableButton(bool enabled);
    void DisplayCount(int n);
    void EnableCountText(bool shown);
    void DisplayIcons();
    // The advertisement button's click: the fight waits while the offer is open.
    void ShowAdButton();
    // One use of the cell's kind for the advertisement, leaving the count as it is.
    void UseRewardItem();
    void OnWatchAdSuccess();
    void OnWatchAdFail();
};
