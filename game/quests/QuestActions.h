#pragma once
// The static quest events that rooms, expeditions, fights and the found-items area raise; the
// quests that listen come with the quests issue.
#include "engine/core/Event.h"

struct ItemData;

class QuestActions {
public:
    // An item received in the found-items area, with its count.
    static inline engine::Event<const ItemData*, int> OnResourceGathered;
};
