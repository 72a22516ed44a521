#pragma once
// The world map panel: a scroll view of map parts holding the location buttons, with the
// player-versus-player notice. Shown from the survivor's HUD and after every trip.
//
// Still to come with the down menu: closing the map on the menu's go-to-shelter event.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/player/IPlayerDeathListener.h"

class LocationElement_UI;
class MapPart_UI;
class Pvp_panelInfo;

class Map_UI : public engine::Component, public IPlayerDeathListener {
public:
    static inline engine::Event<bool> MapPanelOpened;

    engine::Ref<engine::GameObject> panel;  // what opening and closing show and hide
    // The map stands over the shelter, and under the equipment screen while that is open over it
    // (the trip's preparations).
    engine::Ref<engine::Canvas> myCanvas;
    int sortingOrder = 20;
    int sortingOrderUnderEquipment = 4;
    engine::Ref<engine::Transform> locationsParent;
    engine::Ref<engine::Transform> mapPartParent;
    engine::Ref<engine::Transform> topMapBorder;
    engine::Ref<engine::Text> mapPartNameHolder;
    engine::Ref<Pvp_panelInfo> pvpInfoPanel;
    std::vector<engine::Ref<engine::RectTransform>> locations;  // in the buttons' sibling order
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectTransform, contentRect, maskTransform;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
    void OnCloseMap();
    void PlayCloseMapAudio();
    void CenterOnItem(engine::RectTransform* target);
    engine::RectTransform* GetLocationRectOnPos(int index) const;
    // The button's place in `locations`; 0 when it is not there.
    int IndexOfLocation(const engine::RectTransform* button) const;
    std::vector<LocationElement_UI*> GetLocationsArray() const;
    std::vector<MapPart_UI*> GetMapPartsArray() const;
    engine::Vector3 GetWidgetWorldPoint(engine::RectTransform* target) const;
    engine::Vector3 GetWorldPointInWidget(engine::RectTransform* target, engine::Vector3 worldPoint) const;
    void DisplayTopMapBorder(bool value);
    void SetMapPartName(const std::string& name);
    void SetContentHeight(float height);

    void OnPlayerDie() override {}
    void OnPlayerRespawn() override { ClosePanel(); }
    void OnPlayerRevive() override { ClosePanel(); }
    void AwakeRespawn() override {}

private:
    void Show(bool value);
    bool listening_ = false;
};
