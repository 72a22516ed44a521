#pragma once
// The gym's training panel.
//
// Built so far: its registration with the room mediator. Still to come with the gym's issue: the
// panel itself and every operation below, which do nothing yet.
#include "engine/runtime/Component.h"
#include "game/frame/data/PlayerUpgrade.h"

class GymShelter;

class Gym_UI : public engine::Component {
public:
    void Awake() override;
    void OpenPanel(GymShelter* room) { (void)room; }
    void StartUpgrade(PLayerUpgradeEnum kind) { (void)kind; }
    void ClosePanel() {}
};
