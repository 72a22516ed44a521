/*
 * Shows a room's current offers as one view each under a common parent and lets the canvas alone
 * decide whether they are visible. Opening stores the room, throws away the old views and builds
 * new ones from the rows passed in, then turns the canvas on. Closing only turns it off, so the
 * views and the room reference remain until the next opening. Trades and timers are handled by the
 * views, which are given the panel and the room when they are set up.
 */
#include "game/shelter/rooms/radio/RadioStation_UI.h"

#include "engine/assets/Templates.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameObjectExtensions.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/rooms/radio/OfferSlot_UI.h"
#include "game/shelter/rooms/radio/RadioStationShelter.h"

namespace {

// Null when nothing was instantiated or the made object has no OfferSlot_UI; callers then leave
// that view out.
OfferSlot_UI* MakeView(const std::string& templateName, engine::Transform* parent) {
    engine::GameObject* made = engine::Templates::Instantiate(templateName, parent);
    return made ? made->GetComponent<OfferSlot_UI>() : nullptr;
}

// Uses the game-wide table, so the panel can show an offer whether or not it is in the room's
// pool.
const OfferData* Definition(const std::string& offerId) {
    const auto& all = GameDataManager::instance().offersByID;
    const auto it = all.find(offerId);
    return it == all.end() ? nullptr : it->second;
}

}  // namespace

// Registers first so the room mediator can reach the panel, then hides it; only the canvas is
// disabled, not the object.
void RadioStation_UI::Awake() {
    RoomMechnicsManager::instance().RegisterRadioStationUI(this);
    if (myCanvas) myCanvas->setEnabled(false);
}

void RadioStation_UI::Start() {
    PlayerManager::instance().ListenPlayerDeath(this);
    listening_ = true;
}

void RadioStation_UI::OnDestroy() {
    // Unlistens only if Start ran, and only while the player manager still exists, as it may go
    // first at shutdown.
    if (listening_ && PlayerManager::HasInstance()) PlayerManager::instance().UnlistenPlayerDeath(this);
}

void RadioStation_UI::OpenPanel(const RadioStationShelterData*, const std::vector<OffersSaveModel>& offers,
                                RadioStationShelter* room) {
    // Stored before the views are built; AddNewOffer later hands this same room to its view.
    radioStation = room;
    InitPanel(room, offers);
    if (myCanvas) myCanvas->setEnabled(true);
}

void RadioStation_UI::InitPanel(RadioStationShelter* room, const std::vector<OffersSaveModel>& offers) {
    Clear();
    // A copy: a view whose offer already ran out drops it from the room while the list is read.
    const std::vector<OffersSaveModel> rows = offers;
    for (const OffersSaveModel& row : rows) {
        if (row.isComplete) continue;
        const OfferData* data = Definition(row.offerId);
        if (!data) continue;
        if (OfferSlot_UI* view = MakeView(offerSlot_UI, offerSlotsParent.get())) {
            view->gameObject()->setName(row.offerId);
            view->InitSlot(data, row, row.timerId, this, room);
            view->SetContentPanel();
        }
    }
    // This view is built even when no offer is left. It gets no offer or timer and stays last in
    // the list.
    if (OfferSlot_UI* soon = MakeView(offerSlot_UI, offerSlotsParent.get())) {
        soon->gameObject()->setName("MoreOffers");
        soon->SetSoonPanel();
        soon->transform()->SetAsLastSibling();
    }
}

void RadioStation_UI::AddNewOffer(const OffersSaveModel& offer) {
    const OfferData* data = Definition(offer.offerId);
    if (!data) return;
    if (OfferSlot_UI* view = MakeView(offerSlot_UI, offerSlotsParent.get())) {
        view->gameObject()->setName(offer.offerId);
        view->InitSlot(data, offer, offer.timerId, this, radioStation.get());
        // A new offer goes to the front, which also keeps the closing "MoreOffers" view at the
        // end.
        view->transform()->SetAsFirstSibling();
        view->SetContentPanel();
    }
}

void RadioStation_UI::Clear() { DestroyChildren(offerSlotsParent.get()); }

void RadioStation_UI::ClosePanel() {
    if (myCanvas) myCanvas->setEnabled(false);
    // Trades may have changed what other rooms can do, so their displays are refreshed on closing.
    if (SheltersManager::HasInstance()) SheltersManager::instance().RefreshCraftingSheltersDisplay();
}

// The sound belongs to the click alone; respawn and revive call ClosePanel directly and stay
// silent.
void RadioStation_UI::OnCloseClick() {
    PlayClickAudio();
    ClosePanel();
}

void RadioStation_UI::PlayClickAudio() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}
