/*
 * Animates items on their way to storage, along with fading images and texts, all drawn from
 * pools. The Add methods take an object from a free list and put it among the moving ones; Update
 * steps it, collects it when it is done and returns it to the free list. Travel icons are stepped
 * before the top panel because they decide whether it opens, stays or closes. An arriving icon
 * refreshes the count and starts a pop of the item element, and the panel waits for that pop
 * before it closes.
 */
#include "game/frame/AddToStorageAnimator_UI.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/HelpFunc.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerCurrency.h"

namespace {

// Where finished objects wait until they are taken again.
const engine::Vector3 kParked{999, 999, 999};

}  // namespace

void AddToStorageAnimator_UI::Start() {
    EquipmentManager::instance().RegisterAddToStorage(this);
    PlaceTopPanel();
}

// Hands out the object that has been free longest and drops references whose object is gone. A new
// one is made under this transform only when the list runs out, and the result is null if that
// fails or the template lacks the component.
template <class T>
T* AddToStorageAnimator_UI::Take(std::deque<engine::Ref<T>>& free, const std::string& templateName) {
    while (!free.empty()) {
        T* pooled = free.front().get();
        free.pop_front();
        if (pooled) return pooled;
    }
    engine::GameObject* made = engine::Templates::Instantiate(templateName, transform());
    return made ? made->GetComponent<T>() : nullptr;
}

// The kind of item decides what is counted: money for currency, unlocked slots for a backpack, and
// otherwise the units held under the item's id. A missing backpack controller counts as 0 slots.
std::string AddToStorageAnimator_UI::CountOf(const ItemData* item) {
    if (!item) return "x0";
    if (item->storageType == StorageType::Currency) return "x" + std::to_string(PlayerCurrency::Money());
    const EquipmentManager& hub = EquipmentManager::instance();
    if (dynamic_cast<const BackpackItemData*>(item)) {
        const BackPackController* backpack = hub.backPackController.get();
        return "x" + std::to_string(backpack ? backpack->GetUnlockSlotsCount() : 0);
    }
    return "x" + std::to_string(hub.GetItemsCount(item->Id));
}

void AddToStorageAnimator_UI::AddTravelItem(const ItemData* item, engine::Vector3 pos) {
    TravelStorageItem* icon = Take(freetTravelItems, travelStorageItemPrefab);
    if (!icon || !item) return;
    // Without a travelPos the icon's destination is its own starting point.
    icon->Init(item, nullptr, pos, travelPos ? travelPos->position() : pos, nullptr);
    if (itemIcon) itemIcon->sprite = engine::Sprites::Get(item->icon);
    if (const auto* backpack = dynamic_cast<const BackpackItemData*>(item); backpack && itemCountText) {
        const BackPackController* controller = EquipmentManager::instance().backPackController.get();
        const BackpackItemData* last = controller ? controller->GetLastBackpack() : nullptr;
        // A backpack shows the slot count of the last backpack as soon as it sets off. The text is
        // replaced by CountOf when the icon arrives.
        itemCountText->text = "x" + std::to_string(BackpackItemData::SlotsCount(last));
    }
    movingTravelItems.emplace_back(icon);
}

void AddToStorageAnimator_UI::AddDisapearingImageAnim(const engine::Image& image, engine::Transform*,
                                                      const engine::RectTransform* copyRectTransform,
                                                      engine::Transform* parent, float moveDistance) {
    DisappearingImageTypeAnim* anim = Take(freetDisappearingImage, disappearingImageTypeAnimPrefab);
    if (!anim) return;
    anim->Init(image, copyRectTransform, parent, moveDistance);
    movingDisappearingImage.emplace_back(anim);
}

void AddToStorageAnimator_UI::AddDisappearingTextAnim(const std::string& textValue, engine::Color color,
                                                      const engine::Text& text, const engine::RectTransform*,
                                                      engine::Transform* parent, float moveDistance) {
    DisappearingTextTypeAnim* anim = Take(freetDisappearingText, disappearingTextTypeAnimPrefab);
    if (!anim) return;
    anim->Init(textValue, color, text, parent, moveDistance);
    movingDisappearingText.emplace_back(anim);
}

void AddToStorageAnimator_UI::Arrived(const TravelStorageItem& icon) {
    EquipmentManager::instance().UpdateInformationAboutStoredItems();
    if (itemCountText) itemCountText->text = CountOf(icon.itemData);
    // A second arrival during a pop updates the text but does not restart the pop, so the scale
    // does not jump.
    if (!isBumpAnimationPlay) {
        isBumpAnimationPlay = true;
        bumpItemAnimTimer = 0;
        popRising_ = true;
    }
}

