#pragma once
// The panel after a won fight: the enemy's drop as item cells, the experience it was worth with an
// animated experience bar, and a confirm button that hands the drop to the location's found-items
// area. The location panel opens it with the enemy's experience and drop (`DisplayWinInfo`) and
// closes it in its other layouts.
//
// The bar: the part already earned is shown, then the gain grows at a full bar per second; a gain
// that reaches the next level fills the bar, empties it and grows to the new level's progress (any
// number of levels at once animates as one), then opens the level-up panel. The confirm button is
// locked while the bar moves.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/data/ItemData.h"

class IFightLocation;
class SlotItem;

class WinPanel_UI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainPanel;
    std::string slotItemTemplate;  // the drop cell, by template name
    engine::Ref<engine::Transform> slotsParent;
    engine::Ref<engine::Button> confimButton;
    engine::Ref<engine::Image> fillExpCurrentImage;
    engine::Ref<engine::Image> fillExpAfterAddImage;
    engine::Ref<engine::Text> expInfoText;
    engine::Ref<engine::Text> lvlInfoText;
    std::vector<engine::Ref<SlotItem>> slots;
    // The location run the confirm hands the drop to.
    IFightLocation* location = nullptr;

    // Wires the confirm button.
    void Start() override;

    void DisplayWinInfo(int64_t addExpAmount, const std::vector<ItemCraftingMaterials>& itemsFromDrop);
    void RestartWinPanelController();
    void SetItems(const std::vector<ItemCraftingMaterials>& rows);
    void SetExp(int64_t addExpAmount);
    void Open();
    void Close();
    void OnConfirmClick();
    void AddDropToBackpack();

    bool IsOpen() const;
    bool IsBarAnimating() const { return barRoutine_.IsRunning(); }

private:
    engine::Routine ExpBarAnimProgress(float start, float end, bool levelReached, float afterLevel, int newLevel);

    engine::RoutineHandle barRoutine_;
};
