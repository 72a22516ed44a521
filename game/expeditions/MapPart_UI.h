#pragma once
// One part of the world map: a group of location buttons and the path drawn between them, shown
// locked until its chosen location is completed.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expeditions/ILocationElement_UI_Listener.h"

class LocationElement_UI;

class MapPart_UI : public engine::Component, public ILocationElement_UI_Listener {
public:
    std::string locked, unlocked;  // sprite names
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::GameObject> locations;
    engine::Ref<engine::Image> pathImage;
    engine::Ref<engine::Image> myImage;
    std::string mapPartName = "Default";
    engine::Ref<LocationElement_UI> unlockLocationElement;
    engine::Ref<engine::RectTransform> myRectTransform;
    bool isActiv = false;
    bool pernamentActiv = false;

    void Start() override;
    void OnComplete() override { isActiv = true; }
    void LockDisplay();
    void UnlockDisplay();
    void Display(bool value) { gameObject()->SetActive(value); }
    float GetMapHeight() const;
};
