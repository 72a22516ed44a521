/*
 * Leads the player through the looting of one box in two steps. SetLooting has to come before
 * OpenPanel, which fills the first step from that box; the take button there either collects at
 * once or moves on to the extra items, if the box has such drops. Filling a step draws the counts,
 * shows them and adds the same rows to the box. TakeNormal and TakeWithPremium then make the box
 * grant its rows and turn off the canvas, whose enabled flag is what IsOpen reports.
 */
#include "game/expeditions/Looting_UI.h"

#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/Looting_UI_Element.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/LootData.h"
#include "game/services/AdsManager.h"

namespace {

void ClickSound() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void DestroyChildren(engine::Transform* container) {
    if (!container) return;
    // Goes from the last child down, so the indexes still to visit hold even if a child leaves the
    // list at once.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::Destroy(container->GetChild(i)->gameObject());
}

// A template that yields no object, or one without a Looting_UI_Element, is passed over without
// filling anything.
void AddCell(const std::string& cellTemplate, engine::Transform* container, const ItemData* item, int count) {
    engine::GameObject* cell = engine::Templates::Instantiate(cellTemplate, container);
    if (auto* element = cell ? cell->GetComponent<Looting_UI_Element>() : nullptr) element->Init(item, count);
}

}  // namespace

int DrawDropCount(int minDropAmount, int maxDropAmount) {
    // Also catches a maximum below the minimum, so Range gets a non-empty span: 2 and 5 draw 2, 3
    // or 4, while 3 and 3 give 3 and 5 and 2 give 5.
    if (maxDropAmount <= minDropAmount) return minDropAmount;
    return engine::Random::Range(minDropAmount, maxDropAmount);
}

// --- the panel ------------------------------------------------------------------------------------

void Looting_UI::SetLooting(LootBox* box) { lootBox = box; }

void Looting_UI::Start() {
    if (lootBoxPremium) lootBoxPremium->SetActive(true);
}

// Hides both steps first, so a reopened panel starts again at the normal items. Opening with true
// adds freshly drawn rows to the box, so do it once for each box.
void Looting_UI::OpenPanel(bool show) {
    if (extendForFree) extendForFree->SetActive(UserPreferences::instance().playerData.isWithoutRewardedAdOn);
    if (lootBoxPremium) lootBoxPremium->SetActive(true);
    HideAll();
    if (!show) {
        if (myCanvas) myCanvas->setEnabled(false);
        return;
    }
    if (myCanvas) myCanvas->setEnabled(true);
    if (ouFoundItems_UI) {
        ouFoundItems_UI->SetItems(lootBox.get(), this);
        ouFoundItems_UI->gameObject()->SetActive(true);
    }
}

bool Looting_UI::IsOpen() const { return myCanvas && myCanvas->enabled(); }

void Looting_UI::HideAll() {
    if (ouFoundItems_UI) ouFoundItems_UI->gameObject()->SetActive(false);
    if (extendItems_UI) extendItems_UI->gameObject()->SetActive(false);
}

// The extra rows are drawn and added to the box only when this step opens.
void Looting_UI::OpenExtendItemsUI() {
    if (ouFoundItems_UI) ouFoundItems_UI->gameObject()->SetActive(false);
    if (!extendItems_UI) return;
    extendItems_UI->SetItems(lootBox.get(), this);
    extendItems_UI->gameObject()->SetActive(true);
}

// Extra rows may already be in the box by now; PickNormal leaves them out. The canvas closes even
// if the box is gone.
void Looting_UI::TakeNormal() {
    if (lootBox) lootBox->PickNormal();
    if (myCanvas) myCanvas->setEnabled(false);
}

void Looting_UI::TakeWithPremium() {
    if (lootBox) lootBox->PickPremium();
    if (myCanvas) myCanvas->setEnabled(false);
}

// --- the first sub-panel: the normal items ----------------------------------------------------------

void YouFoundItems_UI::Clear() { DestroyChildren(itemsContainer.get()); }

void YouFoundItems_UI::SetItems(LootBox* box, Looting_UI* panel) {
    Clear();
    myLootingUI = panel;
    if (!box || !box->data) return;
    myLootBoxData = box->data;
    for (const LocationItemData& row : box->data->dropItems) {
        // One draw serves both the cell and the box; drawing twice could show one count and grant
        // another.
        const int count = DrawDropCount(row.minDropAmount, row.maxDropAmount);
        AddCell(cellTemplate, itemsContainer.get(), row.item, count);
        box->AddNormalItem({row.item, count});
    }
}

void YouFoundItems_UI::OnTakeClick() {
    ClickSound();
    if (!myLootingUI) return;
    if (!myLootBoxData || myLootBoxData->AdDropItems.empty()) myLootingUI->TakeNormal();
    else myLootingUI->OpenExtendItemsUI();
}

// --- the second sub-panel: the extra for an advertisement --------------------------------------------

void ExtendItems_UI::Clear() { DestroyChildren(itemsContainer.get()); }

void ExtendItems_UI::SetItems(LootBox* box, Looting_UI* panel) {
    Clear();
    myLooting_UI = panel;
    if (!box || !box->data) return;
    for (const LocationItemData& row : box->data->AdDropItems) {
        const int count = DrawDropCount(row.minDropAmount, row.maxDropAmount);
        AddCell(cellTemplate, itemsContainer.get(), row.item, count);
        box->AddPremiumItem({row.item, count});
    }
}

void ExtendItems_UI::OnWatchAdClick() {
    AdsManager& ads = AdsManager::instance();
    // The reward can arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of using `this`.
    engine::Ref<ExtendItems_UI> self = this;
    ads.OnRewardSucces([self] {
        if (self) self->OnAddSuccess();
    });
    // Shown only after the callback is registered, so the reward finds its handler in place.
    ads.ShowRewardAd("PremiumLoot");
}

void ExtendItems_UI::OnNoThanksClick() {
    if (myLooting_UI) myLooting_UI->TakeNormal();
    ClickSound();
}

// Grants the extra items directly, without showing an advertisement.
void ExtendItems_UI::OnWatchAdTutorialClick() {
    if (myLooting_UI) myLooting_UI->TakeWithPremium();
}

void ExtendItems_UI::OnAddSuccess() {
    if (myLooting_UI) myLooting_UI->TakeWithPremium();
}
