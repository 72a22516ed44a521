#pragma once
// The overlay of one room. It shows one of four groups: the build progress with its countdown and
// skip buttons, the upgrade progress with its countdown and skip buttons, the idle face after
// building, or the strip of collect bubbles (one per job of the room, at most three shown). The skip
// buttons shorten a build or an upgrade for gems or by a rewarded advertisement; the building and
// upgrading themselves belong to the room.
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shelter/CollectItem_UI.h"

struct ItemData;
struct ShelterData;
class Shelter;

class ShelterObject_UI : public engine::Component {
public:
    engine::Ref<Shelter> myShelter;
    engine::Ref<engine::Text> buildTitleHolder;
    engine::Ref<engine::Text> upgradeTitleHolder;
    engine::Ref<engine::GameObject> elementsWhenBuild;
    engine::Ref<engine::GameObject> elementsWhenUpgrade;
    engine::Ref<engine::GameObject> elementsAfterBuild;
    engine::Ref<engine::GameObject> elementsWhenCollect;
    engine::Ref<engine::Text> buildTimeHolder;
    engine::Ref<engine::Image> fillBuildProgress;
    engine::Ref<engine::Text> speedUpPriceHolder;
    engine::Ref<engine::Text> speedUpAdTimeHolder;
    int speedBuildPrice = 0;
    engine::Ref<engine::Text> upgradeTimeHolder;
    engine::Ref<engine::Image> fillUpgradeProgress;
    engine::Ref<engine::Text> speedUpUpgradePriceHolder;
    engine::Ref<engine::Text> speedUpUpgradeAdTimeHolder;
    engine::Ref<engine::Transform> collectItemsHolder;
    std::string collectItemPrefab;  // the bubble's template
    engine::Ref<engine::EventTrigger> collectEventTrigger;
    engine::Ref<engine::GameObject> othersCollectItemsInfo;
    engine::Ref<engine::GameObject> skipBuilElementParent;
    engine::Ref<engine::GameObject> skipBuildElement;
    engine::Ref<engine::GameObject> skipBuildTuttorialArrow;
    engine::Ref<engine::GameObject> accelearateButton;
    int speedUpgradePrice = 0;
    // Job timer id -> its bubble, in the order the bubbles were added.
    std::vector<std::pair<std::string, engine::Ref<CollectItem_UI>>> collectItems;
    bool isDragging = false;

    // The skip price at `fraction` done: floor(clamp((1 - fraction) * full, 1, full)).
    static int SkipPrice(float fraction, int full);

    void Start() override;

    void SetMyShelter(Shelter* shelter);
    void SetTitle(const std::string& title);
    void DisplayDataFor(const ShelterData* shelterData);
    void DisplayBuildProgress(float percent, float time);
    void DisplayUpgradeProgress(float percent, float time);
    void DisplaySpeedUpBuildPrice(float v);
    void DisplaySpeedUpUpgradePrice(float v);
    void EnableUiWhenBuild();
    void EnableUIWhenUpgrade();
    void EnableUiAfterBuild();
    void EnableUIWhenCollect();
    void ClosAllExceptCollect();
    void ClosAll();

    void AddItemToCollect(const ItemData* item, const std::string& timerId,
                          CollectItem_UI::DisassembleCollectAction onCollectItemClick, int type);
    void AddItemToCollect(const ItemData* item, const std::string& timerId, CollectItem_UI::CollectAction onCollectItemClick);
    void AddItemToCollect(const ItemData* item, const std::string& timerId, CollectItem_UI::CollectAction onCollectItemClick,
                          bool isRepair);
    void AddItemToCollect(const std::string& name, const std::string& timerId);
    void ReadyToCollect(const std::string& timerId);
    void RemoveCollectItem(const std::string& timerId);
    void RemoveCollectGym(const std::string& timerId);
    void RefreshCollectItem(const std::string&) {}
    // Shows the first three bubbles and the marker of more when there are more.
    void RefreshCraftItems();
    void ShelterAction();
    void TryCollectLoot();
    void OnCollectAllClick();
    void SetupEvents();
    void OnDrag() { isDragging = true; }
    void OnEndDrag() { isDragging = false; }

    // The skip buttons.
    void SpeedUpForAd();
    void BuildAddOnRewardSucces();
    void SpeedUpForMoney();
    void SkipUpgradeRewardAd();
    void UpgradeAddOnRewardSucces();
    void SkipUpgrade();

    CollectItem_UI* FindCollectItem(const std::string& timerId) const;

private:
    CollectItem_UI* NewBubble(const std::string& timerId);
    void ShowGroup(const engine::Ref<engine::GameObject>& group, bool value);
    void SetToCollect(bool value);
};
