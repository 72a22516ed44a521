#pragma once
// Going home after a death or a retreat costs part of what was found: the panel shows which found
// items are lost (70 % of each, truncated) and which stay, and lets the player keep everything for
// 200 gems or for a rewarded advertisement. Registered with the game manager when created.
#include <memory>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/expeditions/ILostItemsLogic.h"

class LoseResourcesPanelUI : public engine::Component {
public:
    static constexpr float LoseRatio = 0.7f;
    static constexpr int KeepAllGems = 200;

    engine::Ref<engine::GameObject> mainPanel;
    std::string keptItemTemplate, lostItemTemplate;
    engine::Ref<engine::Transform> _loseContainer, _stillGetContainer;
    engine::Ref<engine::GameObject> _premiumContainer;
    std::unique_ptr<ILostItemsLogic> _lostItemsLogic;

    // The share of a found count that is lost.
    static int LostOf(int count);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Open();
    bool IsOpen() const;
    void RemoveItemsCommand();
    void ReturnToShelterForGems();
    void ReturnToShelterForAdReward();
    void GoToShelter();
    void ShowPremiumContainer(bool show);

private:
    void Populate();
    void Clear();
};
