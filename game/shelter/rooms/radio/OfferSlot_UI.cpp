/*
 * Shows one offer with its buy and sell lines and its countdown, and carries out the trades.
 * InitSlot attaches to the offer's timer and makes a line for each row not yet used up; a click
 * returns through the line's callback to OnBuyOffer or OnSellOffer, which exchange money and item,
 * record the use with the room and refresh the count. EndLine removes a line at its limit.
 * RemoveOffer ends the whole offer once the room reports it complete or the timer passes.
 */
#include "game/shelter/rooms/radio/OfferSlot_UI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameObjectExtensions.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/data/OfferData.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"
#include "game/shelter/rooms/radio/OfferElement_UI.h"
#include "game/shelter/rooms/radio/RadioStationShelter.h"
#include "game/shelter/rooms/radio/RadioStation_UI.h"
#include "game/shop/Purchaser.h"

namespace {

// Takes a pointer to a member, so callers just name the sound and the test for loaded audio stays
// in one place.
void Play(const AudioData* AllAudio::*sound) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->*sound);
}

void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void OfferSlot_UI::OnDestroy() { DetachTimer(); }

void OfferSlot_UI::DetachTimer() {
    // An empty id means no timer is attached. HasInstance keeps OnDestroy from calling a manager
    // that is already gone.
    if (myTimerID.empty() || !TimerCounterManager::HasInstance()) return;
    TimerCounterManager::instance().RemoveListenerFromTimer(timerLisener, myTimerID);
}

void OfferSlot_UI::InitSlot(const OfferData* offerData, const OffersSaveModel& row, const std::string& timerId,
                            RadioStation_UI* panel, RadioStationShelter* room) {
    offer = offerData;
    radioStation_UI = panel;
    radioStationShelter = room;
    // The slot may be initialised again, so the listener leaves the old timer while myTimerID
    // still holds the old id.
    DetachTimer();
    myTimerID = timerId;
    // Both callbacks capture this, so the listener must be off the timer before the slot is gone;
    // OnDestroy sees to that.
    timerLisener->SetOneTikTimeAction([this](float s, float f, const std::string& id) { OnOneTikTimer(s, f, id); });
    timerLisener->SetOnPassTimeAction([this](const std::string& id) { OnPassTimer(id); });
    TimerCounterManager& timers = TimerCounterManager::instance();
    timers.AddListenerToTimer(timerLisener, myTimerID);
    timers.AddToUpdate(myTimerID);
    // Cleared before the offer is tested, so a slot without an offer does not keep the lines of an
    // earlier one.
    Clear();
    if (!offer) return;
    if (offerNameText) offerNameText->text = offer->Name + " - ";
    AddLines(true, row);
    AddLines(false, row);
}

void OfferSlot_UI::AddLines(bool buy, const OffersSaveModel& row) {
    const RadioStationShelter* room = radioStationShelter.get();
    const auto& rows = buy ? offer->itemsToBuy : offer->itemsToSell;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Without a room no limit can be asked, so the row counts as used up and gets no line.
        const bool reached = !room || (buy ? room->IsMaxBuyOfferReach(offer->Id, i) : room->IsMaxSellOfferReach(offer->Id, i));
        if (reached) continue;
        engine::GameObject* made = engine::Templates::Instantiate(buy ? offerElement_UI_buy : offerElement_UI_sell,
                                                                  buy ? offerBuyElementParent.get() : offerSellElementParent.get());
        auto* line = made ? made->GetComponent<OfferElement_UI>() : nullptr;
        if (!line) continue;
        // The number is the row's index, not the line's position: if row 0 is used up, the first
        // line is Buy1. The room's counters are addressed by this same index.
        made->setName((buy ? "Buy" : "Sell") + std::to_string(i));
        // buy is captured by value because the action outlives this call.
        OfferElement_UI::Action action = [this, buy](const ItemData* item, int price, OfferElement_UI* used, int index) {
            if (buy) OnBuyOffer(item, price, used, index);
            else OnSellOffer(item, price, used, index);
        };
        line->InitOfferElement(buy, row, rows[static_cast<size_t>(i)], i, std::move(action));
        line->ContentDisplay();
    }
}

void OfferSlot_UI::Clear() {
    DestroyChildren(offerBuyElementParent.get());
    DestroyChildren(offerSellElementParent.get());
}

void OfferSlot_UI::OnOneTikTimer(float seconds, float, const std::string&) {
    // The timer reports seconds passed, so an offer of 3600 seconds shows 50m0s after 600.
    if (offer) DisplayTime(static_cast<float>(offer->secondsToOfferEnd) - seconds);
}

