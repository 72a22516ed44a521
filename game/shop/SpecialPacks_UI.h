#pragma once
// Holds the two package windows; the survivor's manager reaches them through it.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/shop/BeginnerPackage_Panel.h"
#include "game/shop/RecoveryPackage_Panel.h"

class SpecialPacks_UI : public engine::Component {
public:
    engine::Ref<BeginnerPackage_Panel> beginnerPackage_Panel;
    engine::Ref<RecoveryPackage_Panel> recoveryPackage_Panel;

    void Awake() override;
};
