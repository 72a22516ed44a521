#pragma once
// The "you found" area of the equipment screen on an expedition location: what is picked up from a
// loot box or won in a fight lands here first, and the player takes it into the hands and the
// backpack, drags single stacks, or leaves the rest behind. Found skill items are not stored: they
// refill the fight skill's ammunition.
//
// A found cell keeps the condition of what went in, and taking it keeps that condition, so moving
// a worn item through the area repairs nothing. Only real finds count as gathered: a stack the
// player drags in from the backpack or the hands raises no gathering event. A refill never lowers
// ammunition that stands above the skill's capacity.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct ItemData;
struct ItemSkillData;
class SlotItem;

class YouFoundController : public engine::Component {
public:
    engine::Ref<engine::GameObject> topBackButton;
    engine::Ref<engine::GameObject> foundItemBackground;
    engine::Ref<engine::GameObject> backPackBackround;
    engine::Ref<engine::GameObject> storageElements;
    engine::Ref<engine::RectTransform> backPackPanel;
    engine::Ref<engine::RectTransform> onHandPanel;
    engine::Ref<engine::RectTransform> backPackPos;
    engine::Ref<engine::RectTransform> onhandPos;
    engine::Vector3 originalBackpackPos;  // local positions
    engine::Vector3 originalOnHandPos;
    engine::Ref<engine::GameObject> youFoundPanel;
    engine::Ref<engine::GameObject> youFoundSelect;
    engine::Ref<engine::Transform> slotsParent;
    std::string slotItemPrefab;
    engine::Ref<engine::GameObject> TakeAllArrow;
    engine::Ref<engine::Button> LeaveButton;
    std::vector<engine::Ref<SlotItem>> slots;
    engine::Ref<engine::Text> warnningText;
    float disableWarnningTextSpeed = 1;
    float displayWarningTime = 2;
    engine::Color warningInitialColor;
    engine::Color notActivColor;
    engine::Ref<SlotItem> lastAddedSlot;

    void Awake() override;

    // `isFound`: a real find (a loot box, a fight); false for a stack the player drags in.
    SlotItem* AddItemToYouFound(const ItemData* item, int count, float condition, bool isFound = true);
    int GetNotFreeSlotsCount() const;
    void RestartYouFoundController();
    void ActivPanel(bool value);
    void OnTakeAllClick();
    void OnLeaveClick();
    void GrantSkill(int amount, const ItemSkillData* itemSkillData);

private:
    SlotItem* NewCell();
    // Broken equipment: the warning whose decline retreats from the location; true when shown.
    bool WarnBrokenEquipment();
};