void OfferSlot_UI::DisplayTime(float secondsLeft) {
    if (!timeText) return;
    // A tick past the end shows zero instead of a negative time.
    const float s = std::max(0.0f, secondsLeft);
    const int hours = static_cast<int>(std::floor(s / 3600));
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 1h2m5s; 125 seconds
    // show as 2m5s.
    const int minutes = static_cast<int>(std::floor(std::fmod(s / 60, 60.0f)));
    const int secs = static_cast<int>(std::floor(std::fmod(s, 60.0f)));
    timeText->text = hours <= 0 ? fmt::format("{0}m{1}s", minutes, secs) : fmt::format("{0}h{1}m{2}s", hours, minutes, secs);
}

void OfferSlot_UI::OnPassTimer(const std::string&) { RemoveOffer(myTimerID); }

void OfferSlot_UI::RemoveOffer(const std::string& timerId) {
    // timerId can be a reference to myTimerID itself, so the room must receive it before the clear
    // below. DetachTimer needs the id as well.
    if (RadioStationShelter* room = radioStationShelter.get()) room->EndOffer(timerId);
    DetachTimer();
    // With the id empty, the DetachTimer call in OnDestroy has nothing left to do.
    myTimerID.clear();
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

// Reverse of SetContentPanel; the background goes with the content.
void OfferSlot_UI::SetSoonPanel() {
    Show(noSlotsSoonPanel.get(), true);
    Show(contentPanel.get(), false);
    Show(backgroundTransform.get(), false);
}

void OfferSlot_UI::SetContentPanel() {
    Show(noSlotsSoonPanel.get(), false);
    Show(contentPanel.get(), true);
    Show(backgroundTransform.get(), true);
}

void OfferSlot_UI::EndLine(OfferElement_UI* line) {
    if (line) {
        line->gameObject()->SetActive(false);
        engine::Object::Destroy(line->gameObject());
    }
    RadioStationShelter* room = radioStationShelter.get();
    // The slot goes as well when the room no longer exists, since no further trade could be
    // recorded.
    if (!room || (offer && room->IsOfferComplete(offer->Id))) RemoveOffer(myTimerID);
}

void OfferSlot_UI::OnBuyOffer(const ItemData* item, int price, OfferElement_UI* line, int index) {
    RadioStationShelter* room = radioStationShelter.get();
    if (!offer || !item) return;
    // Money is checked before anything changes: a player who is short gets the purchase panel, and
    // the line stays.
    if (!PlayerCurrency::HaveMoney(price)) {
        Purchaser::instance().OpenIapPanelCurrency(true);
        return;
    }
    // If the limit is already reached, no trade takes place and the line is simply ended.
    if (room && !room->IsMaxBuyOfferReach(offer->Id, index)) {
        EquipmentManager& hub = EquipmentManager::instance();
        // Tries storage, then the backpack, then the hands. A result of zero or less counts as
        // placed, and the first success skips the remaining places, so a single piece is added.
        const bool placed = hub.AddToStorage(item, 1, false) <= 0 || hub.AddToBackpack(item, 1, 1.0f, true) <= 0 ||
                            hub.AddToOnHand(item, 1, 1.0f) <= 0;
        if (!placed) {
            Purchaser::OpenOutOfSpace();
            return;
        }
        Play(&AllAudio::radiostation_buy);
        if (line) line->PlayAnimation();
        // Paid only after the item has found a place, so a player without space loses no money.
        PlayerCurrency::ConsumeMoney(price);
        const int count = room->BuyOffer(offer->Id, index);
        if (line) line->RefreshCount(count);
        // With a limit of 3, the first two purchases return here and the third goes on to EndLine.
        if (!room->IsMaxBuyOfferReach(offer->Id, index)) return;
    }
    EndLine(line);
}

void OfferSlot_UI::OnSellOffer(const ItemData* item, int price, OfferElement_UI* line, int index) {
    RadioStationShelter* room = radioStationShelter.get();
    if (!offer || !item) return;
    EquipmentManager& hub = EquipmentManager::instance();
    // The totals are refreshed first, because the test below relies on them.
    hub.UpdateInformationAboutStoredItems();
    if (!hub.HaveItemsCount(item->Id, 1)) {
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
            popup->OpenNotification("You do not have the required item!", Notifications_UI::Callback());
        return;
    }
    if (room && !room->IsMaxSellOfferReach(offer->Id, index)) {
        Play(&AllAudio::radiostation_sell);
        // Played before EndLine can destroy the line, as the animation starts from its icon and
        // price.
        if (line) line->PlayAnimation();
        PlayerCurrency::AddMoney(price);
        // One click sells one piece, matching the single use recorded with the room.
        hub.RemoveItemsFromEquipment({{item, 1}}, false);
        const int count = room->SellOffer(offer->Id, index);
        if (line) line->RefreshCount(count);
        if (!room->IsMaxSellOfferReach(offer->Id, index)) return;
    }
    EndLine(line);
}