void AddToStorageAnimator_UI::Update() {
    // Set afresh each frame and cleared by any icon that is still moving, so the panel can close
    // only in a frame in which none moves.
    hideTopElem = true;
    for (const auto& ref : movingTravelItems) {
        TravelStorageItem* icon = ref.get();
        if (!icon) continue;
        if (icon->Move()) {
            if (!openningTopElement && !isOpenTopElement) openningTopElement = true;
            hideTopElem = false;
        } else {
            Arrived(*icon);
            // Collected here and erased after the loop, because erasing from the list now would
            // upset the iteration over it.
            toRemoveTravelItems.push_back(ref);
        }
    }
    for (const auto& ref : toRemoveTravelItems) {
        if (TravelStorageItem* icon = ref.get()) {
            icon->gameObject()->SetActive(false);
            icon->transform()->setPosition(kParked);
            freetTravelItems.push_back(ref);
        }
        std::erase(movingTravelItems, ref);
    }
    toRemoveTravelItems.clear();
    StepTopPanel();
    StepPop();
    // Shared by the images and the texts, which need the same steps. A reference whose object is
    // gone is also collected for removal, but it does not go back to the free list.
    const auto stepAll = [](auto& moving, auto& toRemove, auto& free) {
        for (const auto& ref : moving)
            if (!ref || !ref->Step()) toRemove.push_back(ref);
        for (const auto& ref : toRemove) {
            if (ref) {
                // These are only moved away, whereas the travel icons above are deactivated as
                // well.
                ref->transform()->setPosition(kParked);
                free.push_back(ref);
            }
            std::erase(moving, ref);
        }
        toRemove.clear();
    };
    stepAll(movingDisappearingImage, toRemoveDisappearingImage, freetDisappearingImage);
    stepAll(movingDisappearingText, toRemoveDisappearingText, freetDisappearingText);
}

// Turns the timer into a position, with 0 at the hidden place and 1 at the displayed one. Start
// calls it too, so the panel is in place before the first step.
void AddToStorageAnimator_UI::PlaceTopPanel() {
    if (!topElements || !hideStorageIconPos || !displayStorageIconPos) return;
    const float e = std::clamp(HelpFunc::EaseInOutCirc(openTopElementTimer), 0.0f, 1.0f);
    topElements->setPosition(engine::Vector3::Lerp(hideStorageIconPos->position(), displayStorageIconPos->position(), e));
}

void AddToStorageAnimator_UI::StepTopPanel() {
    const float step = engine::Time::deltaTime() * topElementsAnimSpeed;
    // Opening takes precedence and runs on to 1 even if the last icon has arrived meanwhile.
    // Closing needs a frame with no moving icon and no pop.
    if (openningTopElement && !isOpenTopElement) {
        openTopElementTimer = std::min(openTopElementTimer + step, 1.0f);
        if (openTopElementTimer >= 1) {
            isOpenTopElement = true;
            openningTopElement = false;
        }
        PlaceTopPanel();
    } else if (hideTopElem && !isBumpAnimationPlay && openTopElementTimer > 0) {
        openTopElementTimer = std::max(openTopElementTimer - step, 0.0f);
        // Cleared at the first closing step, so a new icon can reopen the panel from where it
        // stands: at 0.6 it rises again from 0.6.
        isOpenTopElement = false;
        PlaceTopPanel();
    }
}

// One timer runs up to 1 and back to 0, so at an itemIconAnimSpeed of 4 the whole pop takes about
// half a second. It runs even without an itemElement, since the end of the pop is what lets the
// panel close.
void AddToStorageAnimator_UI::StepPop() {
    if (!isBumpAnimationPlay) return;
    const float step = engine::Time::deltaTime() * itemIconAnimSpeed;
    if (popRising_) {
        bumpItemAnimTimer = std::min(bumpItemAnimTimer + step, 1.0f);
        if (bumpItemAnimTimer >= 1) popRising_ = false;
    } else {
        bumpItemAnimTimer = std::max(bumpItemAnimTimer - step, 0.0f);
        if (bumpItemAnimTimer <= 0) isBumpAnimationPlay = false;
    }
    // Reached in the closing frame of the pop too, which brings the scale back to 1.
    if (itemElement) {
        const float e = std::clamp(HelpFunc::EaseInOutCirc(bumpItemAnimTimer), 0.0f, 1.0f);
        itemElement->setLocalScale(engine::Vector3::Lerp({1, 1, 1}, itemIconTargetScale, e));
    }
}
