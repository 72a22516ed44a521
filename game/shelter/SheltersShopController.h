#pragma once
// The room shop: one card per room definition, sorted by whether it can be bought now, is too
// expensive, needs a higher survivor level or has reached its most rooms (those are hidden), from
// which the player buys a room for the empty build position below the deepest room.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/data/ItemEnums.h"
#include "game/player/IPlayerDeathListener.h"
#include "game/shelter/ShelterShopElement_UI.h"

struct ShelterData;

class SheltersShopController : public engine::Component, public IPlayerDeathListener {
public:
    engine::Ref<engine::Transform> shelterShopElemParent;
    std::string shelterShopElementUiPrefab;  // the card's template
    // Definition Id -> card, in the order the definitions were added.
    std::vector<std::pair<std::string, engine::Ref<ShelterShopElement_UI>>> elements;
    std::vector<const ShelterData*> shelters;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectTransform;
    engine::Ref<engine::RectTransform> contentRect;
    engine::Ref<engine::RectTransform> maskTransform;
    engine::Ref<engine::GameObject> comingSoon;
    const ShelterData* fridge = nullptr;  // the three storage rooms
    const ShelterData* storage = nullptr;
    const ShelterData* weapon = nullptr;
    engine::Ref<engine::Transform> animTargetOpen;
    engine::Vector3 maxScaleAnimOpen{1.05f, 1.05f, 1};
    float openAnimSpeed = 8;
    engine::Vector3 initScaleOpen{1, 1, 1};

    void Awake() override;
    void Start() override;

    void InitShopItemlist();
    void RefreshShelterInShop(const std::string& id);
    void RefreshAllItems();
    void SortItems();
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return gameObject()->activeSelf(); }
    void ShowStorageRoomToBuild(StorageType type);
    void CenterOnItem(engine::RectTransform* target);
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform* target);
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform* target, engine::Vector3 worldPoint);
    void OnTutorialEnd();
    ShelterShopElement_UI* ElementFor(const std::string& id) const;

    void OnPlayerDie() override {}
    void OnPlayerRespawn() override { ClosePanel(); }
    void OnPlayerRevive() override { ClosePanel(); }
    void AwakeRespawn() override {}
};
