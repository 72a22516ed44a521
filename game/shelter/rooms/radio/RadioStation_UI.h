#pragma once
// The radio station's trade panel.
//
// Built so far: its registration with the room mediator. Still to come with the radio station's
// issue: the panel itself and every operation below, which do nothing yet.
#include <vector>

#include "engine/runtime/Component.h"
#include "game/frame/OffersDataStore.h"

struct RadioStationShelterData;
class RadioStationShelter;

class RadioStation_UI : public engine::Component {
public:
    void Awake() override;
    void OpenPanel(const RadioStationShelterData* data, const std::vector<OffersSaveModel>& offers,
                   RadioStationShelter* room) {
        (void)data;
        (void)offers;
        (void)room;
    }
    void AddNewOffer(const OffersSaveModel& offer) { (void)offer; }
    bool IsOpen() const { return false; }
    void ClosePanel() {}
};
