/*
 * Shows a room's state on an overlay: a group for building, upgrading or idling, progress with the
 * price of a skip, and bubbles for work to collect. The room drives it through the display and
 * enable calls, and taps travel back to the room as skips, collections or its action. The list
 * collectItems, keyed by timer id, decides whether the collect group takes the idle group's place
 * and which bubbles are visible. SetMyShelter has to link the two first, as steps that need the
 * room are passed over without one.
 */
#include "game/shelter/ShelterObject_UI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/services/AdsManager.h"
#include "game/shelter/Countdown.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/ShelterPrices.h"
#include "game/shelter/SheltersManager.h"

namespace {

// The sound is named by a pointer to member, so it is looked up only after allAudio is known to be
// set.
void PlaySound(const AudioData* AllAudio::*entry) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*entry);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

int ShelterObject_UI::SkipPrice(float fraction, int full) {
    float price = (1 - fraction) * static_cast<float>(full);
    if (price < 1) price = 1;
    else if (price > static_cast<float>(full)) price = static_cast<float>(full);
    return static_cast<int>(std::floor(price));
}

void ShelterObject_UI::Start() { SetupEvents(); }

void ShelterObject_UI::SetMyShelter(Shelter* shelter) {
    myShelter = shelter;
    // Both directions are linked here, so the room can report its progress to the overlay that
    // forwards taps to it.
    if (shelter) shelter->SetShelterUiObject(this);
    RefreshCraftItems();
}

void ShelterObject_UI::SetTitle(const std::string& title) {
    Write(buildTitleHolder, title);
    Write(upgradeTitleHolder, title);
}

void ShelterObject_UI::DisplayDataFor(const ShelterData* shelterData) {
    // A null definition keeps the price known from before. The stored prices are the full ones,
    // from which the per-frame calls work out the reduced price.
    if (shelterData) speedBuildPrice = shelterData->speedUpBuildPrice;
    Write(speedUpPriceHolder, std::to_string(speedBuildPrice));
    const GameSettings* settings = GameSettings::Instance();
    // The integer division drops a started minute: 90 seconds are shown as 1m.
    const std::string adTime = fmt::format("{0}m", (settings ? settings->skipTimeForAdValue : 0) / 60);
    Write(speedUpAdTimeHolder, adTime);
    Write(speedUpUpgradeAdTimeHolder, adTime);
    // The row is the level minus one, the same row that the room takes its upgrade time from.
    if (Shelter* room = myShelter.get()) speedUpgradePrice = room->GetUpgradePremiumPrice(room->currentLvl - 1);
    Write(speedUpUpgradePriceHolder, std::to_string(speedUpgradePrice));
}

void ShelterObject_UI::DisplayBuildProgress(float percent, float time) {
    if (fillBuildProgress) fillBuildProgress->fillAmount = percent;
    Write(buildTimeHolder, CountdownText(time));
}

void ShelterObject_UI::DisplayUpgradeProgress(float percent, float time) {
    if (fillUpgradeProgress) fillUpgradeProgress->fillAmount = percent;
    Write(upgradeTimeHolder, CountdownText(time));
}

// The label written here is also what SpeedUpForMoney charges, so the displayed and the paid
// amount agree.
void ShelterObject_UI::DisplaySpeedUpBuildPrice(float v) { Write(speedUpPriceHolder, std::to_string(SkipPrice(v, speedBuildPrice))); }

void ShelterObject_UI::DisplaySpeedUpUpgradePrice(float v) {
    Write(speedUpUpgradePriceHolder, std::to_string(SkipPrice(v, speedUpgradePrice)));
}

// --- groups -------------------------------------------------------------------------------------

void ShelterObject_UI::ShowGroup(const engine::Ref<engine::GameObject>& group, bool value) {
    if (group) group->SetActive(value);
}

void ShelterObject_UI::SetToCollect(bool value) {
    if (Shelter* room = myShelter.get()) room->SetToCollect(value);
}

void ShelterObject_UI::EnableUiWhenBuild() {
    ClosAll();
    ShowGroup(elementsWhenBuild, true);
}

void ShelterObject_UI::EnableUIWhenUpgrade() {
    ClosAll();
    ShowGroup(elementsWhenUpgrade, true);
}

void ShelterObject_UI::EnableUiAfterBuild() {
    // The collect group is spared here, so the room's collect flag also stays as it is when there
    // are no bubbles.
    ClosAllExceptCollect();
    ShowGroup(elementsAfterBuild, true);
    if (!collectItems.empty()) {
        // Waiting bubbles take precedence over the idle group just shown. Closing the collect
        // group as well gets EnableUIWhenCollect past its early return, so it sets the room's
        // collect flag again.
        ClosAll();
        EnableUIWhenCollect();
    }
}

void ShelterObject_UI::EnableUIWhenCollect() {
    if (elementsWhenCollect && elementsWhenCollect->activeSelf()) return;
    ShowGroup(elementsWhenCollect, true);
    SetToCollect(true);
}

