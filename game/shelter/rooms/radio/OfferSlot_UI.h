#pragma once
// The view of one radio-station offer: its trader's name, its countdown and its buy and sell
// lines. Buying takes the money only once the item has a place; selling needs the item held. A
// line that reaches its count goes; an offer whose lines have all gone, or whose timer passes,
// ends and the room drops it. The view leaves its timer when it goes, so a passing timer never
// reaches a view or a room that is gone.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/OffersDataStore.h"
#include "game/frame/TimerListener.h"

struct ItemData;
struct OfferData;
class OfferElement_UI;
class RadioStationShelter;
class RadioStation_UI;

class OfferSlot_UI : public engine::Component {
public:
    // Set by the scene builder.
    std::string offerElement_UI_buy;   // template of a buy line
    std::string offerElement_UI_sell;  // template of a sell line
    engine::Ref<engine::Transform> offerBuyElementParent;
    engine::Ref<engine::Transform> offerSellElementParent;
    engine::Ref<engine::Text> offerNameText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> noSlotsSoonPanel;
    engine::Ref<engine::GameObject> contentPanel;
    engine::Ref<engine::GameObject> backgroundTransform;

    TimerListenerPtr timerLisener = std::make_shared<TimerListener>();
    const OfferData* offer = nullptr;
    engine::Ref<RadioStation_UI> radioStation_UI;
    engine::Ref<RadioStationShelter> radioStationShelter;
    std::string myTimerID;

    void OnDestroy() override;

    void InitSlot(const OfferData* offerData, const OffersSaveModel& row, const std::string& timerId,
                  RadioStation_UI* panel, RadioStationShelter* room);
    void Clear();
    void OnOneTikTimer(float seconds, float fraction, const std::string& timerId);
    // "{0}m{1}s" below an hour, "{0}h{1}m{2}s" from one.
    void DisplayTime(float secondsLeft);
    void OnPassTimer(const std::string& timerId);
    void RemoveOffer(const std::string& timerId);
    void SetSoonPanel();
    void SetContentPanel();
    void OnBuyOffer(const ItemData* item, int price, OfferElement_UI* line, int index);
    void OnSellOffer(const ItemData* item, int price, OfferElement_UI* line, int index);

private:
    void AddLines(bool buy, const OffersSaveModel& row);
    // The line goes; the offer with it when every line has reached its count.
    void EndLine(OfferElement_UI* line);
    void DetachTimer();
};
