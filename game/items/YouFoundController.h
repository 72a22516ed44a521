#pragma once
// The found-items area of the looting screen.
//
// Built so far: its registration with the item hub, which the hub's readiness waits for. Still to
// come with the found-items issue: its cells and everything below (they place and show nothing
// yet), take-all, leave and the skill refill.
#include "engine/runtime/Component.h"

struct ItemData;
class SlotItem;

class YouFoundController : public engine::Component {
public:
    void Awake() override;

    SlotItem* AddItemToYouFound(const ItemData* item, int count, float condition) {
        (void)item;
        (void)count;
        (void)condition;
        return nullptr;
    }
    int GetNotFreeSlotsCount() const { return 0; }
    void RestartYouFoundController() {}
    void ActivPanel(bool value) { (void)value; }
};
