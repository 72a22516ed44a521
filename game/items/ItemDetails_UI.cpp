/*
 * Shows one item's details and carries out the player's choice to use, equip, unequip or destroy
 * it, or to watch an ad. A SetPanel overload records where the item comes from and passes it to
 * Fill, which sets up the widgets; OpenPanel then makes the panel visible. The buttons act on
 * actualItem_, the real cell, and on actualItemLocation_, a second cell showing the same item,
 * which has to lose units along with it. Stacks go through takeCountPanel, whose callback returns
 * the chosen count.
 */
#include "game/items/ItemDetails_UI.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/services/AdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/shelter/SheltersManager.h"

namespace {

void PlaySound(const AudioData* AllAudio::*sound) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*sound);
}

Player_UI* Hud() { return PlayerManager::instance().player_UI.get(); }

// Waits until the frame has ended, so the crafting display is rebuilt after the other changes of
// that frame.
engine::Routine RefreshCraftingAtEndOfFrame() {
    co_await engine::EndOfFrame();
    SheltersManager::instance().RefreshCraftingSheltersDisplay();
}

void Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

}  // namespace

void ItemDetails_UI::Awake() {
    const GameSettings* settings = GameSettings::Instance();
    const float add = settings ? settings->addConditionByAd : 0;
    // The setting is a fraction: 0.25 is shown as "+25%", and a part of a percent is cut off.
    if (addConditionValue) addConditionValue->text = "+" + std::to_string(static_cast<int>(std::floor(add * 100))) + "%";
}

SlotItemHoldItem* ItemDetails_UI::ActualItemLocation() const { return actualItemLocation_.get(); }

// --- filling ------------------------------------------------------------------------------------

void ItemDetails_UI::SetPanel(SlotItem* item, ItemHoldersTypes type, bool isAdPanel) {
    actualItem_ = item;
    // Cleared so that RemoveFromActual does not also take units from a copy left over from an
    // earlier item.
    actualItemLocation_ = nullptr;
    isLocationItem_ = false;
    holderType = type;
    Fill(item ? item->holdItem : nullptr, item ? item->itemCondition : 1, isAdPanel, true);
}

void ItemDetails_UI::SetPanel(SlotItemHoldItem* item, ItemHoldersTypes type, bool isAdPanel) {
    actualItemLocation_ = item;
    isLocationItem_ = true;
    // The copy supplies what is displayed, while use and destroy work on the original cell behind
    // it.
    actualItem_ = item ? item->originalSlotItem.get() : nullptr;
    holderType = type;
    Fill(item ? item->holdItem : nullptr, item ? item->itemCondition : 1, isAdPanel, true);
}

void ItemDetails_UI::SetPanel(const ItemData* item, ItemHoldersTypes type, float condition, bool isAdPanel) {
    holderType = type;
    // There is no cell in this form, so the caption goes by the holder type alone.
    Fill(item, condition, isAdPanel, false);
}

// True unless the cell's parent carries the right-hand tag; a missing cell or parent also gives
// true. Callers combine it with the OnHand holder type, so it does not tell on its own that
// something is equipped.
bool ItemDetails_UI::EquippedInHands() const {
    const SlotItem* slot = actualItem_.get();
    const engine::Transform* parent = slot ? slot->transform()->parent() : nullptr;
    return !(parent && parent->gameObject()->CompareTag("EQ_onhand_right"));
}

