#pragma once
// The fly-in of a gained item: its icon flies from a screen point to the storage button while a
// small top panel with the item's icon and its new count slides into view, pops, and slides away
// again once the last icon has arrived. It also runs rising, fading copies of an image or a text
// (a radio-station trade's price and goods). Objects are pooled: spent ones go back to a free
// queue, nothing is destroyed. Registers with the item hub, through which every caller reaches it.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/DisappearingImageTypeAnim.h"
#include "game/frame/DisappearingTextTypeAnim.h"
#include "game/frame/TravelStorageItem.h"

struct ItemData;

class AddToStorageAnimator_UI : public engine::Component {
public:
    // Templates of the three pooled kinds, by name.
    std::string travelStorageItemPrefab;
    std::string disappearingImageTypeAnimPrefab;
    std::string disappearingTextTypeAnimPrefab;
    engine::Ref<engine::Transform> topElements;
    engine::Ref<engine::Transform> itemElement;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Transform> hideStorageIconPos;
    engine::Ref<engine::Transform> displayStorageIconPos;
    engine::Ref<engine::Transform> travelPos;
    engine::Vector3 itemIconTargetScale{1.35f, 1.35f, 1};
    float itemIconAnimSpeed = 5;
    engine::Ref<engine::Image> itemIcon;
    float topElementsAnimSpeed = 4;
    std::deque<engine::Ref<TravelStorageItem>> freetTravelItems;
    std::vector<engine::Ref<TravelStorageItem>> movingTravelItems;
    std::vector<engine::Ref<TravelStorageItem>> toRemoveTravelItems;
    std::deque<engine::Ref<DisappearingImageTypeAnim>> freetDisappearingImage;
    std::vector<engine::Ref<DisappearingImageTypeAnim>> movingDisappearingImage;
    std::vector<engine::Ref<DisappearingImageTypeAnim>> toRemoveDisappearingImage;
    std::deque<engine::Ref<DisappearingTextTypeAnim>> freetDisappearingText;
    std::vector<engine::Ref<DisappearingTextTypeAnim>> movingDisappearingText;
    std::vector<engine::Ref<DisappearingTextTypeAnim>> toRemoveDisappearingText;
    bool isOpenTopElement = false;
    bool openningTopElement = false;
    bool hideTopElem = true;
    float bumpItemAnimTimer = 0;
    float openTopElementTimer = 0;
    bool isBumpAnimationPlay = false;

    void Start() override;
    void Update() override;

    void AddTravelItem(const ItemData* item, engine::Vector3 pos);
    void AddDisapearingImageAnim(const engine::Image& image, engine::Transform* copyTransform,
                                 const engine::RectTransform* copyRectTransform, engine::Transform* parent,
                                 float moveDistance);
    void AddDisappearingTextAnim(const std::string& textValue, engine::Color color, const engine::Text& text,
                                 const engine::RectTransform* copyRectTransform, engine::Transform* parent,
                                 float moveDistance);

private:
    template <class T>
    T* Take(std::deque<engine::Ref<T>>& free, const std::string& templateName);
    void Arrived(const TravelStorageItem& icon);
    void StepTopPanel();
    void StepPop();
    void PlaceTopPanel();
    static std::string CountOf(const ItemData* item);

    bool popRising_ = false;
};
