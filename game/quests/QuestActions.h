#pragma once
// The static events through which rooms, expeditions, fights and the found-items area report what
// the quests count.
//
// Built so far: the room, gathered-resource, finished-location and beaten-enemy events. Still to
// come with the quests issue: the crafted-item and claimed-reward events, and the quest kinds that
// listen.
#include "engine/core/Event.h"

struct EnemyData;
struct ItemData;
struct LocationSettingsData;
struct ShelterData;

struct QuestActions {
    // A room of that definition finished building or reached that level.
    static inline engine::Event<const ShelterData*, int> OnBuildUpgraded;
    // An item received in the found-items area, with its count.
    static inline engine::Event<const ItemData*, int> OnResourceGathered;
    // A pass through every room of that location was completed.
    static inline engine::Event<const LocationSettingsData*> OnLocationFinished;
    // An enemy of that definition was beaten.
    static inline engine::Event<const EnemyData*> OnEnemyKill;
};
