#pragma once
// Keeps a panel's top edge clear of the notch of tall phone screens: above a height-to-width ratio
// of 1.78 the edge moves 100 units down.
#include "engine/runtime/Component.h"

class SafeAreaHelper : public engine::Component {
public:
    void Awake() override;
};
