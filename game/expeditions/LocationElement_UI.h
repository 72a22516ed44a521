#pragma once
// One location button of the world map: the location's name, picture, trip costs and up to four
// of the resources found there; locked while a prerequisite location is not completed, marked
// once it is completed; the giver of its first quest shows once that quest is started, greyed
// with a tick once it is completed. A tap opens the pre-trip equipment screen for the location.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILocationElement_UI_Listener;
struct LocationSettingsData;

class LocationElement_UI : public engine::Component {
public:
    const LocationSettingsData* locationSettings = nullptr;
    engine::Ref<engine::GameObject> openedLocationPanel;
    engine::Ref<engine::Image> locationImage;
    engine::Ref<engine::Text> locvationNameHeader;
    engine::Ref<engine::Text> completedText;
    engine::Ref<engine::Text> energyLostAmout, hungerLostAmout;
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<engine::GameObject> questContainer, markCompletedQuest;
    engine::Ref<engine::Image> npcPortrait;
    engine::MaterialPtr grayscaleMaterial;
    engine::Ref<engine::GameObject> lockPanel;
    engine::Ref<engine::Text> lockHeader;
    bool activButton = true;
    bool isCompleted = false;
    ILocationElement_UI_Listener* actualListener = nullptr;
    std::vector<std::string> listOfItems;

    void Start() override { Init(); }
    void Init();
    bool Refresh();
    void OnClick();
    void SetListener(ILocationElement_UI_Listener* listener) { actualListener = listener; }
    bool CheckIsLocked() const;
    bool CheckIsCompleted() const;
    void LockedSetup();
    void CompletedSetup();
    void UnCompleteSetup();

private:
    void AddResourceIcons();
    // The first quest's giver, shown once that quest is started and greyed once it is completed.
    void MissionSetup();
    bool initialised_ = false;
};
