#pragma once
// What the two package windows share: the window over a dark background with its opening
// animation (a swell to maxScaleAnimOpen and back), the countdown the HUD writes into it, the
// rows of its contents, which fly to the storage button when the pack is granted, and the take
// button with the store's price.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/SpecialPackItemList_UI.h"

struct ItemData;

class PackagePanel : public engine::Component {
public:
    std::string itemRowPrefab;  // template of a contents row
    engine::Ref<engine::GameObject> myPanel;
    engine::Ref<engine::GameObject> darkBackground;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Button> priceButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Transform> animTargetOpen;
    engine::Vector3 maxScaleAnimOpen{1.08f, 1.08f, 1};
    float openAnimSpeed = 8;
    engine::Vector3 initScaleOpen{1, 1, 1};
    std::vector<engine::Ref<SpecialPackItemList_UI>> itemsList;

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return myPanel && myPanel->activeSelf(); }
    void OnCloseClick();
    void DisplayTimerText(const std::string& text);
    // The take button.
    virtual void OnBuyClick() = 0;
    void TravelItemsAnim();

protected:
    // A contents row for the item under `parent`, appended to itemsList.
    SpecialPackItemList_UI* AddRow(engine::Transform* parent, const ItemData* item, int count);

private:
    engine::Routine OpenAnim();
    engine::RoutineHandle openAnim_;
};
