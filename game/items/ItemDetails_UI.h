#pragma once
// The panel that opens when the player taps an item: icon, name, condition bar, a row of stat
// icons, the prediction of what using it would do to the survivor's bars, and the actions: use
// (or equip, or unequip), destroy, and for broken weapons and armour a condition restored by a
// rewarded advertisement. Opened in advertisement mode it offers a fight item for watching an
// advertisement instead. Removals go through the item hub's deferred removal.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/DetailsInfo.h"
#include "game/items/ItemHoldersTypes.h"
#include "game/items/TakeCountPanel.h"

struct ItemData;
class SlotItem;
class SlotItemHoldItem;

class ItemDetails_UI : public engine::Component {
public:
    const ItemData* acutalItemData = nullptr;
    ItemHoldersTypes holderType = ItemHoldersTypes::None;
    std::function<void()> onRewardAdSucces;
    std::function<void()> onRewardAdFail;
    engine::Ref<engine::GameObject> useButtonGroup;
    engine::Ref<engine::GameObject> watchadButtonGroup;
    engine::Ref<engine::Text> addConditionValue;
    engine::Ref<engine::GameObject> weaponArmorConditionInfo;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<DetailsInfo> detailsInfo;
    engine::Ref<TakeCountPanel> takeCountPanel;
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<engine::AspectRatioFitter> iconAspectRatio;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Image> itemConditionFillImage;
    engine::Ref<engine::GameObject> destoyButton;
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Text> useButtonText;
    // The panel's root, shown and hidden by OpenPanel and ClosePanel.
    engine::Ref<engine::GameObject> root;

    SlotItem* ActualItem() const { return actualItem_.get(); }
    SlotItemHoldItem* ActualItemLocation() const;
    bool IsLocationItem() const { return isLocationItem_; }

    void Awake() override;

    void SetPanel(SlotItem* item, ItemHoldersTypes type, bool isAdPanel);
    void SetPanel(SlotItemHoldItem* item, ItemHoldersTypes type, bool isAdPanel);
    void SetPanel(const ItemData* item, ItemHoldersTypes type, float condition, bool isAdPanel);
    void OpenPanel();
    bool IsOpen() const;
    void ClosePanel();
    void OnCloseClick();
    void ClosePanelFightSetup();
    void OnUseClick();
    void UseWeaponOrArmour();
    void OnUseCountEvent(int count, SlotItem* slot);
    void OnDestroyClick();
    void OnDestroyCountEvent(int count, SlotItem* slot);
    void OnAdWatchClick();
    void RewardAdItemSucces();
    void OnAdWatchWeponConditionClick();
    void RewardAddConditionSucces();
    void SetRewardSuccessListener(std::function<void()> callback) { onRewardAdSucces = std::move(callback); }
    void SetRewardAdFailListner(std::function<void()> callback) { onRewardAdFail = std::move(callback); }
    void DisplayDetailsInfoFor(const ItemData* item, int count, float condition);

    // Removes `count` from the slot and from the location HUD's copy, through the deferred removal.
    void RemoveFromActual(SlotItem* slot, int count);

private:
    void Fill(const ItemData* item, float condition, bool isAdPanel, bool slotForm);
    bool EquippedInHands() const;

    engine::Ref<SlotItem> actualItem_;
    engine::Ref<SlotItemHoldItem> actualItemLocation_;
    bool isLocationItem_ = false;
};