// Brings the widgets into a state that does not depend on the item shown before: optional parts
// are hidden first and shown again only where they apply. A null item blanks the name and hides
// the use button.
void ItemDetails_UI::Fill(const ItemData* item, float condition, bool isAdPanel, bool slotForm) {
    acutalItemData = item;
    Show(watchadButtonGroup.get(), isAdPanel);
    Show(useButtonGroup.get(), !isAdPanel);
    if (detailsInfo) detailsInfo->Display(false);
    if (Player_UI* hud = Hud()) hud->DisplayStatsOnTop();
    // The fill image is only the moving part, so its parent is switched to show or hide the whole
    // bar.
    engine::GameObject* conditionBar =
        itemConditionFillImage && itemConditionFillImage->transform()->parent()
            ? itemConditionFillImage->transform()->parent()->gameObject()
            : nullptr;
    if (item && itemIconImage) {
        itemIconImage->sprite = engine::Sprites::Get(item->icon);
        const engine::Vector2 size = itemIconImage->SpriteSize();
        // A sprite without height would divide by zero, so the previous ratio is kept.
        if (iconAspectRatio && size.y > 0) iconAspectRatio->aspectRatio = size.x / size.y;
    }
    if (itemNameText) itemNameText->text = item ? item->name : "";
    if (useButton) useButton->interactable = true;
    const bool gear = SlotItem::IsWeaponOrArmor(item);
    Show(conditionBar, false);
    // Weapons and armour get the button even when not marked usable, because for them it equips or
    // unequips.
    Show(useButton ? useButton->gameObject() : nullptr, item && (item->isUsable || gear));
    const SlotItem* actual = actualItem_.get();
    // The bar reads the real cell and not the condition passed in, and it is left out of the ad
    // form.
    if (!isAdPanel && actual && actual->holdItem && actual->holdItem->haveCondition) {
        Show(conditionBar, true);
        if (itemConditionFillImage) itemConditionFillImage->fillAmount = actual->itemCondition;
    }
    std::string caption = "USE";
    if (gear) {
        if (slotForm) caption = holderType == ItemHoldersTypes::OnHand && EquippedInHands() ? "UNEQUIP" : "EQUIP";
        else caption = holderType == ItemHoldersTypes::OnHand ? "UNEQUIP" : "EQUIP";
    }
    if (useButtonText) useButtonText->text = caption;
    // The preview is for a single unit, whatever the size of the stack.
    DisplayDetailsInfoFor(item, 1, condition);
}

// Predicted changes on the player's bars are for the whole count, while the details row shows the
// value of one unit: 3 units of food restoring 10 each predict 30, but the row says 10. Old
// predictions are cleared first, so a null item leaves none behind.
void ItemDetails_UI::DisplayDetailsInfoFor(const ItemData* item, int count, float condition) {
    PlayerManager& player = PlayerManager::instance();
    player.HideAllPredict();
    Show(weaponArmorConditionInfo.get(), false);
    if (!item) return;
    const bool spoiled = condition <= 0;
    const auto n = static_cast<float>(count);
    bool row = false;
    float value = 0;
    DetailsInfoType kind = DetailsInfoType::Food;
    // The first matching type wins, so a type derived from another one here would have to be
    // tested before it.
    if (const auto* food = dynamic_cast<const ItemFoodRestoreData*>(item)) {
        player.DisplayPredictHunger(food->foodRestoreAmount * n);
        if (spoiled) player.DisplayPredictLoseHealth(food->loseHpWhenSpoiledAmount * n);
        row = true, value = food->foodRestoreAmount, kind = DetailsInfoType::Food;
    } else if (const auto* health = dynamic_cast<const ItemHealthRestoreData*>(item)) {
        // A spoiled remedy keeps a quarter of its strength: 20 becomes 5.
        const float perItem = health->healthRestoreAmount * (spoiled ? 0.25f : 1.0f);
        player.DisplayPredictHealth(perItem * n);
        row = true, value = perItem, kind = DetailsInfoType::Health;
    } else if (const auto* weapon = dynamic_cast<const WeaponItemData*>(item)) {
        row = true, value = weapon->dmgValue, kind = DetailsInfoType::Ammo;
        Show(weaponArmorConditionInfo.get(), spoiled);
    } else if (const auto* armor = dynamic_cast<const ArmorItemData*>(item)) {
        row = true, value = armor->reduceDmgValue, kind = DetailsInfoType::Shield;
        Show(weaponArmorConditionInfo.get(), spoiled);
    } else if (const auto* energy = dynamic_cast<const ItemEnergyRestoreData*>(item)) {
        // Energy items only move the predicted bar; row stays false, so they get no details line.
        player.DisplayPredictEnergy(energy->energyRestoreAmount * (spoiled ? 0.25f : 1.0f) * n);
    }
    if (!row || !detailsInfo) return;
    detailsInfo->Display(true);
    detailsInfo->DisplayInfo(value, kind, 10);
}

// --- showing and closing ------------------------------------------------------------------------

void ItemDetails_UI::OpenPanel() { Show(root.get(), true); }

bool ItemDetails_UI::IsOpen() const { return root && root->activeSelf(); }

