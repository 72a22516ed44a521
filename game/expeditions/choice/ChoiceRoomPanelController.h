#pragma once
// The choice room's panel: two buttons, each holding a loot box drawn by weight from the
// location's candidates; tapping one opens that box as any box is opened, and the advertisement
// button draws a new pair.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class IRandomChoiceGenerator;
class LootBox;
struct LootBoxData;

class ChoiceRoomPanelController : public engine::Component {
public:
    engine::Ref<engine::Button> _firstButton, _secondButton;
    engine::Ref<engine::RectTransform> _imageRectTransform;  // where a box's picture sits in its button

    void OnEnable() override;
    void OnDisable() override;

    void AddLoots(IRandomChoiceGenerator* generator);
    void GenerateRandomLoots();
    void FirstButtonCommand();
    void SecondButtonCommand();
    void RegenerateLootsCommand();

    LootBox* Item1() const { return _item1.get(); }
    LootBox* Item2() const { return _item2.get(); }

private:
    LootBox* InstantitateLoot(const LootBoxData* definition, engine::Button* button);
    static void SetCount(engine::Button* button, const LootBoxData* definition, LootBox* box);
    void DestroyItems();
    static void Open(LootBox* box);
    engine::Ref<LootBox> _item1, _item2;
    IRandomChoiceGenerator* _randomChoiceGenerator = nullptr;
};
