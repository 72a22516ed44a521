#pragma once
// The room mediator between rooms and their panels.
//
// Built so far: the start-up (main-scene action and `isReady`). Still to come with the shelter
// issue: the room panels' registration (which the main-scene action will wait for) and the
// pass-through operations.
#include "game/frame/Singleton.h"

class RoomMechnicsManager : public Singleton<RoomMechnicsManager> {
public:
    bool isReady = false;

    void InitRoomMechnicsManager();
    // Refreshes every room's crafting slots; the rooms come with the shelter issue.
    void RefreshCraftingSlots() {}
};