void ShelterObject_UI::ClosAllExceptCollect() {
    ShowGroup(elementsWhenUpgrade, false);
    ShowGroup(elementsWhenBuild, false);
    ShowGroup(elementsAfterBuild, false);
}

void ShelterObject_UI::ClosAll() {
    ClosAllExceptCollect();
    ShowGroup(elementsWhenCollect, false);
    // The flag is cleared together with hiding the group; EnableUIWhenCollect sets both again.
    SetToCollect(false);
}

// --- collect bubbles ----------------------------------------------------------------------------

CollectItem_UI* ShelterObject_UI::FindCollectItem(const std::string& timerId) const {
    // An entry whose bubble is gone gives null, just like an unknown id. AddItemToCollect then
    // creates a new bubble for it.
    for (const auto& [id, bubble] : collectItems)
        if (id == timerId) return bubble.get();
    return nullptr;
}

CollectItem_UI* ShelterObject_UI::NewBubble(const std::string& timerId) {
    engine::GameObject* object = engine::Templates::Instantiate(collectItemPrefab, collectItemsHolder.get());
    CollectItem_UI* bubble = object ? object->GetComponent<CollectItem_UI>() : nullptr;
    // A prefab without the bubble component adds no entry, so the list never gains one that had no
    // bubble to begin with.
    if (!bubble) return nullptr;
    const auto it = std::find_if(collectItems.begin(), collectItems.end(), [&](const auto& e) { return e.first == timerId; });
    // An id already listed keeps its place in the order and only has its bubble replaced; a new id
    // goes to the end.
    if (it != collectItems.end()) it->second = bubble;
    else collectItems.emplace_back(timerId, bubble);
    return bubble;
}

void ShelterObject_UI::AddItemToCollect(const ItemData* item, const std::string& timerId,
                                        CollectItem_UI::DisassembleCollectAction onCollectItemClick, int type) {
    // An id with a live bubble is left alone, so announcing the same timer twice doesn't add a
    // second bubble or replace the first one's callback.
    if (!FindCollectItem(timerId)) {
        if (CollectItem_UI* bubble = NewBubble(timerId)) {
            bubble->Init(item, timerId, std::move(onCollectItemClick), this, type);
            EnableUIWhenCollect();
        }
    }
    RefreshCraftItems();
}

void ShelterObject_UI::AddItemToCollect(const ItemData* item, const std::string& timerId,
                                        CollectItem_UI::CollectAction onCollectItemClick) {
    AddItemToCollect(item, timerId, std::move(onCollectItemClick), false);
}

void ShelterObject_UI::AddItemToCollect(const ItemData* item, const std::string& timerId,
                                        CollectItem_UI::CollectAction onCollectItemClick, bool isRepair) {
    if (!FindCollectItem(timerId)) {
        if (CollectItem_UI* bubble = NewBubble(timerId)) {
            bubble->Init(item, timerId, std::move(onCollectItemClick), this, 0);
            // The icon is applied after Init, on a bubble that already has its item.
            if (isRepair) bubble->DisplayRepairIcon();
            EnableUIWhenCollect();
        }
    }
    RefreshCraftItems();
}

void ShelterObject_UI::AddItemToCollect(const std::string& name, const std::string& timerId) {
    if (CollectItem_UI* bubble = NewBubble(timerId)) {
        bubble->Init(name, timerId);
        EnableUIWhenCollect();
    }
}

void ShelterObject_UI::ReadyToCollect(const std::string& timerId) {
    if (CollectItem_UI* bubble = FindCollectItem(timerId)) bubble->SkipToCollect();
    RefreshCraftItems();
}

void ShelterObject_UI::RemoveCollectItem(const std::string& timerId) {
    const auto it = std::find_if(collectItems.begin(), collectItems.end(), [&](const auto& e) { return e.first == timerId; });
    if (it != collectItems.end()) {
        // The bubble may be gone already. Its entry is erased all the same, so the last one still
        // lets the collect group close.
        if (CollectItem_UI* bubble = it->second.get()) {
            bubble->StopAnim();
            engine::Object::Destroy(bubble->gameObject());
        }
        collectItems.erase(it);
        if (collectItems.empty()) {
            ClosAll();
            // The room's idle face comes back once nothing waits to be collected.
            if (const Shelter* room = myShelter.get(); room && room->isBuild && room->isUpgrade)
                ShowGroup(elementsAfterBuild, true);
        }
    }
    RefreshCraftItems();
}

void ShelterObject_UI::RemoveCollectGym(const std::string& timerId) {
    // Unlike RemoveCollectItem, this keeps the entry in the list: the groups don't change, and a
    // later bubble with the same id takes over the place.
    if (CollectItem_UI* bubble = FindCollectItem(timerId)) {
        bubble->StopAnim();
        engine::Object::Destroy(bubble->gameObject());
    }
}

