#pragma once
// The survivor's details, opened from the HUD's avatar: the level with its experience bar, the
// survivor wearing the current armour, the weapon in hand, and weapon damage, armour protection
// and strength. A button explains preparedness. Development builds add a button that grants
// 1000 experience.
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ArmorItemData;
struct WeaponItemData;

class PlayerStatsDetails_UI : public engine::Component {
public:
    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::Image> progressExpBar;
    engine::Ref<engine::Text> lvlText;
    std::string idleAnimation = "idle/idle";
    std::string winAnimation = "win pose";
    engine::Ref<engine::Image> revolver;
    engine::Ref<engine::Image> shotgun;
    engine::Ref<engine::Image> ak47;
    engine::Ref<engine::Image> machete;
    engine::Ref<engine::Text> gunValue;
    engine::Ref<engine::Text> armorValue;
    engine::Ref<engine::Text> strengthValue;
    engine::Ref<engine::Transform> animTargetOpen;
    engine::Vector3 maxScaleAnimOpen{1.06f, 1.06f, 1};
    float openAnimSpeed = 7;
    engine::Vector3 initScaleOpen{1, 1, 1};

    void Awake() override;
    void Start() override;

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return myCanvas && myCanvas->enabled(); }
    void RefreshInfo();
    void DisplayWeaponGraphics(const WeaponItemData* weapon);
    void DisplayStats(const WeaponItemData* weapon, const ArmorItemData* armor);
    void HideAllWeapons();
    void OnPreppardnesInfoClick();
#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
    void AddExpCheat();
#endif

private:
    engine::Routine OpenAnimation();
    engine::RoutineHandle openAnim_;
};
