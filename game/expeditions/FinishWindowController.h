#pragma once
// The window shown when a pass through a location's rooms is done: the items found, 200
// experience with the experience bar, and three ways on: explore the same location again, go to
// the next location, or go back to the shelter.
// A resource-gathering buff of the visit adds its bonus of every found item to the backpack first.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemCountTable.h"

class LocationElement_UI;

class FinishWindowController : public engine::Component {
public:
    static constexpr int MaxNumberOfSlots = 8;
    static constexpr int AddExpForFinish = 200;
    static constexpr float NoEnergyChange = -1;

    std::string itemCellTemplate;
    engine::Ref<engine::Transform> _itemsContainer;
    engine::Ref<engine::Text> _dolarValue;
    engine::Ref<engine::GameObject> _buttonNext, _buttonAgain;
    engine::Ref<engine::Image> _fillExpCurrentImage, _fillExpAfterAddImage;
    engine::Ref<engine::Text> _expInfoText, _lvlInfoText;
    engine::Ref<LocationElement_UI> _nextLocationElement_UI;

    void OnEnable() override;
    void OnDisable() override;

    void ExploreAgainCommand();
    void ExploreNextCommand();
    void BackToShelterCommand();

    // The entries the window lists: the first eight of the table, money apart; empty entries are
    // skipped but take their place among the eight.
    void PopulateItems(const ItemCountTable& found);
    // With a resource-gathering buff, each found item's bonus goes into the backpack and what fitted
    // is added to the tally.
    void TryApplyBuffToGatheredResources();

private:
    engine::Routine ShowRoutine();
    void SetExp(int gain);
    engine::Routine ExpBarAnimProgress(float start, float end, bool levelReached, float afterLevel, int newLevel);
    void SetStatsOnButtons();
    void Leave();
};
