#pragma once
// The world map's controller, registered with the expeditions manager: it collects the location
// buttons and map parts when it starts, refreshes them, and drives the travel panel.
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

class LocationElement_UI;
class LocationTravel_UI;
class MapPart_UI;
class Map_UI;
struct LocationSettingsData;
namespace engine {
class RectTransform;
}

class MapController : public engine::Component {
public:
    static inline engine::Event<> ShowTravel;

    engine::Ref<Map_UI> map_UI;
    engine::Ref<LocationTravel_UI> locationTravel_Ui;
    std::vector<engine::Ref<LocationElement_UI>> locationElements;
    std::vector<engine::Ref<MapPart_UI>> mapParts;

    void Start() override;

    void OpenPanel();
    void ClosePanel();
    engine::RectTransform* GetLocationRectOn(int index) const;
    void UpdateDisplayStats(float energy, float maximumEnergy, float health, float maximumHealth, float food);
    void OpenLocationTravel(const LocationSettingsData* location);
    void CloseLocationTravel();
    float PlayerOnPanelAnimSpeed() const;
    void LocationPlayerOnPanelAnim(float t);
    void CenterOn(engine::RectTransform* target);
    // Runs at the end of the frame, on the game manager, so it also runs while the map is hidden.
    void RefreshLocations();
    void RefresMapParts();

private:
    static engine::Routine RefreshLocationsRoutine(engine::Ref<MapController> self);
};
