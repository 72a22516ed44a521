#pragma once
// The radio station's trade panel: one offer view per current offer of the room, with a last view
// that announces more offers. Every opening rebuilds the views from the room's offers; a view ends
// when its timer passes, when its last line is used up, or when the panel is rebuilt.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/frame/OffersDataStore.h"
#include "game/player/IPlayerDeathListener.h"

struct RadioStationShelterData;
class RadioStationShelter;

class RadioStation_UI : public engine::Component, public IPlayerDeathListener {
public:
    // Set by the scene builder.
    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::Transform> offerSlotsParent;
    engine::Ref<engine::GameObject> noFreeSpacePanel;  // nothing reads it
    engine::Ref<engine::GameObject> offerDetails;      // nothing reads it
    std::string offerSlot_UI;                           // template of an offer view
    engine::Ref<RadioStationShelter> radioStation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenPanel(const RadioStationShelterData* data, const std::vector<OffersSaveModel>& offers,
                   RadioStationShelter* room);
    void InitPanel(RadioStationShelter* room, const std::vector<OffersSaveModel>& offers);
    void AddNewOffer(const OffersSaveModel& offer);
    void Clear();
    bool IsOpen() const { return myCanvas && myCanvas->enabled(); }
    void ClosePanel();
    void OnCloseClick();
    void PlayClickAudio();

    void OnPlayerDie() override {}
    void OnPlayerRespawn() override { ClosePanel(); }
    void OnPlayerRevive() override { ClosePanel(); }
    void AwakeRespawn() override {}

private:
    bool listening_ = false;
};