void ItemDetails_UI::ClosePanel() {
    // While the ad manager's used flag is set the panel stays open, and nothing below, the
    // callback included, is run.
    if (AdsManager::HasInstance() && AdsManager::instance().used) return;
    if (onRewardAdFail) onRewardAdFail();
    // The main part was hidden if the count panel was opened, so it is restored here for the next
    // opening.
    Show(mainPanel.get(), true);
    Show(root.get(), false);
    if (Player_UI* hud = Hud()) hud->DisplayStatsNormal();
    PlayerManager::instance().HideAllPredict();
}

void ItemDetails_UI::OnCloseClick() {
    ClosePanel();
    PlaySound(&AllAudio::button_click);
}

// Differs from ClosePanel in one step: while the survivor is fighting on a location, the stats
// display is not put back to normal.
void ItemDetails_UI::ClosePanelFightSetup() {
    if (AdsManager::HasInstance() && AdsManager::instance().used) return;
    if (onRewardAdFail) onRewardAdFail();
    Show(mainPanel.get(), true);
    Show(root.get(), false);
    if (!ExpeditionsManager::instance().IsSurvivorFightingOnLocation())
        if (Player_UI* hud = Hud()) hud->DisplayStatsNormal();
    PlayerManager::instance().HideAllPredict();
}

// --- use ----------------------------------------------------------------------------------------

void ItemDetails_UI::RemoveFromActual(SlotItem* slot, int count) {
    EquipmentManager& hub = EquipmentManager::instance();
    hub.RemovItemFromSlot(slot, count);
    if (SlotItemHoldItem* copy = actualItemLocation_.get()) hub.RemovItemFromSlot(copy, count);
}

void ItemDetails_UI::OnUseClick() {
    PlaySound(&AllAudio::button_click);
    SlotItem* slot = actualItem_.get();
    if (!slot || !slot->holdItem) return;
    // Gear is never consumed; it moves between the hands and the other cells instead.
    if (SlotItem::IsWeaponOrArmor(slot->holdItem)) {
        UseWeaponOrArmour();
        return;
    }
    // A single unit needs no question about the amount, so it is used up and the panel closes
    // directly.
    if (slot->ItemsCount() < 2) {
        if (slot->itemCondition > 0) slot->holdItem->UseItem(1, 1, true);
        RemoveFromActual(slot, 1);
        ClosePanel();
        return;
    }
    // The count is confirmed later, when this panel may have been destroyed; the Ref is tested
    // before the call.
    const engine::Ref<ItemDetails_UI> self(this);
    if (takeCountPanel)
        takeCountPanel->SetPanel(true, slot, [self](int count, SlotItem* s) {
            if (self) self->OnUseCountEvent(count, s);
        }, this);
    Show(mainPanel.get(), false);
}

void ItemDetails_UI::OnUseCountEvent(int count, SlotItem* slot) {
    if (!slot || !slot->holdItem) return;
    // Fetched once before the loop, since removing the last unit may empty the cell while the item
    // is still needed.
    const ItemData* item = slot->holdItem;
    for (int i = 0; i < count; ++i) {
        // Units are used one by one; each call gets the whole count, and only the first gets true
        // as its last argument.
        item->UseItem(1, count, i == 0);
        RemoveFromActual(slot, 1);
    }
}

