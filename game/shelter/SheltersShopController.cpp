/*
 * Builds one card per room definition, then keeps the cards refreshed, ordered and scrollable.
 * Awake hides the panel and hands it to the room manager. InitShopItemlist has to run before cards
 * can be refreshed, looked up or centred, because all three work on the elements list it fills.
 * Each OpenPanel restarts the opening pulse and refreshes the whole list. The storage shortcut is
 * separate: it only scrolls to a card and does not open the panel.
 */
#include "game/shelter/SheltersShopController.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/ui/UiSystem.h"
#include "game/frame/GameDataManager.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/ScalePulse.h"
#include "game/shelter/SheltersManager.h"

void SheltersShopController::Awake() {
    // The resting scale is read once, before a pulse can change it, so every later opening starts
    // from the same base even if the last pulse was cut short.
    if (animTargetOpen) initScaleOpen = animTargetOpen->localScale();
    ClosePanel();
    SheltersManager::instance().RegisterShelterShopController(this);
}

void SheltersShopController::Start() {
    if (scrollRect) scrollRect->setEnabled(true);
    PlayerManager::instance().ListenPlayerDeath(this);
}

// Linear search by definition Id. The result is null for an unknown Id, so callers test it.
ShelterShopElement_UI* SheltersShopController::ElementFor(const std::string& id) const {
    for (const auto& [key, element] : elements)
        if (key == id) return element.get();
    return nullptr;
}

// Appends without clearing, so a second call would add a second card for each definition. The
// index counts the cards made, so a definition whose card fails to build leaves no gap.
void SheltersShopController::InitShopItemlist() {
    shelters = GameDataManager::instance().GetAllShelters();
    int index = 0;
    for (const ShelterData* data : shelters) {
        engine::GameObject* object = engine::Templates::Instantiate(shelterShopElementUiPrefab, shelterShopElemParent.get());
        auto* element = object ? object->GetComponent<ShelterShopElement_UI>() : nullptr;
        if (!element) continue;
        object->setName("Room_" + data->Id);
        elements.emplace_back(data->Id, element);
        element->InitElem(data, index++);
    }
}

// Refreshes a single card and does not call SortItems, so this call by itself neither reorders the
// list nor updates the coming-soon notice.
void SheltersShopController::RefreshShelterInShop(const std::string& id) {
    if (ShelterShopElement_UI* element = ElementFor(id)) element->RefreshAndSortOrder();
}

void SheltersShopController::RefreshAllItems() {
    for (const auto& entry : elements)
        if (ShelterShopElement_UI* element = entry.second.get()) element->RefreshAndSortOrder();
    // Sorting waits until every card has been refreshed, because it compares their sortOrder
    // values.
    SortItems();
    bool anyShown = false;
    // The notice depends on active children of the list parent, not on the number of cards: a list
    // whose cards are all hidden counts as empty.
    if (engine::Transform* parent = shelterShopElemParent.get())
        for (const engine::Transform* child : parent->children()) anyShown = anyShown || child->gameObject()->activeSelf();
    if (comingSoon) comingSoon->SetActive(!anyShown);
}

void SheltersShopController::SortItems() {
    std::vector<ShelterShopElement_UI*> order;
    for (const auto& entry : elements)
        if (ShelterShopElement_UI* element = entry.second.get()) order.push_back(element);
    // Lower sortOrder first, then lower required level; a card without data counts as level 0.
    // Cards given as (1, level 5), (0, level 9), (1, level 2) end up as (0, 9), (1, 2), (1, 5).
    // The stable sort keeps full ties in definition order.
    std::stable_sort(order.begin(), order.end(), [](const ShelterShopElement_UI* a, const ShelterShopElement_UI* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        const int la = a->shelterData ? a->shelterData->requireLvL : 0;
        const int lb = b->shelterData ? b->shelterData->requireLvL : 0;
        return la < lb;
    });
    for (size_t i = 0; i < order.size(); ++i) order[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

void SheltersShopController::OpenPanel() {
    gameObject()->SetActive(true);
    // Reopening during a pulse would otherwise leave two routines writing the same scale.
    StopAllCoroutines();
    if (animTargetOpen) StartCoroutine(ScalePulse(animTargetOpen, initScaleOpen, maxScaleAnimOpen, openAnimSpeed, false));
    RefreshAllItems();
}

void SheltersShopController::ClosePanel() { gameObject()->SetActive(false); }

void SheltersShopController::ShowStorageRoomToBuild(StorageType type) {
    const ShelterData* target = type == StorageType::Storage  ? storage
                                : type == StorageType::Weapon ? weapon
                                : type == StorageType::Fridge ? fridge
                                                              : nullptr;
    if (!target) return;
    if (ShelterShopElement_UI* element = ElementFor(target->Id))
        CenterOnItem(dynamic_cast<engine::RectTransform*>(element->transform()));
}

// A widget's local position is that of its pivot, so the offset to its centre is added first. With
// a width of 200, a pivot x of 0 adds 100 and a pivot x of 0.5 adds nothing.
engine::Vector3 SheltersShopController::GetWidgetWorldPoint(const engine::RectTransform* target) {
    const engine::Vector2 size = target->rect().size();
    const engine::Vector2 pivot = target->pivot();
    const engine::Vector3 local = target->localPosition() +
                                  engine::Vector3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    const engine::Transform* parent = target->parent();
    return parent ? parent->TransformPoint(local) : local;
}

engine::Vector3 SheltersShopController::GetWorldPointInWidget(const engine::RectTransform* target, engine::Vector3 worldPoint) {
    return target->InverseTransformPoint(worldPoint);
}

void SheltersShopController::CenterOnItem(engine::RectTransform* target) {
    engine::ScrollRect* scroll = scrollRect.get();
    const engine::RectTransform* view = scrollRectTransform.get();
    const engine::RectTransform* mask = maskTransform.get();
    const engine::RectTransform* content = contentRect.get();
    if (!target || !scroll || !view || !mask || !content) return;
    // The cards must have their places before they are measured.
    engine::UiSystem::UpdateCanvases();
    // Both centres are converted to the scroll view's space, so they can be subtracted whatever
    // parents the card and the mask have.
    const engine::Vector3 itemCentre = GetWorldPointInWidget(view, GetWidgetWorldPoint(target));
    const engine::Vector3 maskCentre = GetWorldPointInWidget(view, GetWidgetWorldPoint(mask));
    const engine::Vector2 difference{maskCentre.x - itemCentre.x, maskCentre.y - itemCentre.y};
    // The range is the distance the content can travel, which turns an offset into a share of the
    // scroll. With content 1000 wide, a mask of 400 and a card 150 right of the mask's centre, the
    // difference is -150 and position.x grows by 150 / 600 = 0.25. A zero range is skipped to
    // avoid dividing by it.
    const engine::Vector2 range = content->rect().size() - mask->rect().size();
    engine::Vector2 position = scroll->normalizedPosition();
    if (scroll->horizontal && range.x != 0) position.x -= difference.x / range.x;
    if (scroll->vertical && range.y != 0) position.y -= difference.y / range.y;
    // Cards near either end cannot be centred without scrolling past the content, so the position
    // stops at the edge unless the view is unrestricted.
    if (scroll->movementType != engine::ScrollRect::MovementType::Unrestricted) {
        position.x = engine::Mathf::Clamp01(position.x);
        position.y = engine::Mathf::Clamp01(position.y);
    }
    scroll->setNormalizedPosition(position);
}

void SheltersShopController::OnTutorialEnd() {
    if (scrollRect) scrollRect->setEnabled(true);
}
