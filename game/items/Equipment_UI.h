#pragma once
// The equipment screen of the shelter: the storage (paged, one section at a time), the backpack,
// the hands with the weapon and armour cells and the found-items area; it hosts the item details
// panel, moves items between the areas by drag and drop, and, opened for an expedition, shows the
// chosen location with the travel button. The item hub opens and closes it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/UI_background.h"
#include "game/items/InfoStoreButton.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/ItemHoldersTypes.h"
#include "game/items/SwipeEquipmentSlots.h"

struct ItemData;
struct LocationSettingsData;
class SlotItem;

class Equipment_UI : public engine::Component {
public:
    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<ItemDetails_UI> itemDetails_UI;
    engine::Ref<SwipeEquipmentSlots> swiper;
    engine::Ref<engine::GameObject> takAllButton;
    // Location panel.
    engine::Ref<engine::GameObject> locationElement;
    engine::Ref<engine::Text> locationName;
    engine::Ref<engine::Text> tripsCount;
    engine::Ref<engine::Text> locationDificultyName;
    engine::Ref<engine::Image> locationIcon;
    engine::Ref<engine::Button> travelButton;
    engine::Ref<engine::GameObject> backArrowButton;
    engine::Ref<engine::GameObject> backPackLocationBackground;
    engine::Ref<engine::GameObject> backPackStorageBackground;
    engine::Ref<engine::GameObject> storageLocationBackground;
    engine::Ref<engine::GameObject> storageStorageBackground;
    // Drag icon.
    engine::Ref<engine::GameObject> holdDragItem;
    engine::Ref<engine::Image> dragItemIconHolder;
    engine::Ref<engine::RectTransform> iconRectTransform;
    engine::Vector2 iconRectInitSize;
    bool isDrag = false;
    // Page dots.
    engine::Ref<engine::Transform> pageInfoParent;
    engine::Ref<engine::Transform> pageInfoParentLocation;
    engine::Ref<engine::Transform> actualPageInfoParent;
    std::string infoStoreButtonPrefab;
    std::vector<engine::Ref<InfoStoreButton>> storePagesInfo;
    // Open animation.
    engine::Ref<engine::Transform> targetOpenAnim;
    engine::Vector3 initOpenScale{0.9f, 0.9f, 1};
    engine::Vector3 maxOpenScale{1.03f, 1.03f, 1};
    engine::Vector3 targetOpenScale{1, 1, 1};
    float openScaleAnimSpeed = 12;
    engine::Ref<UI_background> fadeOutBackground;
    engine::RoutineHandle openAnim;
    const LocationSettingsData* actualLocation = nullptr;

    static constexpr const char* OnHandRightTag = "EQ_onhand_right";

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenEquipment();
    void CloseEquipment();
    bool IsOpen() const { return myCanvas && myCanvas->enabled(); }
    void OnCloseEquipmentClick();
    void CloseEquipmentAudio();
    void CloseItemDetails();
    void OpenLocationPanel(const LocationSettingsData* location, bool isCompleted);
    void CloseLocationPanel();
    void LocationCellsInfo(bool location);
    void DisplayStorePages(int count);
    void ActivPageDisplay(int page);
    void DisplayItemDetails(SlotItem* item);
    static ItemHoldersTypes GetItemHolderType(const std::string& tag);
    static const char* GetStorageTag() { return "EQ_storage"; }
    void StartDrag(const ItemData* item);
    bool IsDrag() const { return holdDragItem && holdDragItem->activeSelf(); }
    void StopDrag(SlotItem* item);
    std::vector<engine::RaycastResult> RaycastMouse() const;
    void HideTakeAllButton();
    void OnTravelClick();

private:
    void StartTrip();
    // Whether the drop on the hands or the backpack emptied the found-items area.
    void CheckFoundArea(const SlotItem* dragged, bool allPlaced);
    static engine::Vector2 PointerPosition();
};
