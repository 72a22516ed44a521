#pragma once
// The looting panel of a box with an advertisement part: first the normal items with a take
// button, then the extra items offered for a rewarded advertisement (or for free to new players).
// Made once from its address and kept for the rest of the run.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"

class ExtendItems_UI;
class LootBox;
class YouFoundItems_UI;
struct LootBoxData;

class Looting_UI : public engine::Component {
public:
    engine::Ref<ExtendItems_UI> extendItems_UI;
    engine::Ref<YouFoundItems_UI> ouFoundItems_UI;
    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<LootBox> lootBox;
    engine::Ref<engine::GameObject> lootBoxPremium;
    engine::Ref<engine::GameObject> extendForFree;

    void Start() override;
    void OpenPanel(bool show);
    void SetLooting(LootBox* box);
    void HideAll();
    void OpenExtendItemsUI();
    void TakeNormal();
    void TakeWithPremium();
    bool IsOpen() const;
};

// Draws a row's count: from the minimum up to but not including the maximum; equal bounds give
// that value.
int DrawDropCount(int minDropAmount, int maxDropAmount);

class YouFoundItems_UI : public engine::Component {
public:
    std::string cellTemplate;
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<Looting_UI> myLootingUI;
    const LootBoxData* myLootBoxData = nullptr;

    void SetItems(LootBox* box, Looting_UI* panel);
    void Clear();
    void OnTakeClick();
};

class ExtendItems_UI : public engine::Component {
public:
    std::string cellTemplate;
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<Looting_UI> myLooting_UI;

    void SetItems(LootBox* box, Looting_UI* panel);
    void Clear();
    void OnWatchAdClick();
    void OnNoThanksClick();
    void OnWatchAdTutorialClick();
    void OnAddSuccess();
};