void ShelterObject_UI::RefreshCraftItems() {
    int shown = 0;
    for (const auto& [id, ref] : collectItems) {
        CollectItem_UI* bubble = ref.get();
        if (!bubble) continue;
        // Only the first three live bubbles are active. With five of them, those counted 0, 1 and
        // 2 are visible, 3 and 4 are hidden, and the size of 5 turns on the object for the others.
        // An entry without a bubble uses up none of the three places.
        const bool visible = shown < 3;
        bubble->gameObject()->SetActive(visible);
        if (visible && bubble->canCollect) bubble->RefreshAnim();
        ++shown;
    }
    if (engine::GameObject* more = othersCollectItemsInfo.get()) {
        const bool many = collectItems.size() > 3;
        if (many) more->transform()->SetAsLastSibling();
        more->SetActive(many);
    }
}

void ShelterObject_UI::ShelterAction() {
    if (Shelter* room = myShelter.get()) room->ShelterAction();
}

void ShelterObject_UI::TryCollectLoot() {
    SheltersManager::instance().CloseAllPanels();
    if (Shelter* room = myShelter.get()) room->TryGetLoot();
}

void ShelterObject_UI::OnCollectAllClick() {
    // A click that arrives during a drag belongs to the drag and collects nothing.
    if (isDragging) return;
    // Collecting can lead to RemoveCollectItem, which erases from collectItems and would
    // invalidate a loop over it, so the loop runs on a copy. The copied references read null once
    // their bubble is gone, and such entries are passed over. The order is from the newest entry
    // to the oldest.
    std::vector<engine::Ref<CollectItem_UI>> bubbles;
    for (const auto& entry : collectItems) bubbles.push_back(entry.second);
    for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it)
        if (CollectItem_UI* bubble = it->get()) bubble->Collect();
}

void ShelterObject_UI::SetupEvents() {
    engine::EventTrigger* trigger = collectEventTrigger.get();
    if (!trigger) return;
    trigger->AddListener(engine::EventTriggerType::Drag, [this](engine::PointerEventData&) { isDragging = true; });
    trigger->AddListener(engine::EventTriggerType::EndDrag, [this](engine::PointerEventData&) { isDragging = false; });
}

// --- skips --------------------------------------------------------------------------------------

void ShelterObject_UI::SpeedUpForMoney() {
    using ShelterPrices::Currency;
    PlaySound(&AllAudio::button_click);
    Shelter* room = myShelter.get();
    // The build may have ended since the button was shown: then nothing is charged.
    if (!room || room->isBuild) return;
    // The price is taken once and used for both the check and the payment. After Pay nothing
    // returns early, so a charged player gets the skip.
    const int price = ShelterPrices::PriceShownBy(speedUpPriceHolder.get());
    if (!ShelterPrices::CanPayOrOpenShop(Currency::Gems, price)) return;
    ShelterPrices::Pay(Currency::Gems, price);
    PlaySound(&AllAudio::premium_accelerate);
    room->SkipBuildShelter();
}

void ShelterObject_UI::SkipUpgrade() {
    using ShelterPrices::Currency;
    PlaySound(&AllAudio::button_click);
    Shelter* room = myShelter.get();
    // isUpgrade is true while no upgrade runs, so a tap that comes after the end of the upgrade
    // costs nothing.
    if (!room || room->isUpgrade) return;
    const int price = ShelterPrices::PriceShownBy(speedUpUpgradePriceHolder.get());
    if (!ShelterPrices::CanPayOrOpenShop(Currency::Gems, price)) return;
    ShelterPrices::Pay(Currency::Gems, price);
    PlaySound(&AllAudio::premium_accelerate);
    room->SkipUpgradeShelter();
}

void ShelterObject_UI::SpeedUpForAd() {
    // The reward arrives later, when this overlay may no longer exist, so the callback holds a
    // reference that can turn null instead of `this`. It is assigned before the advertisement is
    // shown, to be in place when the reward comes.
    engine::Ref<ShelterObject_UI> self = this;
    AdsManager::instance().rewardAdSucces = [self] {
        if (ShelterObject_UI* overlay = self.get()) overlay->BuildAddOnRewardSucces();
    };
    AdsManager::instance().ShowRewardAd("SkipShelterBuilding");
}

void ShelterObject_UI::BuildAddOnRewardSucces() {
    // The room itself checks whether the build is still running, so a late reward changes nothing.
    if (Shelter* room = myShelter.get()) room->SkipBuildShelterForAd();
}

void ShelterObject_UI::SkipUpgradeRewardAd() {
    engine::Ref<ShelterObject_UI> self = this;
    // The same callback slot serves the build skip, so the button tapped last decides which reward
    // is applied.
    AdsManager::instance().rewardAdSucces = [self] {
        if (ShelterObject_UI* overlay = self.get()) overlay->UpgradeAddOnRewardSucces();
    };
    AdsManager::instance().ShowRewardAd("SkipShelterUpgrade");
}

void ShelterObject_UI::UpgradeAddOnRewardSucces() {
    if (Shelter* room = myShelter.get()) room->SkipUpgradeShelterForAd();
}