// For an equipped item this means putting it away, otherwise equipping it. Either way the armour
// info is refreshed before the panel closes.
void ItemDetails_UI::UseWeaponOrArmour() {
    SlotItem* slot = actualItem_.get();
    if (!slot || !slot->holdItem) return;
    EquipmentManager& hub = EquipmentManager::instance();
    PlayerManager& player = PlayerManager::instance();
    const ItemData* item = slot->holdItem;
    if (holderType == ItemHoldersTypes::OnHand && EquippedInHands()) {
        int left = hub.AddToBackpack(item, 1, slot->itemCondition, true);
        // The backpack comes first, and the item's own storage section is the fallback for what
        // did not fit.
        if (left > 0) left = hub.AddToStorageType(item, left, slot->itemCondition, item->storageType);
        // With no room in either place the item stays in the hand, because nothing has been
        // removed from it yet.
        if (left > 0) {
            if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
                popup->OpenNotification("Out of space!", "", Notifications_UI::Callback(),
                                        "Get rid of something or upgrade existing <b>storage room</b>");
            player.RefreshArmorInfo();
            ClosePanel();
            return;
        }
        RemoveFromActual(slot, 1);
        player.RefreshArmorInfo();
        ClosePanel();
        return;
    }
    const ItemData* givenBack = nullptr;
    float givenBackCondition = 1;
    int givenBackCount = 0;
    const int count = slot->ItemsCount();
    const int notPlaced = hub.AddToOnHand(item, count, slot->itemCondition, givenBack, givenBackCondition, givenBackCount);
    // The hands were occupied, so the two items trade places: this cell takes over the old one
    // with its condition, as a single unit, and nothing is removed.
    if (givenBack) {
        if (givenBackCondition > 0) slot->CloseINeedRepairInfo();
        slot->holdItem = givenBack;
        slot->SetItemsCount(1);
        slot->itemCondition = givenBackCondition;
        slot->Refresh();
    } else {
        // Only the placed units leave: with 5 held and 2 not placed, 3 go.
        hub.RemovItemFromSlot(slot, count - notPlaced);
        if (SlotItemHoldItem* copy = actualItemLocation_.get()) hub.RemovItemFromSlot(copy, copy->ItemsCount() - notPlaced);
    }
    player.RefreshArmorInfo();
    ClosePanel();
}

// --- destroy ------------------------------------------------------------------------------------

void ItemDetails_UI::OnDestroyClick() {
    SlotItem* slot = actualItem_.get();
    // More than one unit asks for the number first; destruction then happens in
    // OnDestroyCountEvent and not here.
    if (slot && slot->ItemsCount() > 1) {
        PlaySound(&AllAudio::button_click);
        const engine::Ref<ItemDetails_UI> self(this);
        if (takeCountPanel)
            takeCountPanel->SetPanel(false, slot, [self](int count, SlotItem* s) {
                if (self) self->OnDestroyCountEvent(count, s);
            }, this);
        Show(mainPanel.get(), false);
    } else {
        if (slot) RemoveFromActual(slot, 1);
        ClosePanel();
        PlaySound(&AllAudio::destroy_item);
    }
    // Runs on the GameManager, so the routine does not belong to a panel that may just have been
    // closed.
    GameManager::instance().StartCoroutine(RefreshCraftingAtEndOfFrame());
}

void ItemDetails_UI::OnDestroyCountEvent(int count, SlotItem* slot) {
    PlaySound(&AllAudio::destroy_item);
    // Goes unit by unit, so the real cell and its copy shrink together.
    for (int i = 0; i < count; ++i) RemoveFromActual(slot, 1);
}

// --- advertisements -----------------------------------------------------------------------------

void ItemDetails_UI::OnAdWatchClick() {
    const engine::Ref<ItemDetails_UI> self(this);
    // Set before the ad is requested, so the callback is in place when the reward arrives. The
    // weapon condition button assigns the same field, so the latest request decides what the
    // reward does.
    AdsManager::instance().rewardAdSucces = [self] {
        if (self) self->RewardAdItemSucces();
    };
    AdsManager::instance().ShowRewardAd("ItemDetails");
}

void ItemDetails_UI::RewardAdItemSucces() {
    ClosePanel();
    if (onRewardAdSucces) onRewardAdSucces();
}

void ItemDetails_UI::OnAdWatchWeponConditionClick() {
    const engine::Ref<ItemDetails_UI> self(this);
    AdsManager::instance().rewardAdSucces = [self] {
        if (self) self->RewardAddConditionSucces();
    };
    AdsManager::instance().ShowRewardAd("WeaponCondition");
}

void ItemDetails_UI::RewardAddConditionSucces() {
    PlayerData& data = UserPreferences::instance().playerData;
    // Counted and reported even if the cell has gone in the meantime, since the ad was watched.
    data.adRepairCount += 1;
    GameAnalyticsManager::instance().SendRepairAdsCount(data.adRepairCount);
    SlotItem* slot = actualItem_.get();
    const GameSettings* settings = GameSettings::Instance();
    if (slot) {
        slot->SetCondition(settings ? settings->addConditionByAd : 0);
        // Fills the panel again so the bar and caption match the new condition.
        SetPanel(slot, holderType, false);
    }
    // Must follow SetPanel, which can show this notice again while it fills the panel.
    Show(weaponArmorConditionInfo.get(), false);
}
